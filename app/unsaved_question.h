#pragma once
// The question before a command drops the map in memory while it has
// unsaved changes.

#include <string>

namespace tesk {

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
