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
// and marks the map as named; the map counts as modified unless every file
// was read as it is. A path longer than MapPath holds, or a set of which no
// file counts as read (map_plausibility.h), is refused and changes nothing.
// An interrupted earlier save of the set is put in order first, as the
// editor's Open does; a command that only reads the set passes kReportOnly,
// and the set's folder stays as it is.
MapSetReport OpenMapSet(std::string_view path,
                        FileSetRecoveryMode interruptedSave = FileSetRecoveryMode::kPutInOrder);
// Stores path in MapPath and its extension offset (the offset of its file
// name to the debug output), as the dialogs report them; false, with
// MapPath unchanged, when it does not fit.
bool TakeMapPath(std::string_view path);
// Takes path as MapPath as OpenMapSet does (the extension offset to the
// debug output too), writes the set and marks the map as named.
MapSetReport SaveMapSet(std::string_view path);
// Writes the set under MapPath. Both saves clear the modified flag when all
// five files were put in place.
MapSetReport SaveMapSetUnderItsName();
// Writes the set under path as SaveMapSet does, and leaves the file identity
// and the modified flag as they were: a copy, such as the autosave's.
MapSetReport SaveMapSetCopy(std::string_view path);
// Opens a copy as OpenMapSet does, then takes its .terrain file's tile layer
// once more: the .isotiles reader recomposes the square tiles, which would
// drop the squares painted by hand, so this gives back the map as it was
// written, every file byte for byte.
MapSetReport OpenMapSetCopy(std::string_view path);

}  // namespace tesk
