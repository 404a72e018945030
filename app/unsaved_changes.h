#pragma once
// Unsaved changes: the edits that make them, and the question before a
// command drops the map that holds them.

#include <string>

namespace tesk {

// An input step changed the map: it has unsaved changes, and the caption
// shows the mark.
void NoteMapEdited();
// After a command that may have saved, replaced or named the map: the
// caption, and without unsaved changes the recovery set goes.
void ShowMapState();

// The commands that drop the map in memory.
enum class MapDrop { kExit, kNewMap, kOpen };

// With unsaved changes, asks whether to save them first: Save runs Save (or
// Save As for a map without a name) and goes on only when every file was
// written; Discard goes on without saving; Cancel stops. Without unsaved
// changes nothing asks. True when the command may go on.
bool SettleUnsavedChanges(MapDrop drop);

// The name the questions give the map: its .isotiles file's name, or
// "Untitled".
std::string MapNameForQuestions();

}  // namespace tesk
