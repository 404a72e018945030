#include "terrain/terrain_view.h"

#include <gtest/gtest.h>

#include "core/editor_state.h"
#include "core/grids.h"
#include "render/surface_set.h"
#include "support/frame_art_fixture.h"
#include "terrain/composition.h"
#include "terrain/radar.h"
#include "terrain/terrain_editing.h"

namespace tesk {
namespace {

using TerrainViewTest = FrameArtTest;

// Every view pixel shows the pixel of the slot that the TileGrid names at
// ViewOrigin; squares past the grid and slots past the strip show slot 0.
void ExpectViewShowsTheTileGrid() {
  const ViewOriginPoint origin = Editor.ViewOrigin;
  for (int32_t vy = 0; vy < 608; ++vy) {
    for (int32_t vx = 0; vx < 800; ++vx) {
      const int64_t tx = int64_t{origin.column} + vx / 32;
      const int64_t ty = int64_t{origin.row} + vy / 32;
      uint32_t slot = 0;
      if (tx < 256 && ty < 256)
        slot = Grids.TileGrid[static_cast<size_t>(ty * 256 + tx)].TileSlot();
      if (slot >= 1023) slot = 0;
      ASSERT_EQ(FrameArtTest::Frame(vx, vy), art::TilePixel(slot, vx % 32, vy % 32))
          << "view pixel " << vx << "," << vy << " origin " << origin.column << "," << origin.row;
    }
  }
}

TEST_F(TerrainViewTest, ViewShowsTheComposedSlots) {
  FillNewTerrain();
  RecomputeAltitudeRange();
  ComposeTerrain();
  InputLatch.MouseX = 704;
  InputLatch.MouseY = 352;
  RaiseHill();
  for (const ViewOriginPoint origin : {ViewOriginPoint{0, 0}, ViewOriginPoint{3, 5}}) {
    Editor.ViewOrigin = origin;
    DrawTerrainView();
    CopyTerrainToFrame();
    ExpectViewShowsTheTileGrid();
  }
  // The frame around the view is not touched.
  EXPECT_EQ(Frame(-1, 0), 0);
  EXPECT_EQ(Frame(800, 607), 0);
  EXPECT_EQ(Frame(0, 608), 0);
}

TEST_F(TerrainViewTest, PastTheGridAndPastTheStripDrawSlotZero) {
  for (TileWord& tile : Grids.TileGrid) tile = TileWord{200};
  Grids.TileGrid[250 * 256 + 250] = TileWord{1023};
  Grids.TileGrid[251 * 256 + 250] = TileWord{0x8000FFFFu};
  Editor.ViewOrigin = {240, 245};  // 25 x 19 squares reach column 264, row 263
  DrawTerrainView();
  CopyTerrainToFrame();
  ExpectViewShowsTheTileGrid();
}

TEST_F(TerrainViewTest, RadarTakesTheCentreColourOfEachTile) {
  FillNewTerrain();
  RecomputeAltitudeRange();
  ComposeTerrain();
  Map.MapWidth = 128;
  Map.MapHeight = 100;
  Grids.TileGrid[7 * 256 + 9] = TileWord{5000};
  BuildRadarImage();
  for (uint32_t y = 0; y < 100; ++y) {
    for (uint32_t x = 0; x < 128; ++x) {
      uint32_t slot = Grids.TileGrid[y * 256 + x].TileSlot();
      if (slot >= 1023) slot = 0;
      ASSERT_EQ(RadarImages.RadarBaseImage[y * 256 + x], art::TilePixel(slot, 16, 16));
    }
  }
  // Each frame the work image goes to the radar surface, map area only.
  Editor.ViewOrigin = {4, 4};
  art::PixelOf(*Surfaces.RadarBackSurface, 200, 200) = 0x1234;
  UpdateRadar();
  for (uint32_t y = 0; y < 100; ++y) {
    for (uint32_t x = 0; x < 128; ++x) {
      ASSERT_EQ(art::PixelOf(*Surfaces.RadarBackSurface, static_cast<int32_t>(x),
                             static_cast<int32_t>(y)),
                RadarImages.RadarWorkImage[y * 256 + x]);
    }
  }
  EXPECT_EQ(art::PixelOf(*Surfaces.RadarBackSurface, 4, 4), kRadarViewColour);
  EXPECT_EQ(art::PixelOf(*Surfaces.RadarBackSurface, 200, 200), 0x1234);
}

TEST_F(TerrainViewTest, FailedCopiesEndTheEditor) {
  EXPECT_FATAL(
      {
        FailSurfaceCall(SurfaceCall::Blt, 100);
        DrawTerrainView();
      },
      "Unable to do the blit.");
  EXPECT_FATAL(
      {
        FailSurfaceCall(SurfaceCall::Blt);
        CopyTerrainToFrame();
      },
      "Unable to do the blit.");
}

}  // namespace
}  // namespace tesk
