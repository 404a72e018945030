#pragma once
// Rectangles of random pixels for the tests of the vector builds of the
// pixel loops, and their fixture: each test runs once per instruction set
// Highway built that this processor runs (down to the portable one).

#include <gtest/gtest.h>
#include <hwy/highway.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace tesk {

// Pixels with a padded pitch around the rectangles, filled at random with
// many zeros (also whole runs of them), so groups of every kind occur: all
// key, no key and mixed.
struct Buffer {
  Buffer(size_t w, size_t h, size_t bytesPerPixel)
      : pitch(w * bytesPerPixel + 24), bytes(pitch * h) {}
  uint8_t* At(size_t x, size_t y, size_t bytesPerPixel) {
    return bytes.data() + y * pitch + x * bytesPerPixel;
  }
  size_t pitch;
  std::vector<uint8_t> bytes;
};

inline uint16_t RandomPixel(std::mt19937& random, bool runOfZeros) {
  if (runOfZeros || random() % 3 == 0) return 0;
  return static_cast<uint16_t>(random());
}

inline void FillRandom(Buffer& buffer, std::mt19937& random) {
  for (size_t i = 0; i + 1 < buffer.bytes.size(); i += 2) {
    const bool runOfZeros = (i / 64) % 3 == 1;
    const uint16_t pixel = RandomPixel(random, runOfZeros);
    std::memcpy(&buffer.bytes[i], &pixel, 2);
  }
}

inline uint16_t Pixel(const uint8_t* row, size_t x) {
  uint16_t pixel;
  std::memcpy(&pixel, row + 2 * x, 2);
  return pixel;
}
inline void SetPixel(uint8_t* row, size_t x, uint16_t pixel) {
  std::memcpy(row + 2 * x, &pixel, 2);
}

class PixelRowsTest : public ::testing::TestWithParam<int64_t> {
 protected:
  void SetUp() override { hwy::SetSupportedTargetsForTest(GetParam()); }
  void TearDown() override { hwy::SetSupportedTargetsForTest(0); }
};

inline std::string TargetName(const ::testing::TestParamInfo<int64_t>& info) {
  return hwy::TargetName(info.param);
}

}  // namespace tesk
