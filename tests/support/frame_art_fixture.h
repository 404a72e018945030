#pragma once
// A display with small generated artwork, for pixel tests of what a frame
// draws. Every image is a pattern whose pixels are known from a formula, so a
// test can say which pixel of which image must land where.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/debug_output.h"
#include "platform/toolkit.h"
#include "render/fatal_failure.h"
#include "render/rle_sprite.h"
#include "render/surface_set.h"
#include "support/drawing_state_fixture.h"
#include "support/editor_ending.h"
#include "terrain/radar.h"

namespace tesk::art {

// Tile slot s: no two neighbouring slots share a pixel, never black.
constexpr uint16_t TilePixel(uint32_t slot, int32_t x, int32_t y) {
  return static_cast<uint16_t>(((slot * 1021u + static_cast<uint32_t>(y * 32 + x)) & 0xFFFFu) | 1u);
}
// Resource image: opaque with transparent (black) pixels where x + y is a
// multiple of 5.
constexpr uint16_t ResourcePixel(int32_t x, int32_t y) {
  return (x + y) % 5 == 0 ? 0 : static_cast<uint16_t>(0xC000u | static_cast<uint32_t>(x * 64 + y));
}
// Build grid squares: a two-pixel frame, green (slot 0) or red (slot 1),
// transparent inside.
constexpr uint16_t GridPixel(uint32_t slot, int32_t x, int32_t y) {
  const bool edge = x < 2 || y < 2 || x > 29 || y > 29;
  return edge ? (slot == 0 ? 0x07E0 : 0xF800) : 0;
}
// Rhombus image i (0 to 4): a filled diamond of its own colour.
constexpr uint16_t RhombusPixel(uint32_t image, int32_t x, int32_t y) {
  const int32_t dx = x < 64 ? 63 - x : x - 64;
  const int32_t dy = y < 32 ? 31 - y : y - 32;
  return dx + 2 * dy < 64 ? static_cast<uint16_t>(0x1800u * (image + 1) + 0x1F) : 0;
}
// Start marker: black pixel pairs where (x / 2 + y) % 3 is 0, and a black
// left pixel in the pairs where y % 4 is 1 (such pairs are still drawn).
constexpr uint16_t StartMarkerPixel(int32_t x, int32_t y) {
  if ((x / 2 + y) % 3 == 0) return 0;
  if (y % 4 == 1 && x % 2 == 0) return 0;
  return static_cast<uint16_t>(0x8410u + static_cast<uint32_t>(x + 3 * y));
}
// Sprite slot s: 12 rows; row r has a run of 5 pixels after r transparent
// ones, then 3 transparent and a run of 2. Rows are listed bottom first.
inline std::optional<uint16_t> SpritePixel(uint32_t slot, int32_t x, int32_t y) {
  if (y < 0 || y >= 12 || x < y) return std::nullopt;
  const int32_t k = x - y;
  if (k < 5)
    return static_cast<uint16_t>(0x4000u + slot * 0x100u + static_cast<uint32_t>(k + y * 7));
  if (k >= 8 && k < 10)
    return static_cast<uint16_t>(0x2000u + slot * 0x100u + static_cast<uint32_t>(k));
  return std::nullopt;
}

inline std::unique_ptr<RleSprite> MakeSprite(uint32_t slot) {
  std::vector<uint8_t> bytes;
  auto put32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto put16 = [&](uint16_t v) {
    bytes.push_back(static_cast<uint8_t>(v));
    bytes.push_back(static_cast<uint8_t>(v >> 8));
  };
  put32(0);   // total length, written at the end
  put32(8);   // frame 0 follows its offset
  put32(12);  // rows
  for (int32_t y = 11; y >= 0; --y) {
    put32(static_cast<uint32_t>(y));
    put32(2);
    put32(static_cast<uint32_t>(y));
    put32(5);
    for (int32_t k = 0; k < 5; ++k) put16(*SpritePixel(slot, y + k, y));
    put32(3);
    put32(2);
    for (int32_t k = 8; k < 10; ++k) put16(*SpritePixel(slot, y + k, y));
  }
  const uint32_t total = static_cast<uint32_t>(bytes.size());
  for (int i = 0; i < 4; ++i)
    bytes[static_cast<size_t>(i)] = static_cast<uint8_t>(total >> (8 * i));
  auto sprite = std::make_unique<RleSprite>();
  sprite->bytes = std::move(bytes);
  return sprite;
}

template <typename Pixel>
void Fill(Surface& surface, Pixel pixel) {
  for (uint32_t y = 0; y < surface.height; ++y) {
    for (uint32_t x = 0; x < surface.width; ++x) {
      surface.memory[y * static_cast<uint32_t>(surface.pitch / 2) + x] =
          pixel(static_cast<int32_t>(x), static_cast<int32_t>(y));
    }
  }
}

inline uint16_t& PixelOf(Surface& surface, int32_t x, int32_t y) {
  return surface.memory[static_cast<size_t>(y) * static_cast<size_t>(surface.pitch / 2) +
                        static_cast<size_t>(x)];
}

}  // namespace tesk::art

namespace tesk {

// The display as start-up makes it, with the generated artwork loaded and
// the radar images allocated, over the state StateTest resets. The debug
// output is captured; a fatal failure goes to endOnFailure, which ends the
// process as the editor ends.
template <typename StateTest, FatalFailureHandler endOnFailure>
class FrameArtFixture : public StateTest {
 protected:
  void SetUp() override {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    StateTest::SetUp();
    StartToolkit();
    SetDebugSink([this](std::string_view text) { debugText += text; });
    SetFatalFailureHandler(endOnFailure);
    ASSERT_FALSE(InitDisplay());
    ASSERT_FALSE(ClearBackSurface());
    using namespace art;
    ASSERT_FALSE(CreateOffscreenSurface(Surfaces.TileSurface, 32, 32736));
    Fill(*Surfaces.TileSurface,
         [](int32_t x, int32_t y) { return TilePixel(static_cast<uint32_t>(y / 32), x, y % 32); });
    ASSERT_FALSE(CreateOffscreenSurface(Surfaces.ResourceSurface, 64, 704));
    Fill(*Surfaces.ResourceSurface, [](int32_t x, int32_t y) { return ResourcePixel(x, y % 64); });
    ASSERT_FALSE(CreateOffscreenSurface(Surfaces.BuildGridSurface, 32, 64));
    Fill(*Surfaces.BuildGridSurface,
         [](int32_t x, int32_t y) { return GridPixel(static_cast<uint32_t>(y / 32), x, y % 32); });
    ASSERT_FALSE(CreateOffscreenSurface(Surfaces.RhombusSurface, 128, 320));
    Fill(*Surfaces.RhombusSurface, [](int32_t x, int32_t y) {
      return RhombusPixel(static_cast<uint32_t>(y / 64), x, y % 64);
    });
    ASSERT_FALSE(CreateOffscreenSurface(Surfaces.PlayerStartLargeSurface, 160, 160));
    Fill(*Surfaces.PlayerStartLargeSurface, StartMarkerPixel);
    for (Surface* keyed : {Surfaces.ResourceSurface.get(), Surfaces.BuildGridSurface.get(),
                           Surfaces.RhombusSurface.get(), Surfaces.PlayerStartLargeSurface.get()}) {
      SetColorKey(*keyed, 0);
    }
    for (uint32_t slot = 0; slot < kSpriteSlotCount; ++slot) Sprites.slot[slot] = MakeSprite(slot);
    AllocateRadarImages();
  }
  void TearDown() override {
    SetFatalFailureHandler(nullptr);
    SetDebugSink({});
    StateTest::TearDown();
  }

 public:
  // Pixel of the frame at view pixel (x, y); the guard band is reachable
  // with negative or large values.
  static uint16_t Frame(int32_t x, int32_t y) {
    return art::PixelOf(*Surfaces.SystemBackSurface, x + kGuardBand, y + kGuardBand);
  }
  // The whole frame, to compare before and after a step.
  static std::vector<uint16_t> FrameCopy() { return Surfaces.SystemBackSurface->memory; }

  // Compares a whole frame with the one it must be; on a difference names
  // the first differing pixel in view coordinates and how many differ.
  static ::testing::AssertionResult SameFrame(const std::vector<uint16_t>& want) {
    const std::vector<uint16_t>& got = Surfaces.SystemBackSurface->memory;
    const size_t pitch = static_cast<size_t>(Surfaces.SystemBackSurface->pitch / 2);
    size_t differing = 0, first = 0;
    for (size_t i = 0; i < got.size(); ++i) {
      if (got[i] == want[i]) continue;
      if (differing++ == 0) first = i;
    }
    if (differing == 0) return ::testing::AssertionSuccess();
    const int32_t x = static_cast<int32_t>(first % pitch) - kGuardBand;
    const int32_t y = static_cast<int32_t>(first / pitch) - kGuardBand;
    return ::testing::AssertionFailure()
           << differing << " pixels differ, first at view " << x << "," << y << ": " << got[first]
           << " not " << want[first];
  }

 protected:
  std::string debugText;
};

// The frame art over the state of the layers up to terrain/, for their
// suites.
using FrameArtTest = FrameArtFixture<DrawingStateTest, &EndTestOnFatalFailure>;

// A statement that must end the process through the fatal-failure handler
// with this debug text (the text goes to standard error in the dying
// process, as with --verbose).
#define EXPECT_FATAL(statement, text)              \
  EXPECT_EXIT(                                     \
      {                                            \
        ::tesk::SetDebugSink({});                  \
        ::tesk::SetDebugTextToStandardError(true); \
        statement;                                 \
      },                                           \
      ::testing::ExitedWithCode(1), text)

}  // namespace tesk
