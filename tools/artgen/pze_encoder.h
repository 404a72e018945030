#pragma once
// The .pze run-length sprite format, one frame:
//   total length, frame offset 0, then the frame: a row count and one record
//   per row that has opaque pixels: the row, a run count and the runs, each a
//   skip (transparent pixels since the previous run's end, or since the left
//   edge), a pixel count and that many 16-bit 565 pixels. Every field but the
//   pixels is a 32-bit little-endian integer; nothing is aligned.

#include <QImage>
#include <cstdint>
#include <vector>

namespace artgen {

// Pixels with alpha 0 are transparent, every other pixel is opaque. An
// opaque pixel never gets the value 0.
std::vector<uint8_t> EncodePze(const QImage& sprite);

}  // namespace artgen
