#pragma once
// Where tesk-map may write a picture (render, analyze and diff -o).

#include <string>

namespace tesk::mapcli {

// Why the picture may not go to out (an absolute path): it is not a regular
// file (a device, a FIFO, a socket, a folder: the new file would take its
// place), it is a file of a map set by its name or by the name its links
// lead to, or its name is not UTF-8 (the PNG writer names files as text).
// Empty when it may; a link to a regular file is written through.
std::string PictureOutputRefusal(const std::string& out);

}  // namespace tesk::mapcli
