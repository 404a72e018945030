#pragma once
// Unsaved changes: the edits that make them, the saves and the steps of the
// edit history that end them (the question before a command drops them is
// app/unsaved_question.h).

namespace tesk {

// An input step changed the map: it has unsaved changes, and the caption
// shows the mark.
void NoteMapEdited();
// After a command that may have saved, replaced or named the map: the
// caption, and without unsaved changes the recovery set goes.
void ShowMapState();
// After a save: the set's name and where Save writes, for the state saved,
// which undo and redo give back when they come to it again.
void NoteSavedIdentity();
// The edit history and the modified flag. For each set the history's
// generation is kept at which its files last held the map: after a save,
// and after a step that ends without unsaved changes (New Map, an Open that
// read every file); for the map without a name, every generation New Map or
// the start-up left it at. Undo and redo give back the file identity that a
// save last left at the generation they reach (a save after New Map
// names the map that New Map made), then clear the flag when they reach a
// clean generation of the set they give back, and set it otherwise.
void NoteEditStepEnded();
void NoteHistoryMoved();
// Forgets every saved generation but the start-up map's.
void ResetSavedGenerations();

}  // namespace tesk
