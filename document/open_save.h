#pragma once
// The File menu's open, save and save-as commands: they choose the map's
// file set through the open and save dialogs, run the readers or writers
// and tell the user, in one message box afterwards, of any file that failed.

#include <string_view>

namespace tesk {

// Each returns true when it read or wrote the set, false when its dialog
// was cancelled or the path did not fit.
//
// Asks for a file of a set, reads the set and shows its path in the caption.
bool OpenMap();
// The same for a path given without the dialog (any file of the set).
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
