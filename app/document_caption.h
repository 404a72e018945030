#pragma once
// The main window's caption names the open map: the editor's title, " - ",
// the set's .isotiles file (or "Untitled" until the map has a name) and,
// right after the name, "*" while the map has unsaved changes.

#include <string>

namespace tesk {

std::string DocumentCaption();
// Sets the caption when it is not the one shown already.
void ShowDocumentCaption();

}  // namespace tesk
