/*
 * Turns a source rectangle and a destination point into one description of rows, which the
 * platform's keyed copy and half blend then work through.
 */
#include "render/pixel_pairs.h"

#include "platform/pixel_rows.h"

namespace tesk {
namespace {

// The rectangle's rows in both buffers, addressed by byte offsets.
PixelRows RectangleRows(const uint16_t* source, int32_t sourcePitch, uint16_t* dest,
                        int32_t destPitch, const Rect& sourceRect, int32_t x, int32_t y) {
  // Pitches count bytes, so the offsets are added to byte pointers: with a pitch of 2496, pixel
  // (3, 2) lies 2 * 2496 + 3 * 2 = 4998 bytes in.
  PixelRows rows;
  rows.to = reinterpret_cast<uint8_t*>(dest) + static_cast<intptr_t>(y) * destPitch +
            static_cast<intptr_t>(x) * 2;
  rows.toPitch = destPitch;
  rows.from = reinterpret_cast<const uint8_t*>(source) +
              static_cast<intptr_t>(sourceRect.top) * sourcePitch +
              static_cast<intptr_t>(sourceRect.left) * 2;
  rows.fromPitch = sourcePitch;
  // Right and bottom are exclusive. They must not be less than left and top, because a negative
  // difference would become a huge unsigned count.
  rows.width = static_cast<size_t>(sourceRect.right - sourceRect.left);
  rows.rows = static_cast<size_t>(sourceRect.bottom - sourceRect.top);
  return rows;
}

}  // namespace

void CopyRectKeyed(const uint16_t* source, int32_t sourcePitch, uint16_t* dest, int32_t destPitch,
                   const Rect& sourceRect, int32_t x, int32_t y) {
  CopyPixelPairsKeyed(RectangleRows(source, sourcePitch, dest, destPitch, sourceRect, x, y));
}

void BlendRectHalf(const uint16_t* source, int32_t sourcePitch, uint16_t* dest, int32_t destPitch,
                   const Rect& sourceRect, int32_t x, int32_t y) {
  BlendPixelRowsHalf(RectangleRows(source, sourcePitch, dest, destPitch, sourceRect, x, y));
}

}  // namespace tesk
