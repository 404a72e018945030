/*
 * Checks the radar picture, a 256 x 256 image with one pixel for each map square, in its two
 * stages. The base image takes one colour from each square's tile and is black outside the map.
 * The work image is composed from the base and gets the view rectangle, the resource dots and the
 * current player's start dot on top. Both images are shared through RadarImages and must be
 * allocated before use, which the fixture does.
 */
#include "terrain/radar.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/editor_state.h"
#include "core/map_data.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "support/drawing_state_fixture.h"

namespace tesk {
namespace {

// A tile strip of 1023 slots whose rows are padded (pitch 80 bytes), with
// the radar pixel of slot s coloured 0x1000 + s and every other pixel 0xDEAD.
struct TileStrip {
  // A row of 32 pixels takes 64 bytes, so 16 bytes of padding follow it. Code that steps by the
  // width instead of the pitch would read the wrong pixel.
  static constexpr int32_t kPitch = 80;
  std::vector<uint8_t> bytes = std::vector<uint8_t>(size_t{1023} * 32 * kPitch);
  TileStrip() {
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
      bytes[i] = 0xAD;
      bytes[i + 1] = 0xDE;
    }
    for (uint32_t slot = 0; slot < 1023; ++slot) {
      const uint16_t colour = static_cast<uint16_t>(0x1000 + slot);
      // The radar pixel is in row 16 of the slot at byte 32, which is column 16 at two bytes a
      // pixel. For slot 1 the offset is (32 + 16) * 80 + 32 = 3872.
      std::memcpy(&bytes[(size_t{32} * slot + 16) * kPitch + 32], &colour, 2);
    }
  }
  const uint16_t* pixels() const { return reinterpret_cast<const uint16_t*>(bytes.data()); }
};

class RadarTest : public DrawingStateTest {
 protected:
  void SetUp() override {
    DrawingStateTest::SetUp();
    AllocateRadarImages();
    ASSERT_NE(RadarImages.RadarBaseImage, nullptr);
    ASSERT_NE(RadarImages.RadarWorkImage, nullptr);
  }
  static uint16_t Base(uint32_t x, uint32_t y) { return RadarImages.RadarBaseImage[y * 256 + x]; }
  static uint16_t Work(uint32_t x, uint32_t y) { return RadarImages.RadarWorkImage[y * 256 + x]; }
  static std::vector<uint16_t> WorkImage() {
    // Copies all 256 * 256 pixels, so the result does not change with a later composition.
    return {RadarImages.RadarWorkImage, RadarImages.RadarWorkImage + 65536};
  }
  MapData map;
};

TEST_F(RadarTest, BaseImageTakesEachSquaresTileColour) {
  const TileStrip strip;
  EXPECT_EQ(TileRadarColour(strip.pixels(), TileStrip::kPitch, 0), 0x1000);
  EXPECT_EQ(TileRadarColour(strip.pixels(), TileStrip::kPitch, 1022), 0x1000 + 1022);
  // Past the strip: slot 0.
  EXPECT_EQ(TileRadarColour(strip.pixels(), TileStrip::kPitch, 1023), 0x1000);
  EXPECT_EQ(TileRadarColour(strip.pixels(), TileStrip::kPitch, 0xFFFF), 0x1000);

  map.settings.MapWidth = 100;
  map.settings.MapHeight = 50;
  // The whole grid is filled, beyond the 100 x 50 map too, so black pixels there show that the map
  // size limits the image. The bits above the slot number must not affect the colour: square (10,
  // 5) has slot 75 and gives 0x104B.
  for (int32_t y = 0; y < 256; ++y) {
    for (int32_t x = 0; x < 256; ++x) {
      map.grids.TileGrid[static_cast<size_t>(y * 256 + x)] =
          TileWord{0x80420000u | static_cast<uint32_t>((x * 7 + y) % 1100)};
    }
  }
  BuildRadarImageFrom(map, strip.pixels(), TileStrip::kPitch);
  for (uint32_t y = 0; y < 256; ++y) {
    for (uint32_t x = 0; x < 256; ++x) {
      const uint32_t slot = (x * 7 + y) % 1100;
      const uint16_t want =
          x < 100 && y < 50 ? static_cast<uint16_t>(0x1000 + (slot < 1023 ? slot : 0)) : 0;
      ASSERT_EQ(Base(x, y), want) << x << "," << y;
    }
  }
}

TEST_F(RadarTest, ViewRectangleLeavesOutItsLastCorner) {
  std::fill_n(RadarImages.RadarBaseImage, 65536, uint16_t{0x0101});
  View.ViewOrigin = {3, 4};
  ComposeRadarWorkImage(map);
  for (uint32_t y = 0; y < 256; ++y) {
    for (uint32_t x = 0; x < 256; ++x) {
      // The view is 25 x 19 squares, so the far edges are at 3 + 25 = 28 and 4 + 19 = 23. The
      // right edge ends at y = 22 and the bottom edge at x = 27, which leaves (28, 23) unset.
      const bool vertical = (x == 3 || x == 28) && y >= 4 && y <= 22;
      const bool horizontal = (y == 4 || y == 23) && x >= 3 && x <= 27;
      ASSERT_EQ(Work(x, y), vertical || horizontal ? 0xFFFF : 0x0101) << x << "," << y;
    }
  }
  // Moved: the old rectangle is gone, nothing accumulates.
  View.ViewOrigin = {100, 4};
  // Composed again without resetting the work image, so the call itself must start from the base
  // image.
  ComposeRadarWorkImage(map);
  EXPECT_EQ(Work(3, 10), 0x0101);
  EXPECT_EQ(Work(100, 10), 0xFFFF);
}

TEST_F(RadarTest, DotsOfResourcesAndTheCurrentPlayersStart) {
  map.settings.MapWidth = 64;
  map.settings.MapHeight = 64;
  View.ViewOrigin = {30, 30};
  PlaceResource(map, 32 * 10 + 16, 32 * 12 + 16, 2500, 2500);  // 2 x 2 at (10, 12)
  PlaceResource(map, 32 * 63 + 16, 32 * 5 + 16, 2500, 2500);   // last column: one pixel
  PlaceResource(map, 32 * 64, 32 * 8, 2500, 2500);             // past the map: none
  PlaceResource(map, -5, 32 * 8, 2500, 2500);                  // negative: none
  PlaceResource(map, 32 * 20, 32 * 20, 2500, 2500);
  map.resources.records[4].inUse = 0;  // not in use: none
  map.starts.PlayerStartTable[1] = PlayerStart{32 * 10 + 16, 32 * 12 + 16, 25000};
  map.starts.PlayerStartTable[0] = PlayerStart{32 * 40, 32 * 40, 25000};
  Tool.CurrentPlayer = 2;
  ComposeRadarWorkImage(map);

  std::vector<uint16_t> want(65536, 0);
  auto at = [&](uint32_t x, uint32_t y) -> uint16_t& { return want[y * 256 + x]; };
  // The same rectangle from (30, 30): the far edges are at x = 55 and y = 49.
  for (uint32_t d = 0; d <= 18; ++d) at(30, 30 + d) = at(55, 30 + d) = 0xFFFF;
  for (uint32_t d = 0; d <= 24; ++d) at(30 + d, 30) = at(30 + d, 49) = 0xFFFF;
  // In the last column the dot shrinks to a single pixel, so (63, 6) below it stays black although
  // it is on the map.
  at(63, 5) = 0xBDDF;
  // The start dot is drawn last, over the resource dot at the same square.
  at(10, 12) = at(11, 12) = at(10, 13) = at(11, 13) = 0xF81F;
  EXPECT_TRUE(WorkImage() == want);

  // An unset start draws nothing.
  Tool.CurrentPlayer = 3;
  // With no start dot over it, the resource dot at (10, 12) shows again, and player 1's start at
  // (40, 40) is still not drawn.
  ComposeRadarWorkImage(map);
  EXPECT_EQ(Work(10, 12), 0xBDDF);
  EXPECT_EQ(Work(40, 40), 0);
}

TEST_F(RadarTest, RectangleAndDotsPastTheImageAreClipped) {
  // The far edges would be at x = 265 and y = 269, both past 255. Without clipping, x = 256 would
  // land on the first pixel of the next row, since pixels are addressed as y * 256 + x.
  View.ViewOrigin = {240, 250};
  PlaceResource(map, 32 * 255 + 16, 32 * 255 + 16, 2500, 2500);
  ComposeRadarWorkImage(map);
  EXPECT_EQ(Work(240, 250), 0xFFFF);
  EXPECT_EQ(Work(255, 250), 0xFFFF);  // the top edge, cut at the image
  EXPECT_EQ(Work(240, 255), 0xFFFF);  // the left edge likewise
  EXPECT_EQ(Work(255, 255), 0xBDDF);  // the last square: a single pixel
}

}  // namespace
}  // namespace tesk
