/*
 * Tests the ten texts laid over the frame, first as data and then as pixels. OverlayTexts works
 * them out from the map, the tool state and the cell under the mouse, so each test sets those
 * globals before calling it. The drawing test renders that list by hand and expects
 * DrawTextOverlay to leave the same frame.
 */
#include "terrain/text_overlay.h"

#include <gtest/gtest.h>

#include <string>

#include "core/editor_state.h"
#include "core/map_data.h"
#include "platform/drawing_context.h"
#include "platform/toolkit.h"
#include "support/frame_art_fixture.h"

namespace tesk {
namespace {

class TextOverlayTest : public FrameArtTest {
 protected:
  MapData map;
};

std::string TextOf(const OverlayText& text) {
  return {text.text, text.length};
}

TEST_F(TextOverlayTest, TenNumbersAtTheirPlaces) {
  Tool.CurrentAltitude = 64;
  map.settings.MinAltitude = 0;
  map.settings.MaxAltitude = 254;
  // Corners, altitude and lower set all differ, and the upper set is 0 where the lower is 1, so a
  // text showing the wrong field is noticed.
  map.grids.TerrainGrid[9 * 64 + 2] = MapCell::Make(15, 66, 1, 0);  // the cell (2, 9)
  InputLatch.MouseX = 400;
  InputLatch.MouseY = 300;
  const auto texts = OverlayTexts(map, "123");
  struct Want {
    int32_t x, y;
    const char* text;
  };
  // In order after the first two: current, lowest and highest altitude, then the cell's corners,
  // altitude and lower tile set, then its row and its column.
  const Want want[10] = {
      {824, 234, "123"}, {824, 254, "0000"}, {888, 274, "64"}, {920, 258, "0"}, {920, 290, "254"},
      {288, 256, "15"},  {288, 288, "66"},   {256, 256, "1"},  {320, 256, "9"}, {320, 288, "2"},
  };
  for (size_t i = 0; i < 10; ++i) {
    EXPECT_EQ(texts[i].x, want[i].x) << i;
    EXPECT_EQ(texts[i].y, want[i].y) << i;
    EXPECT_EQ(TextOf(texts[i]), want[i].text) << i;
  }
}

TEST_F(TextOverlayTest, PickAtTheMapCornerPrintsMinusOneUnsigned) {
  InputLatch.MouseX = 10;  // picks (-1, -1)
  InputLatch.MouseY = 5;
  // Cell (0, 0) gets values of its own, so a pick clamped to the grid would print 3, 40 and 1
  // instead of the zeros wanted below.
  map.grids.TerrainGrid[0] = MapCell::Make(3, 40, 1, 1);
  const auto texts = OverlayTexts(map, "0000");
  EXPECT_EQ(TextOf(texts[8]), "4294967295");
  EXPECT_EQ(TextOf(texts[9]), "4294967295");
  // The cell is read as ReadCell reads it: index -65 lies before the array.
  EXPECT_EQ(TextOf(texts[5]), "0");
  EXPECT_EQ(TextOf(texts[6]), "0");
  EXPECT_EQ(TextOf(texts[7]), "0");
}

TEST_F(TextOverlayTest, DrawsTheTextsBlackOnWhiteOnlyWhenOn) {
  // A background neither black nor white, so both text colours stand out against it.
  std::fill(Surfaces.SystemBackSurface->memory.begin(), Surfaces.SystemBackSurface->memory.end(),
            uint16_t{0x1234});
  const auto blank = FrameCopy();
  DrawTextOverlay(map, *Surfaces.SystemBackSurface, DefaultGlyphFont(), "0000");
  EXPECT_TRUE(FrameCopy() == blank);

  // What drawing the ten texts directly gives, pixel for pixel.
  DrawingContext* context = nullptr;
  ASSERT_EQ(GetDrawingContext(*Surfaces.SystemBackSurface, context), kSurfaceOk);
  for (const OverlayText& text : OverlayTexts(map, "4711")) {
    DrawContextText(*context, DefaultGlyphFont(), text.x, text.y, {text.text, text.length});
  }
  ReleaseDrawingContext(context);
  const auto expected = FrameCopy();
  ASSERT_FALSE(expected == blank);

  // Back to the blank frame, or the pixels drawn by hand would still be there and the comparison
  // would pass without any drawing.
  Surfaces.SystemBackSurface->memory = blank;
  Tool.TextOverlayOn = true;
  DrawTextOverlay(map, *Surfaces.SystemBackSurface, DefaultGlyphFont(), "4711");
  EXPECT_TRUE(FrameCopy() == expected);
  // Black text on white: both colours are there at the frame time's place.
  bool black = false, white = false;
  for (int32_t y = 234; y < 248; ++y) {
    for (int32_t x = 824; x < 850; ++x) {
      const uint16_t pixel = art::PixelOf(*Surfaces.SystemBackSurface, x, y);
      black |= pixel == 0;
      white |= pixel == 0xFFFF;
    }
  }
  EXPECT_TRUE(black && white);
}

TEST_F(TextOverlayTest, NoDrawingContextEndsTheEditor) {
  // Must be on: with the overlay off nothing is drawn, as the test before shows.
  Tool.TextOverlayOn = true;
  EXPECT_FATAL(
      {
        FailSurfaceCall(SurfaceCall::Context);
        DrawTextOverlay(map, *Surfaces.SystemBackSurface, DefaultGlyphFont(), "0000");
      },
      "GetDC Fail in paint_text01");
}

}  // namespace
}  // namespace tesk
