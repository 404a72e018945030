#pragma once
// Opening and saving a map's file set by path: what the File menu's
// commands do once their dialog has returned a path (app/file_commands.h
// shows the dialogs and the message box), and what tesk-map does with the
// path it is given. The path names any file of the set; the set is the five
// files that share its base name.

#include <string_view>

#include "document/map_file_report.h"

namespace tesk {

// Takes path as MapPath (its extension offset, and the offset of its file
// name to the debug output), reads the set, draws the view and the radar
// and marks the map as named. A path longer than MapPath holds is refused
// and changes nothing.
MapSetReport OpenMapSet(std::string_view path);
// Stores path in MapPath and its extension offset (the offset of its file
// name to the debug output), as the dialogs report them; false, with
// MapPath unchanged, when it does not fit.
bool TakeMapPath(std::string_view path);
// Takes path as MapPath as OpenMapSet does (the extension offset to the
// debug output too), writes the set and marks the map as named.
MapSetReport SaveMapSet(std::string_view path);

}  // namespace tesk
