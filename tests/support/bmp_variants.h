#pragma once
// Bitmap files in the format's other layouts: palettes of 1, 4 and 8 bits,
// run-length coded 8 bits, 16-bit 565 bit fields, 32 bits, the old core
// header and rows stored top-down.

#include <cstdint>
#include <functional>
#include <string>

namespace tesk {

struct BmpVariant {
  uint16_t bitsPerPixel = 24;  // 1, 4, 8 (palette), 16 (565 bit fields), 24 or 32
  bool rle8 = false;           // run-length coded; 8 bits only
  bool coreHeader = false;     // the 12-byte header; not with 16 bits or RLE
  bool topDown = false;        // rows from the top; not with RLE or the core header
};

// The bytes of the file. colour(x, y) gives 0xRRGGBB of the pixel x, y from
// the top; with a palette, each new colour takes the next entry (no more
// than the depth holds).
std::string BmpFileBytes(uint32_t width, uint32_t height, const BmpVariant& variant,
                         const std::function<uint32_t(uint32_t x, uint32_t y)>& colour);

}  // namespace tesk
