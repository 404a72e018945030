#pragma once
// Two rectangle operations on locked 565 pixels that move pixels in pairs:
// one 32-bit word holds the left pixel in its low half and the right pixel
// in its high half. Neither clips; the rectangle's width must be even.

#include <cstdint>

#include "platform/surface.h"

namespace tesk {

// Copies the source rectangle to (x, y), leaving out every pair of pixels
// that are both black (a pair with one black pixel is written whole).
void CopyRectKeyed(const uint16_t* source, int32_t sourcePitch, uint16_t* dest, int32_t destPitch,
                   const Rect& sourceRect, int32_t x, int32_t y);
// Replaces each destination pixel by the per-channel average (rounded down)
// of itself and the source pixel.
void BlendRectHalf(const uint16_t* source, int32_t sourcePitch, uint16_t* dest, int32_t destPitch,
                   const Rect& sourceRect, int32_t x, int32_t y);

}  // namespace tesk
