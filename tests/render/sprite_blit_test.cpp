// The vector builds of the sprite runs' copy against plain per-pixel
// loops, for each instruction set Highway built that this processor runs.
#include <gtest/gtest.h>
#include <hwy/highway.h>

#include <cstring>
#include <random>
#include <vector>

#include "render/rle_sprite.h"
#include "support/random_pixels.h"

namespace tesk {
namespace {

INSTANTIATE_TEST_SUITE_P(EveryInstructionSet, PixelRowsTest,
                         ::testing::ValuesIn(hwy::SupportedAndGeneratedTargets()), TargetName);

// A sprite of one row per run length 1 to 70, each run after a skip, its
// pixels at random; drawn into a frame of random pixels, it must change
// exactly the run pixels.
TEST_P(PixelRowsTest, SpriteRunsOfEveryLengthLandWhereThePlainLoopPutsThem) {
  std::mt19937 random(static_cast<uint32_t>(GetParam()) + 1);
  std::vector<uint8_t> bytes;
  const auto put32 = [&bytes](uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  constexpr uint32_t kLongest = 70;
  put32(0);
  put32(8);
  put32(kLongest);
  struct Run {
    uint32_t row, skip;
    std::vector<uint16_t> pixels;
  };
  std::vector<Run> runs;
  for (uint32_t length = 1; length <= kLongest; ++length) {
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
    runs.push_back(std::move(run));
  }
  const auto total = static_cast<uint32_t>(bytes.size());
  std::memcpy(bytes.data(), &total, 4);
  RleSprite sprite;
  sprite.bytes = std::move(bytes);

  Buffer frame(kLongest + 16, kLongest + 4, 2);
  FillRandom(frame, random);
  Buffer plain = frame;
  for (const Run& run : runs) {
    for (size_t i = 0; i < run.pixels.size(); ++i) {
      SetPixel(plain.At(3 + run.skip + i, 2 + run.row, 2), 0, run.pixels[i]);
    }
  }
  BlitSprite(reinterpret_cast<uint16_t*>(frame.bytes.data()), static_cast<int32_t>(frame.pitch), 3,
             2, sprite);
  EXPECT_EQ(frame.bytes, plain.bytes);
}

}  // namespace
}  // namespace tesk
