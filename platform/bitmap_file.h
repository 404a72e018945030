#pragma once
// The structure of a Windows bitmap file, checked before it is decoded: the
// decoder fills whatever a short file lacks and would let a cut file pass as
// an image.

#include <cstdint>
#include <span>

namespace tesk {

// True when the bytes are a whole bitmap file: the "BM" signature, a known
// header (core, or info and its later versions), sides of 1 to 32,768
// pixels, one plane of 1, 4, 8, 16,
// 24 or 32 bits, no compression, bit fields or RLE of the matching depth,
// and the palette, the masks and every pixel byte that the headers promise
// lying inside the file.
bool IsWholeBitmapFile(std::span<const uint8_t> bytes);

}  // namespace tesk
