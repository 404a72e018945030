#pragma once
// The structure of a Windows bitmap file, checked before it is decoded: the
// decoder fills whatever a short file lacks and would let a cut file pass as
// an image.

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/files.h"

namespace tesk {

// Opens a bitmap by its artwork path (platform/files.h) for reading whole:
// a regular file of at most kLargestImageFile bytes (platform/image_loader.h).
// Anything else is refused before a byte is read; reader.size then tells a
// file too large.
bool OpenBitmapFile(std::string_view path, FileReader& reader);

// True when the bytes are a whole bitmap file: the "BM" signature, a known
// header (core, or info and its later versions), sides of 1 to 32,768
// pixels, one plane of 1, 4, 8, 16,
// 24 or 32 bits, no compression, bit fields or RLE of the matching depth,
// and the palette, the masks and every pixel byte that the headers promise
// lying inside the file.
bool IsWholeBitmapFile(std::span<const uint8_t> bytes);

}  // namespace tesk
