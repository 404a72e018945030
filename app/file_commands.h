#pragma once
// The File menu's open, save and save-as commands: they choose the map's
// file set through the open and save dialogs, open or save it by path
// (document/open_save.h), name the set in the caption and tell the user, in
// one message box afterwards, of a refused path or of any file that failed.

#include <string_view>

namespace tesk {

// Asks for a file of a set and reads the set (the menu asks about unsaved
// changes first). True when it read the set (in part, too); false when the
// dialog was cancelled, the path was refused or no file counts as read.
bool OpenMap();
// The same for a path given without the dialog (Recent Maps, the command
// line).
bool OpenMapAt(std::string_view path);
// Writes the set under the current name; asks for one first while the map
// is untitled. True when all five files were written.
bool SaveMap();
// Asks for a name, proposing the current set's .isotiles file (or
// "New Map.isotiles"), asks before it replaces another set that exists, and
// writes the set. True when all five files were written.
bool SaveMapAs();
// Asks before a write replaces the set at path when any of its five files
// exists, naming the set; true when the write may go on (nothing exists, or
// the user said Yes).
bool MayReplaceAnySetAt(std::string_view path);

}  // namespace tesk
