// Every vector build of the pixel loops against plain per-pixel loops: for
// each instruction set Highway built that this processor runs (down to the
// portable one), random rectangles of every width up to a few vectors, at odd
// and even starts, must leave exactly the same bytes, inside the rectangle
// and around it.
#include "platform/pixel_rows.h"

#include <gtest/gtest.h>
#include <hwy/highway.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "support/random_pixels.h"

namespace tesk {
namespace {

// The plain loops the vector builds must agree with.
enum class Loop { Copy, Keyed, Fill, Pairs, Blend, Widen };

// Each channel's top bits are repeated below it, so the ends of the range stay the ends: blue 31
// gives 31 << 3 | 31 >> 2 = 248 | 7 = 255, blue 16 gives 128 | 4 = 132, and 0 stays 0.
uint32_t WidenedPixel(uint16_t p) {
  const uint32_t r = p >> 11, g = (p >> 5) & 63, b = p & 31;
  return 0xFF000000u | ((r << 3 | r >> 2) << 16) | ((g << 2 | g >> 4) << 8) | (b << 3 | b >> 2);
}

void PlainLoop(Loop loop, const PixelRows& rows, uint16_t value) {
  for (size_t y = 0; y < rows.rows; ++y) {
    const uint8_t* from = rows.from + y * rows.fromPitch;
    uint8_t* to = rows.to + y * rows.toPitch;
    for (size_t x = 0; x < rows.width; ++x) {
      switch (loop) {
        case Loop::Copy:
          SetPixel(to, x, Pixel(from, x));
          break;
        case Loop::Keyed:
          if (Pixel(from, x) != value) SetPixel(to, x, Pixel(from, x));
          break;
        case Loop::Fill:
          SetPixel(to, x, value);
          break;
        case Loop::Pairs: {
          // Pairs count from the row's start: x = 5 rounds down to left = 4, so pixels 4 and 5 are
          // copied together when either is non-zero, even if the one being written is zero. A last
          // pixel without a partner is left as it was.
          const size_t left = x & ~size_t{1};
          if (left + 1 < rows.width && (Pixel(from, left) != 0 || Pixel(from, left + 1) != 0)) {
            SetPixel(to, x, Pixel(from, x));
          }
          break;
        }
        case Loop::Blend: {
          const uint16_t s = Pixel(from, x), d = Pixel(to, x);
          // Each channel is averaged alone and its odd bit dropped before shifting back, so
          // nothing leaks into the channel below: red 31 and 30 sum to 61, and 61 >> 1 is 30.
          const auto half = [s, d](int shift, int bits) {
            const int mask = (1 << bits) - 1;
            return (((s >> shift) & mask) + ((d >> shift) & mask)) >> 1 << shift;
          };
          SetPixel(to, x, static_cast<uint16_t>(half(11, 5) | half(5, 6) | half(0, 5)));
          break;
        }
        case Loop::Widen: {
          const uint32_t wide = WidenedPixel(Pixel(from, x));
          std::memcpy(to + 4 * x, &wide, 4);
          break;
        }
      }
    }
  }
}

void VectorLoop(Loop loop, const PixelRows& rows, uint16_t value) {
  switch (loop) {
    case Loop::Copy:
      return CopyPixelRows(rows);
    case Loop::Keyed:
      return CopyPixelRowsKeyed(rows, value);
    case Loop::Fill:
      return FillPixelRows(rows, value);
    case Loop::Pairs:
      return CopyPixelPairsKeyed(rows);
    case Loop::Blend:
      return BlendPixelRowsHalf(rows);
    case Loop::Widen:
      return WidenPixelRows(rows);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryInstructionSet, PixelRowsTest,
                         ::testing::ValuesIn(hwy::SupportedAndGeneratedTargets()), TargetName);

TEST_P(PixelRowsTest, EveryLoopLeavesTheBytesOfThePlainLoop) {
  constexpr size_t kRows = 3;
  // Seeded by the instruction set, so a failing run can be repeated with the same pixels.
  std::mt19937 random(static_cast<uint32_t>(GetParam()));
  for (const Loop loop :
       {Loop::Copy, Loop::Keyed, Loop::Fill, Loop::Pairs, Loop::Blend, Loop::Widen}) {
    const size_t destPixelBytes = loop == Loop::Widen ? 4 : 2;
    // Widths 0 to 72 one by one, then 116 and 160.
    for (size_t width = 0; width <= 160; width += width < 72 ? 1 : 44) {
      if (loop == Loop::Pairs && width % 2 != 0) continue;
      for (const size_t start : {size_t{0}, size_t{1}, size_t{3}}) {
        // Four spare columns leave at least one past the rectangle at the largest start, 3, and
        // the two spare rows lie above and below it, so stray writes land in bytes that are
        // compared.
        Buffer source(width + 4, kRows + 2, 2), vector(width + 4, kRows + 2, destPixelBytes);
        FillRandom(source, random);
        FillRandom(vector, random);
        // Copied after the random fill: Blend reads the destination, and bytes that neither loop
        // writes must start out equal.
        Buffer plain = vector;
        // Taking the rectangle's first pixel as the key makes sure that Keyed meets a match at
        // widths above 0, which a random 16-bit value would rarely do.
        const uint16_t value = random() % 2 == 0 ? 0 : Pixel(source.At(start, 1, 2), 0);
        PixelRows rows;
        rows.from = source.At(start, 1, 2);
        rows.fromPitch = static_cast<ptrdiff_t>(source.pitch);
        rows.width = width;
        rows.rows = kRows;
        rows.toPitch = static_cast<ptrdiff_t>(vector.pitch);
        rows.to = plain.At(start, 1, destPixelBytes);
        PlainLoop(loop, rows, value);
        rows.to = vector.At(start, 1, destPixelBytes);
        VectorLoop(loop, rows, value);
        ASSERT_EQ(vector.bytes, plain.bytes)
            << "loop " << static_cast<int>(loop) << ", width " << width << ", start " << start;
      }
    }
  }
}

}  // namespace
}  // namespace tesk
