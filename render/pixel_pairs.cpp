#include "render/pixel_pairs.h"

#include <cstring>

#include "platform/pixel_vectors.h"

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

// Both pixels of a pair at once, per channel: (s + d) >> 1 is the bits both
// have plus half of the bits only one has. The lowest bit of each channel is
// cleared before halving, so nothing shifts into the channel below.
constexpr uint32_t kAboveChannelLowBits = 0xF7DEF7DE;
template <typename Pairs>  // one pair, or a PairVector of four
Pairs HalfSum(Pairs s, Pairs d) {
  return (s & d) + (((s ^ d) & kAboveChannelLowBits) >> 1);
}

// Runs the operation over the pixel pairs of the rectangle, row by row:
// four pairs at a time (vectorOp) and then the remaining ones (pairOp). Both
// give the same result; the vector form has no branch per pair.
template <typename VectorOp, typename PairOp>
void ForEachPair(const uint16_t* source, int32_t sourcePitch, uint16_t* dest, int32_t destPitch,
                 const Rect& sourceRect, int32_t x, int32_t y, VectorOp vectorOp, PairOp pairOp) {
  const int32_t pairs = (sourceRect.right - sourceRect.left) / 2;
  for (int32_t row = 0; row < sourceRect.bottom - sourceRect.top; ++row) {
    const uint8_t* s = RowStart(source, sourcePitch, sourceRect.left, sourceRect.top + row);
    uint8_t* d = RowStart(dest, destPitch, x, y + row);
    TransformRow<PairVector, 4>(s, d, static_cast<size_t>(pairs) * 4, vectorOp, pairOp);
  }
}

}  // namespace

void CopyRectKeyed(const uint16_t* source, int32_t sourcePitch, uint16_t* dest, int32_t destPitch,
                   const Rect& sourceRect, int32_t x, int32_t y) {
  ForEachPair(
      source, sourcePitch, dest, destPitch, sourceRect, x, y,
      [](PairVector s, PairVector d) { return Select(LanesEqual(s, 0u), d, s); },
      [](const uint8_t* s, uint8_t* d) {
        const uint32_t pair = ReadPair(s);
        if (pair != 0) WritePair(d, pair);
      });
}

void BlendRectHalf(const uint16_t* source, int32_t sourcePitch, uint16_t* dest, int32_t destPitch,
                   const Rect& sourceRect, int32_t x, int32_t y) {
  ForEachPair(
      source, sourcePitch, dest, destPitch, sourceRect, x, y,
      [](PairVector s, PairVector d) { return HalfSum(s, d); },
      [](const uint8_t* s, uint8_t* d) { WritePair(d, HalfSum(ReadPair(s), ReadPair(d))); });
}

}  // namespace tesk
