#pragma once
// The pixel loops under the surface copies, the pixel pairs and the window's
// picture: rectangles of 16-bit 565 pixels copied, copied with a colour key,
// filled, blended and widened to 32-bit pixels.
//
// Each loop is written once with Highway's portable vectors and built for
// every instruction set Highway knows for the processor family (on x86-64
// SSSE3, SSE4, AVX2 and AVX-512, and a portable 128-bit fallback); the best
// one the processor has is chosen at the first call. So the loops run their
// vector code in every build type, whatever the optimiser would make of a
// plain loop.

#include <cstddef>
#include <cstdint>

namespace tesk {

// A rectangle of pixels: `rows` rows of `width` pixels, each row `toPitch`
// bytes after the one before in the destination and `fromPitch` bytes in the
// source. Source and destination never overlap. Rows start at any even
// byte address; no loop clips.
struct PixelRows {
  uint8_t* to = nullptr;
  ptrdiff_t toPitch = 0;
  const uint8_t* from = nullptr;  // unused by the fill
  ptrdiff_t fromPitch = 0;
  size_t width = 0;
  size_t rows = 0;
};

// Copies the source pixels.
void CopyPixelRows(const PixelRows& rows);
// Copies the source pixels that are not `key`; the others leave the
// destination as it is.
void CopyPixelRowsKeyed(const PixelRows& rows, uint16_t key);
// Writes `colour` into every destination pixel.
void FillPixelRows(const PixelRows& rows, uint16_t colour);
// Copies the source in pairs of pixels (left pixel of each row first, width
// even), leaving out each pair whose two pixels are both 0.
void CopyPixelPairsKeyed(const PixelRows& rows);
// Replaces each destination pixel by the per-channel average, rounded down,
// of itself and the source pixel.
void BlendPixelRowsHalf(const PixelRows& rows);
// Widens each source pixel into a 32-bit 0xFFRRGGBB destination pixel (the
// destination rows hold 4 bytes a pixel), each channel's top bits repeated
// into its low bits: 0x1F becomes 0xFF, 0 stays 0.
void WidenPixelRows(const PixelRows& rows);

}  // namespace tesk
