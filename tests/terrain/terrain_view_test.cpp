#include "terrain/terrain_view.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/editor_state.h"
#include "core/map_data.h"
#include "render/surface_set.h"
#include "support/frame_art_fixture.h"
#include "terrain/composition.h"
#include "terrain/radar.h"
#include "terrain/terrain_editing.h"

namespace tesk {
namespace {

class TerrainViewTest : public FrameArtTest {
 protected:
  // The tile slot a view shows at map square (column, row): slot 0 past the
  // grid and past the strip.
  uint32_t ShownSlot(int64_t column, int64_t row) const {
    if (column >= 256 || row >= 256) return 0;
    const uint32_t slot = map.grids.TileGrid[static_cast<size_t>(row * 256 + column)].TileSlot();
    return slot < 1023 ? slot : 0;
  }

  // Every view pixel shows the pixel of the slot that the TileGrid names at
  // ViewOrigin; squares past the grid and slots past the strip show slot 0.
  void ExpectViewShowsTheTileGrid() const {
    const ViewOriginPoint origin = View.ViewOrigin;
    for (int32_t vy = 0; vy < 608; ++vy) {
      for (int32_t vx = 0; vx < 800; ++vx) {
        const uint32_t slot =
            ShownSlot(int64_t{origin.column} + vx / 32, int64_t{origin.row} + vy / 32);
        ASSERT_EQ(FrameArtTest::Frame(vx, vy), art::TilePixel(slot, vx % 32, vy % 32))
            << "view pixel " << vx << "," << vy << " origin " << origin.column << "," << origin.row;
      }
    }
  }

  // The default map with one hill raised at cell (5, 10).
  void ComposeMapWithAHill() {
    FillNewTerrain(map, 64);
    RecomputeAltitudeRange(map, 64);
    ComposeTerrain(map);
    ASSERT_TRUE(RaiseHillAt(map, {5, 10}, 64, 1));
    ComposeTerrain(map);
  }

  MapData map;
};

TEST_F(TerrainViewTest, ViewShowsTheComposedSlots) {
  ComposeMapWithAHill();
  for (const ViewOriginPoint origin : {ViewOriginPoint{0, 0}, ViewOriginPoint{3, 5}}) {
    View.ViewOrigin = origin;
    DrawTerrainView(map);
    CopyTerrainToFrame(*Surfaces.TerrainBackSurface, *Surfaces.SystemBackSurface);
    ExpectViewShowsTheTileGrid();
  }
  // The frame around the view is not touched.
  EXPECT_EQ(Frame(-1, 0), 0);
  EXPECT_EQ(Frame(800, 607), 0);
  EXPECT_EQ(Frame(0, 608), 0);
}

TEST_F(TerrainViewTest, PastTheGridAndPastTheStripDrawSlotZero) {
  for (TileWord& tile : map.grids.TileGrid) tile = TileWord{200};
  map.grids.TileGrid[250 * 256 + 250] = TileWord{1023};
  map.grids.TileGrid[251 * 256 + 250] = TileWord{0x8000FFFFu};
  View.ViewOrigin = {240, 245};  // 25 x 19 squares reach column 264, row 263
  DrawTerrainView(map);
  CopyTerrainToFrame(*Surfaces.TerrainBackSurface, *Surfaces.SystemBackSurface);
  ExpectViewShowsTheTileGrid();
}

TEST_F(TerrainViewTest, AViewAtAnyOriginAndSizeDrawsThoseSquaresIntoItsTarget) {
  ComposeMapWithAHill();
  map.grids.TileGrid[7 * 256 + 9] = TileWord{5000};
  // The editor's view at (3, 5) and parts of it: the views of a part must
  // show the same pixels as the part of the whole view.
  View.ViewOrigin = {3, 5};
  DrawTerrainView(map);
  Surface& whole = *Surfaces.TerrainBackSurface;
  // A larger view, and one reaching past the grid, against the grid itself.
  const ViewArea views[] = {{{3, 5}},        {{4, 7}, 7, 3},   {{27, 23}, 1, 1},
                            {{3, 5}, 25, 1}, {{0, 0}, 40, 30}, {{250, 240}, 9, 20}};
  constexpr uint16_t kUntouched = 0x1234;  // even: no tile pixel is
  for (const ViewArea& view : views) {
    // One square more than the view on each side, to see nothing else drawn.
    std::unique_ptr<Surface> target;
    ASSERT_EQ(CreateSurface(32 * (view.columns + 1), 32 * (view.rows + 1), target), kSurfaceOk);
    art::Fill(*target, [](int32_t, int32_t) { return kUntouched; });
    DrawTerrainViewTo(map, *target, view);
    const bool insideEditorView = view.origin.column >= 3 && view.origin.row >= 5 &&
                                  view.origin.column + view.columns <= 28 &&
                                  view.origin.row + view.rows <= 24;
    for (int32_t y = 0; y < static_cast<int32_t>(target->height); ++y) {
      for (int32_t x = 0; x < static_cast<int32_t>(target->width); ++x) {
        const bool drawn =
            x < 32 * static_cast<int32_t>(view.columns) && y < 32 * static_cast<int32_t>(view.rows);
        const int32_t mx = 32 * static_cast<int32_t>(view.origin.column) + x;
        const int32_t my = 32 * static_cast<int32_t>(view.origin.row) + y;
        uint16_t want = kUntouched;
        if (drawn && insideEditorView) {
          want = art::PixelOf(whole, mx - 3 * 32, my - 5 * 32);
        } else if (drawn) {
          want = art::TilePixel(ShownSlot(mx / 32, my / 32), x % 32, y % 32);
        }
        ASSERT_EQ(art::PixelOf(*target, x, y), want)
            << "pixel " << x << "," << y << " of the view at " << view.origin.column << ","
            << view.origin.row << ", " << view.columns << " x " << view.rows;
      }
    }
  }
}

TEST_F(TerrainViewTest, RadarTakesTheCentreColourOfEachTile) {
  FillNewTerrain(map, 64);
  RecomputeAltitudeRange(map, 64);
  ComposeTerrain(map);
  map.settings.MapWidth = 128;
  map.settings.MapHeight = 100;
  map.grids.TileGrid[7 * 256 + 9] = TileWord{5000};
  BuildRadarImage(map);
  for (uint32_t y = 0; y < 100; ++y) {
    for (uint32_t x = 0; x < 128; ++x) {
      uint32_t slot = map.grids.TileGrid[y * 256 + x].TileSlot();
      if (slot >= 1023) slot = 0;
      ASSERT_EQ(RadarImages.RadarBaseImage[y * 256 + x], art::TilePixel(slot, 16, 16));
    }
  }
  // Each frame the work image goes to the radar surface, map area only.
  View.ViewOrigin = {4, 4};
  art::PixelOf(*Surfaces.RadarBackSurface, 200, 200) = 0x1234;
  UpdateRadar(map);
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
        DrawTerrainView(map);
      },
      "Unable to do the blit.");
  EXPECT_FATAL(
      {
        FailSurfaceCall(SurfaceCall::Blt);
        CopyTerrainToFrame(*Surfaces.TerrainBackSurface, *Surfaces.SystemBackSurface);
      },
      "Unable to do the blit.");
}

}  // namespace
}  // namespace tesk
