#include "render/pixel_pairs.h"

#include <cstring>

namespace tesk {
namespace {

// Rows are addressed by byte offsets; pairs are read and written as 32-bit
// words through memcpy, since a rectangle may start on an odd pixel.
const uint8_t* RowStart(const uint16_t* pixels, int32_t pitch, int32_t x, int32_t y) {
  return reinterpret_cast<const uint8_t*>(pixels) + static_cast<intptr_t>(y) * pitch +
         static_cast<intptr_t>(x) * 2;
}
uint8_t* RowStart(uint16_t* pixels, int32_t pitch, int32_t x, int32_t y) {
  return reinterpret_cast<uint8_t*>(pixels) + static_cast<intptr_t>(y) * pitch +
         static_cast<intptr_t>(x) * 2;
}

uint32_t ReadPair(const uint8_t* at) {
  uint32_t pair;
  std::memcpy(&pair, at, sizeof pair);
  return pair;
}
void WritePair(uint8_t* at, uint32_t pair) {
  std::memcpy(at, &pair, sizeof pair);
}

// Both pixels of a pair at once: each channel's lowest bit is dropped before
// halving (so nothing shifts into the neighbouring channel), and added back
// when both sides had it, which gives (source + dest) >> 1 per channel.
constexpr uint32_t kAboveChannelLowBits = 0xF7DEF7DE;
constexpr uint32_t kChannelLowBits = 0x08210821;
uint32_t HalfSum(uint32_t s, uint32_t d) {
  return ((s & kAboveChannelLowBits) >> 1) + ((d & kAboveChannelLowBits) >> 1) +
         (s & d & kChannelLowBits);
}

// Runs op over the pixel pairs of the rectangle, row by row.
template <typename PairOp>
void ForEachPair(const uint16_t* source, int32_t sourcePitch, uint16_t* dest, int32_t destPitch,
                 const Rect& sourceRect, int32_t x, int32_t y, PairOp op) {
  const int32_t pairs = (sourceRect.right - sourceRect.left) / 2;
  for (int32_t row = 0; row < sourceRect.bottom - sourceRect.top; ++row) {
    const uint8_t* s = RowStart(source, sourcePitch, sourceRect.left, sourceRect.top + row);
    uint8_t* d = RowStart(dest, destPitch, x, y + row);
    for (int32_t i = 0; i < pairs; ++i, s += 4, d += 4) op(s, d);
  }
}

}  // namespace

void CopyRectKeyed(const uint16_t* source, int32_t sourcePitch, uint16_t* dest, int32_t destPitch,
                   const Rect& sourceRect, int32_t x, int32_t y) {
  ForEachPair(source, sourcePitch, dest, destPitch, sourceRect, x, y,
              [](const uint8_t* s, uint8_t* d) {
                const uint32_t pair = ReadPair(s);
                if (pair != 0) WritePair(d, pair);
              });
}

void BlendRectHalf(const uint16_t* source, int32_t sourcePitch, uint16_t* dest, int32_t destPitch,
                   const Rect& sourceRect, int32_t x, int32_t y) {
  ForEachPair(
      source, sourcePitch, dest, destPitch, sourceRect, x, y,
      [](const uint8_t* s, uint8_t* d) { WritePair(d, HalfSum(ReadPair(s), ReadPair(d))); });
}

}  // namespace tesk
