/*
 * Tests two rectangle operations on 16-bit 5-6-5 pixels that work on pairs of neighbours: a copy
 * that leaves black out and a half-and-half blend. Each test fills small buffers in memory, passes
 * their words with a pitch in bytes, a source rectangle and a destination corner, and then
 * compares the destination pixel by pixel. Expected values are written out by hand or worked out
 * channel by channel.
 */
#include "render/pixel_pairs.h"

#include <gtest/gtest.h>

#include <vector>

namespace tesk {
namespace {

// A small pixel buffer with a padded pitch (in bytes).
struct Pixels {
  // Three spare words follow each row, so width and pitch differ: w = 4 gives a pitch of 14 bytes,
  // or 7 words. Code that steps by the width would land on wrong pixels.
  Pixels(int32_t w, int32_t h, uint16_t fill)
      : width(w), pitch(2 * w + 6), words(h * (w + 3), fill) {}
  // The pitch is in bytes and the vector holds 16-bit words, hence the halving.
  uint16_t& at(int32_t x, int32_t y) { return words[y * (pitch / 2) + x]; }
  int32_t width;
  int32_t pitch;
  std::vector<uint16_t> words;
};

// Nothing is masked: green above 63 or blue above 31 would spill into the channel above it.
constexpr uint16_t Rgb(uint16_t r, uint16_t g, uint16_t b) {
  return r << 11 | g << 5 | b;
}

// Pairs count from the rectangle's left edge, and a black pixel is copied when its partner is not
// black. Source row 0 lands on x = 3 to 6 of row 1: the first pair leaves 0x5555, the second
// writes 0x0000 and 0xF800.
TEST(PixelPairsTest, KeyedCopyLeavesOutOnlyWhollyBlackPairs) {
  Pixels source(4, 2, 0), dest(8, 4, 0x5555);
  // Row 0: pair (black, black), pair (black, red). Row 1: (red, black), (blue, green).
  source.at(0, 0) = 0;
  source.at(1, 0) = 0;
  source.at(2, 0) = 0;
  source.at(3, 0) = 0xF800;
  source.at(0, 1) = 0xF800;
  source.at(1, 1) = 0;
  source.at(2, 1) = 0x001F;
  source.at(3, 1) = 0x07E0;
  CopyRectKeyed(source.words.data(), source.pitch, dest.words.data(), dest.pitch, {0, 0, 4, 2}, 3,
                1);
  const uint16_t expected[4][8] = {
      {0x5555, 0x5555, 0x5555, 0x5555, 0x5555, 0x5555, 0x5555, 0x5555},
      {0x5555, 0x5555, 0x5555, 0x5555, 0x5555, 0x0000, 0xF800, 0x5555},
      {0x5555, 0x5555, 0x5555, 0xF800, 0x0000, 0x001F, 0x07E0, 0x5555},
      {0x5555, 0x5555, 0x5555, 0x5555, 0x5555, 0x5555, 0x5555, 0x5555},
  };
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 8; ++x) EXPECT_EQ(dest.at(x, y), expected[y][x]) << x << "," << y;
  }
}

TEST(PixelPairsTest, KeyedCopyOfAnOddSourceRectangleStaysInItsRows) {
  // A rectangle starting on an odd pixel (unaligned pairs) of a larger
  // source; the destination rows outside it stay untouched.
  Pixels source(9, 3, 0), dest(6, 3, 0x5555);
  for (int y = 0; y < 3; ++y) {
    // The value tells where a pixel came from: column 3 of row 1 holds 0x100 * 2 + 3 = 0x203. None
    // is 0, so no pair is skipped.
    for (int x = 0; x < 9; ++x) source.at(x, y) = 0x100 * (y + 1) + x;
  }
  CopyRectKeyed(source.words.data(), source.pitch, dest.words.data(), dest.pitch, {3, 1, 7, 3}, 1,
                0);
  // Right and bottom edges are exclusive: source columns 3 to 6 land on x = 1 to 4, and two source
  // rows leave row 2 as it was.
  EXPECT_EQ(dest.at(0, 0), 0x5555);
  EXPECT_EQ(dest.at(1, 0), 0x203);
  EXPECT_EQ(dest.at(4, 0), 0x206);
  EXPECT_EQ(dest.at(5, 0), 0x5555);
  EXPECT_EQ(dest.at(1, 1), 0x303);
  EXPECT_EQ(dest.at(4, 1), 0x306);
  EXPECT_EQ(dest.at(1, 2), 0x5555);
}

// Channels are added before they are halved: 3 with 3 gives 6 >> 1 = 3, while halving first would
// give 1 + 1 = 2. In the last case green is (62 + 3) >> 1 = 32.
TEST(PixelPairsTest, BlendHalvesEachChannel) {
  struct Case {
    uint16_t source, dest, expected;
  } cases[] = {
      {Rgb(31, 0, 0), Rgb(0, 0, 31), Rgb(15, 0, 15)},  // red over blue
      {0xFFFF, 0x0000, Rgb(15, 31, 15)},               // white over black
      {0xFFFF, 0xFFFF, 0xFFFF},
      {0x0000, Rgb(31, 63, 31), Rgb(15, 31, 15)},  // black darkens
      {Rgb(3, 5, 7), Rgb(3, 5, 7), Rgb(3, 5, 7)},  // a pixel with itself
      {Rgb(1, 1, 1), Rgb(0, 0, 0), 0},             // fractions are dropped
      {Rgb(1, 1, 1), Rgb(1, 1, 1), Rgb(1, 1, 1)},
      {Rgb(30, 62, 2), Rgb(1, 3, 31), Rgb(15, 32, 16)},
  };
  for (const Case& c : cases) {
    // The case's pixel as the left and as the right one of a pair.
    Pixels source(2, 1, 0), dest(2, 1, 0);
    source.at(0, 0) = c.source;
    // White over white must stay 0xFFFF, so a bit lost from the neighbour shows.
    source.at(1, 0) = 0xFFFF;
    dest.at(0, 0) = c.dest;
    dest.at(1, 0) = 0xFFFF;
    BlendRectHalf(source.words.data(), source.pitch, dest.words.data(), dest.pitch, {0, 0, 2, 1}, 0,
                  0);
    EXPECT_EQ(dest.at(0, 0), c.expected) << std::hex << c.source << " over " << c.dest;
    EXPECT_EQ(dest.at(1, 0), 0xFFFF);

    // With black over black beside it, a bit spilling out of the tested pixel shows as a non-zero
    // neighbour.
    source.at(0, 0) = 0;
    source.at(1, 0) = c.source;
    dest.at(0, 0) = 0;
    dest.at(1, 0) = c.dest;
    BlendRectHalf(source.words.data(), source.pitch, dest.words.data(), dest.pitch, {0, 0, 2, 1}, 0,
                  0);
    EXPECT_EQ(dest.at(1, 0), c.expected) << std::hex << c.source << " over " << c.dest;
    EXPECT_EQ(dest.at(0, 0), 0);
  }
}

TEST(PixelPairsTest, BlendAgreesWithChannelArithmeticOverTheWholeRange) {
  // Every red, green and blue value meets a spread of others.
  Pixels source(64, 64, 0), dest(64, 64, 0);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      // Red depends on x here and on y in the destination, so all 32 x 32 red pairs occur; green
      // covers all 64 x 64, as y * 7 modulo 64 takes every value once.
      source.at(x, y) = Rgb(x % 32, x, (x + y) % 32);
      dest.at(x, y) = Rgb(y % 32, (y * 7) % 64, (63 - x) % 32);
    }
  }
  // The blend overwrites its destination, and the expected values need the old pixels.
  Pixels before = dest;
  BlendRectHalf(source.words.data(), source.pitch, dest.words.data(), dest.pitch, {0, 0, 64, 64}, 0,
                0);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const uint16_t s = source.at(x, y), d = before.at(x, y);
      const uint16_t want =
          Rgb(((s >> 11) + (d >> 11)) >> 1, (((s >> 5) & 63) + ((d >> 5) & 63)) >> 1,
              ((s & 31) + (d & 31)) >> 1);
      ASSERT_EQ(dest.at(x, y), want) << x << "," << y;
    }
  }
}

TEST(PixelPairsTest, BlackSourceLeavesKeyedCopyAloneAndDarkensBlend) {
  Pixels source(4, 2, 0), keyed(4, 2, Rgb(20, 40, 10)), blended(4, 2, Rgb(20, 40, 10));
  CopyRectKeyed(source.words.data(), source.pitch, keyed.words.data(), keyed.pitch, {0, 0, 4, 2}, 0,
                0);
  BlendRectHalf(source.words.data(), source.pitch, blended.words.data(), blended.pitch,
                {0, 0, 4, 2}, 0, 0);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 4; ++x) {
      EXPECT_EQ(keyed.at(x, y), Rgb(20, 40, 10));
      EXPECT_EQ(blended.at(x, y), Rgb(10, 20, 5));
    }
  }
}

}  // namespace
}  // namespace tesk
