#pragma once
// The editor's routines as tesk-map runs them on maps of its own: the
// display and the artwork the editor's start-up loads, the map it starts
// with, and a map set opened and saved by path as the editor's Open and
// Save As do it.

#include <string>

#include "core/editor_state.h"
#include "core/map_data.h"
#include "document/map_file_report.h"
#include "platform/files.h"

namespace tesk::mapcli {

// The altitude the editor edits at after its start-up: the start-up map's
// flat ground, and the altitude range of a map read without cells in use.
inline constexpr uint32_t kStartupAltitude = ToolState{}.CurrentAltitude;

// What the editor's start-up loads before its message loop: the display,
// the four doad sprites and every bitmap, read from the artwork beside the
// program (the build tree or the install prefix, platform/artwork_root.h)
// whatever the working folder, and the two radar images. False, with the
// reason in error, when the artwork is not where it belongs or a part of it
// does not load (the error names the file and why).
bool LoadEditorArtwork(std::string& error);

// The map the editor starts with: flat terrain at kStartupAltitude, composed, with empty doad and
// resource lists and no start positions. Says so to the debug output as the editor's start-up does.
void MakeStartupMap(MapData& map);

// Opens path for reading when it is an existing, readable regular file, the
// only kind the open dialog takes; false, with the reason (path first) in
// error, otherwise.
bool OpenReadableFile(const std::string& path, FileReader& reader, std::string& error);

// Opens the set that path belongs to into map as the editor's Open does once
// its dialog returned path, into report. False, with the reason in error,
// when Open would not read it: path is not an existing, readable regular
// file (the only kind the dialog takes), is too long, or no file of its set
// counts as read (document/map_plausibility.h).
bool OpenSetLikeEditor(MapData& map, const std::string& path, MapSetReport& report,
                       std::string& error);

// Prints what the editor's message box would say of the open as warnings:
// an interrupted earlier save, and each file that was not read whole.
void PrintOpenWarnings(const MapSetReport& report);

// Writes the map as the set that path names, as the editor's Save As does
// once its dialog returned path. False, with the text of the editor's
// message box in error, when a file of the set could not be written (then
// no file on disk was changed) or the path is too long for the editor.
bool SaveSetLikeEditor(const MapData& map, const std::string& path, std::string& error);

// The start of check and info: the editor's start-up map, then the set of
// the map argument (bytes) opened into it as the editor opens it. False,
// with the warnings and the reason printed, when the set cannot be read;
// otherwise path is the absolute path.
bool OpenMapArgument(MapData& map, const std::string& argument, std::string& path,
                     MapSetReport& report);

}  // namespace tesk::mapcli
