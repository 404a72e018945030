#pragma once
// Where tesk-map may write a picture (render, analyze and diff -o), and
// whether the map has a picture at all.

#include <string>

#include "core/map_data.h"

namespace tesk::mapcli {

// Why the picture may not go to out (an absolute path): it is not a regular
// file (a device, a FIFO, a socket, a folder: the new file would take its
// place), it is a file of a map set by its name or by the name its links
// lead to, or its name is not UTF-8 (the PNG writer names files as text).
// Empty when it may; a link to a regular file is written through.
// "-" (standard output) may always be written.
std::string PictureOutputRefusal(const std::string& out);
// The picture's path for the -o argument: absolute, or "-" for standard
// output.
std::string PictureOutputPath(const std::string& argument);
// False, with the error printed (path first), when the map has no squares:
// there is no picture to draw.
bool MapHasSquares(const MapData& map, const std::string& path);

}  // namespace tesk::mapcli
