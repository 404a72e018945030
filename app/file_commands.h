#pragma once
// The File menu's open, save and save-as commands: they choose the map's
// file set through the open and save dialogs, open or save it by path
// (document/open_save.h) and tell the user, in one message box afterwards,
// of a refused path or of any file that failed.

#include <string_view>

namespace tesk {

// The opens are true when they read a set (in part, too); the saves when
// they put files in place. False when a dialog was cancelled, a path was
// refused or nothing was written.
//
// Asks for a file of a set, shows its path in the caption and reads the set.
bool OpenMap();
// The same for a path given without the dialog (Recent Maps, the command
// line).
bool OpenMapAt(std::string_view path);
// Writes the set under the current name; asks for one first while the map
// is untitled.
bool SaveMap();
// Asks for a name, proposing the current set's .isotiles file (or
// "New Map.isotiles"), and writes the set. The caption stays as it is.
bool SaveMapAs();
// The main window's caption: the editor's title, " - " and the path.
void ShowPathInTitle(std::string_view path);

}  // namespace tesk
