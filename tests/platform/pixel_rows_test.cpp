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

#include "render/rle_sprite.h"

namespace tesk {
namespace {

// Pixels with a padded pitch around the rectangles, filled at random with
// many zeros (also whole runs of them), so groups of every kind occur: all
// key, no key and mixed.
struct Buffer {
  // The 24 spare bytes per row catch writes past a row's end. pitch is declared before bytes and
  // so is set first, which the size of bytes relies on.
  Buffer(size_t w, size_t h, size_t bytesPerPixel)
      : pitch(w * bytesPerPixel + 24), bytes(pitch * h) {}
  // The caller passes the pixel size because one type serves both 16-bit and 32-bit pixels.
  uint8_t* At(size_t x, size_t y, size_t bytesPerPixel) {
    return bytes.data() + y * pitch + x * bytesPerPixel;
  }
  size_t pitch;
  std::vector<uint8_t> bytes;
};

// Zero comes up in about a third of the pixels even outside a run, which gives groups that mix key
// and other colours.
uint16_t RandomPixel(std::mt19937& random, bool runOfZeros) {
  if (runOfZeros || random() % 3 == 0) return 0;
  return static_cast<uint16_t>(random());
}

void FillRandom(Buffer& buffer, std::mt19937& random) {
  for (size_t i = 0; i + 1 < buffer.bytes.size(); i += 2) {
    // Blocks of 64 bytes, or 32 two-byte pixels, take turns: the second of every three is all
    // zeros, for instance bytes 64 to 127.
    const bool runOfZeros = (i / 64) % 3 == 1;
    const uint16_t pixel = RandomPixel(random, runOfZeros);
    std::memcpy(&buffer.bytes[i], &pixel, 2);
  }
}

// Copies the bytes instead of casting the pointer, so no alignment of the row is assumed.
uint16_t Pixel(const uint8_t* row, size_t x) {
  uint16_t pixel;
  std::memcpy(&pixel, row + 2 * x, 2);
  return pixel;
}
void SetPixel(uint8_t* row, size_t x, uint16_t pixel) {
  std::memcpy(row + 2 * x, &pixel, 2);
}

// The plain loops the vector builds must agree with.
enum class Loop { Copy, Keyed, Fill, Pairs, Blend, Widen };

uint32_t WidenedPixel(uint16_t p) {
  const uint32_t r = p >> 11, g = (p >> 5) & 63, b = p & 31;
  // Repeats the top bits of each channel at the bottom so that full stays full: 31 becomes 248 | 7
  // = 255, and 16 becomes 128 | 4 = 132. The highest byte is always 255.
  return 0xFF000000u | ((r << 3 | r >> 2) << 16) | ((g << 2 | g >> 4) << 8) | (b << 3 | b >> 2);
}

// The value is the key that Keyed leaves out and the colour that Fill writes; the other loops do
// not use it.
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
          // Pairs are counted from the rectangle's left edge, not from an address: x = 5 belongs
          // to the pair that starts at 4.
          const size_t left = x & ~size_t{1};
          // A pair is copied whole if either pixel is not zero, so a zero beside a colour does
          // overwrite. A last pixel without a partner is left alone.
          if (left + 1 < rows.width && (Pixel(from, left) != 0 || Pixel(from, left + 1) != 0)) {
            SetPixel(to, x, Pixel(from, x));
          }
          break;
        }
        case Loop::Blend: {
          const uint16_t s = Pixel(from, x), d = Pixel(to, x);
          const auto half = [s, d](int shift, int bits) {
            const int mask = (1 << bits) - 1;
            // Averages one channel and rounds down, 31 and 0 giving 15. Masking first keeps a
            // carry from reaching the neighbouring channel.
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

// The same call as PlainLoop, sent to the function under test, so both can be given one set of
// rows.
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

class PixelRowsTest : public ::testing::TestWithParam<int64_t> {
 protected:
  // Limits Highway to the one instruction set this test is named after; passing 0 afterwards lets
  // it choose by the processor again.
  void SetUp() override { hwy::SetSupportedTargetsForTest(GetParam()); }
  void TearDown() override { hwy::SetSupportedTargetsForTest(0); }
};

std::string TargetName(const ::testing::TestParamInfo<int64_t>& info) {
  return hwy::TargetName(info.param);
}

// Takes only the sets that were built and that this processor can run, so no case meets an
// instruction it does not know.
INSTANTIATE_TEST_SUITE_P(EveryInstructionSet, PixelRowsTest,
                         ::testing::ValuesIn(hwy::SupportedAndGeneratedTargets()), TargetName);

TEST_P(PixelRowsTest, EveryLoopLeavesTheBytesOfThePlainLoop) {
  constexpr size_t kRows = 3;
  // Seeded from the instruction set, so a failing case comes back with the same bytes on the next
  // run.
  std::mt19937 random(static_cast<uint32_t>(GetParam()));
  for (const Loop loop :
       {Loop::Copy, Loop::Keyed, Loop::Fill, Loop::Pairs, Loop::Blend, Loop::Widen}) {
    const size_t destPixelBytes = loop == Loop::Widen ? 4 : 2;
    // Goes through 0 to 72 one by one, where whole vectors and leftovers meet in many ways, then
    // jumps to 116 and 160.
    for (size_t width = 0; width <= 160; width += width < 72 ? 1 : 44) {
      // Odd widths are not tried with the pair loop.
      if (loop == Loop::Pairs && width % 2 != 0) continue;
      for (const size_t start : {size_t{0}, size_t{1}, size_t{3}}) {
        // Four extra columns leave room for the largest start, 3, and the two extra rows lie above
        // and below the rectangle, where nothing may change.
        Buffer source(width + 4, kRows + 2, 2), vector(width + 4, kRows + 2, destPixelBytes);
        FillRandom(source, random);
        FillRandom(vector, random);
        // Copied after the random fill so both loops start from the same destination; Blend reads
        // it, and Keyed and Pairs leave parts of it standing.
        Buffer plain = vector;
        // Either zero or the rectangle's first source pixel, so that a key other than zero is sure
        // to be met when the width is not 0.
        const uint16_t value = random() % 2 == 0 ? 0 : Pixel(source.At(start, 1, 2), 0);
        PixelRows rows;
        rows.from = source.At(start, 1, 2);
        rows.fromPitch = static_cast<ptrdiff_t>(source.pitch);
        rows.width = width;
        rows.rows = kRows;
        rows.toPitch = static_cast<ptrdiff_t>(vector.pitch);
        rows.to = plain.At(start, 1, destPixelBytes);
        PlainLoop(loop, rows, value);
        // Only the destination changes between the two runs; source, pitches and size stay the
        // same.
        rows.to = vector.At(start, 1, destPixelBytes);
        VectorLoop(loop, rows, value);
        // Compares whole buffers, so a write into the padding or the rows around fails too.
        ASSERT_EQ(vector.bytes, plain.bytes)
            << "loop " << static_cast<int>(loop) << ", width " << width << ", start " << start;
      }
    }
  }
}

// A sprite of one row per run length 1 to 70, each run after a skip, its
// pixels at random; drawn into a frame of random pixels, it must change
// exactly the run pixels.
TEST_P(PixelRowsTest, SpriteRunsOfEveryLengthLandWhereThePlainLoopPutsThem) {
  std::mt19937 random(static_cast<uint32_t>(GetParam()) + 1);
  std::vector<uint8_t> bytes;
  // Appends the lowest byte first, whatever the byte order of the machine.
  const auto put32 = [&bytes](uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  constexpr uint32_t kLongest = 70;
  // Keeps the place of the total size, which is known only when all the runs are written.
  put32(0);
  put32(8);
  put32(kLongest);
  struct Run {
    uint32_t row, skip;
    std::vector<uint16_t> pixels;
  };
  std::vector<Run> runs;
  for (uint32_t length = 1; length <= kLongest; ++length) {
    // Row length - 1 holds a run of that length, from 1 pixel in row 0 to 70 in row 69, after a
    // skip of 0 to 4 pixels.
    Run run{length - 1, static_cast<uint32_t>(random() % 5), {}};
    for (uint32_t i = 0; i < length; ++i) run.pixels.push_back(static_cast<uint16_t>(random()));
    put32(run.row);
    put32(1);
    put32(run.skip);
    put32(length);
    for (const uint16_t pixel : run.pixels) {
      bytes.push_back(static_cast<uint8_t>(pixel));
      bytes.push_back(static_cast<uint8_t>(pixel >> 8));
    }
    // Kept beside the encoded bytes, so the expected frame is drawn from the runs themselves and
    // not by decoding the sprite again.
    runs.push_back(std::move(run));
  }
  const auto total = static_cast<uint32_t>(bytes.size());
  // Fills in the place kept at the start; the total includes the header.
  std::memcpy(bytes.data(), &total, 4);
  RleSprite sprite;
  sprite.bytes = std::move(bytes);

  // The furthest pixel is in column 3 + 4 + 69 = 76 of 86 and the last row is 2 + 69 = 71 of 74,
  // so every run fits and none is clipped.
  Buffer frame(kLongest + 16, kLongest + 4, 2);
  FillRandom(frame, random);
  Buffer plain = frame;
  for (const Run& run : runs) {
    for (size_t i = 0; i < run.pixels.size(); ++i) {
      // The sprite is drawn at column 3, row 2, and the skip counts from its left edge: with a
      // skip of 4 a run starts in column 7.
      SetPixel(plain.At(3 + run.skip + i, 2 + run.row, 2), 0, run.pixels[i]);
    }
  }
  // The pitch is passed in bytes although the frame pointer is to 16-bit pixels.
  BlitSprite(reinterpret_cast<uint16_t*>(frame.bytes.data()), static_cast<int32_t>(frame.pitch), 3,
             2, sprite);
  // Covers the skipped pixels and the padding too, which must still hold their random bytes.
  EXPECT_EQ(frame.bytes, plain.bytes);
}

}  // namespace
}  // namespace tesk
