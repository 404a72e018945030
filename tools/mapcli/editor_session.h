#pragma once
// The editor as tesk-map runs it: its start-up, with or without the display
// and the artwork, and a map set opened and saved by path as the editor's
// Open and Save As do it.

#include <QString>
#include <string>
#include <vector>

#include "document/map_file_report.h"

namespace tesk::mapcli {

// What the editor's start-up builds before its message loop: the display,
// the four doad sprites and every bitmap (when withArtwork; they are read
// from the asset tree one level above the program's folder, as the editor
// reads them from its working directory), then the default map. False,
// with the reason in error, when the artwork is not where it belongs or a
// part of it does not load (the error names the file and why).
bool StartEditorCore(bool withArtwork, std::string& error);

// Opens the set that path belongs to as the editor's Open does once its
// dialog returned path. False, with the reason in error, when Open would not
// read it: path is not an existing file (the dialog takes no other), or is
// too long. Otherwise failures lists the files of the set that were not
// read whole, as the editor's message box would name them.
bool OpenSetLikeEditor(const std::string& path, std::vector<MapFileFailure>& failures,
                       std::string& error);

// Writes the map as the set that path names, as the editor's Save As does
// once its dialog returned path. False, with the text of the editor's
// message box in error, when a file of the set could not be written (then
// no file on disk was changed) or the path is too long for the editor.
bool SaveSetLikeEditor(const std::string& path, std::string& error);

// The start of check and info: the editor without its artwork, then the set
// of the map argument opened as the editor opens it. False, with the reason
// printed, when the set cannot be read; otherwise path is the absolute path.
bool OpenMapArgument(const QString& map, std::string& path, std::vector<MapFileFailure>& failures);

}  // namespace tesk::mapcli
