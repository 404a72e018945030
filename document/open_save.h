#pragma once
// Opening and saving a map's file set by path: what the File menu's
// commands do once their dialog has returned a path (app/file_commands.h
// shows the dialogs and the message box), and what tesk-map does with the
// path it is given. The path names any file of the set; the set is the five
// files that share its base name.

#include <string_view>

#include "core/map_data.h"
#include "document/map_file_report.h"

namespace tesk {

// Takes path as MapPath (its extension offset, and the offset of its file
// name to the debug output), reads the set into the map (emptyAltitude: the
// altitude range of a map without cells, map_file_set.h) and marks the map
// as named; the map counts as modified unless every file was read as it
// is. A path longer than MapPath holds, or a set of which no file counts as
// read (map_plausibility.h), is refused and changes nothing. Drawing the
// view and the radar of a map read is the caller's (app/document_edits.h).
// An interrupted earlier save of the set is put in order first, as the
// editor's Open does; a command that only reads the set passes kReportOnly,
// and the set's folder stays as it is.
MapSetReport OpenMapSet(MapData& map, std::string_view path, uint32_t emptyAltitude,
                        FileSetRecoveryMode interruptedSave = FileSetRecoveryMode::kPutInOrder);
// Stores path in MapPath and its extension offset (the offset of its file
// name to the debug output), as the dialogs report them; false, with
// MapPath unchanged, when it does not fit.
bool TakeMapPath(std::string_view path);
// Takes path as MapPath as OpenMapSet does (the extension offset to the
// debug output too), writes the map's set and marks the map as named.
MapSetReport SaveMapSet(const MapData& map, std::string_view path);
// Writes the map's set under MapPath. Both saves clear the modified flag
// when all five files were put in place.
MapSetReport SaveMapSetUnderItsName(const MapData& map);
// Writes the set under path as SaveMapSet does, and leaves the file identity
// and the modified flag as they were: a copy, such as the autosave's.
MapSetReport SaveMapSetCopy(const MapData& map, std::string_view path);
// Opens a copy as OpenMapSet does, then takes its .terrain file's tile layer
// once more: the .isotiles reader recomposes the square tiles, which would
// drop the squares painted by hand, so this gives back the map as it was
// written, every file byte for byte.
MapSetReport OpenMapSetCopy(MapData& map, std::string_view path, uint32_t emptyAltitude);

}  // namespace tesk
