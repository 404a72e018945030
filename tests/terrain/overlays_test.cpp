/*
 * Draws each overlay over a finished terrain frame and compares the frame pixel by pixel with the
 * terrain and overlay art it should show. A test first sets the view origin and changes the map,
 * then calls FrameWithTerrain, and then the overlay under test, which draws on top of what is
 * there. Switches and mouse input reach the overlays through the shared Tool, View and InputLatch
 * state, while the map is passed in. Further tests check that overlays switched off leave the
 * frame alone and that failing surface calls end the editor with the right text.
 */
#include "terrain/overlays.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/editor_state.h"
#include "core/map_data.h"
#include "support/frame_art_fixture.h"
#include "terrain/composition.h"
#include "terrain/terrain_editing.h"
#include "terrain/terrain_view.h"

namespace tesk {
namespace {

class OverlaysTest : public FrameArtTest {
 protected:
  void SetUp() override {
    FrameArtTest::SetUp();
    FillNewTerrain(map, 64);
    RecomputeAltitudeRange(map, 64);
    ComposeTerrain(map);
  }
  // Both steps are needed, since overlays are drawn on the system back surface and not on the
  // terrain one. Calling this again wipes an earlier overlay from the view.
  void FrameWithTerrain() {
    DrawTerrainView(map);
    CopyTerrainToFrame(*Surfaces.TerrainBackSurface, *Surfaces.SystemBackSurface);
  }
  // The terrain pixel at view (x, y), as CopyTerrainToFrame left it.
  uint16_t Terrain(int32_t x, int32_t y) const {
    // With the origin at (2, 1), view pixel (170, 100) lies in map square (2 + 5, 1 + 3) = (7, 4),
    // at offset (10, 4) in its tile. Both coordinates must be inside the view, because division
    // and remainder round towards zero for negative values.
    const TileWord tile = ReadTile(map, static_cast<int32_t>(View.ViewOrigin.column) + x / 32,
                                   static_cast<int32_t>(View.ViewOrigin.row) + y / 32);
    return art::TilePixel(tile.TileSlot(), x % 32, y % 32);
  }
  // The view square (c, r) shows build grid square `slot` (or nothing, -1)
  // keyed over the terrain.
  void ExpectSquare(int32_t c, int32_t r, int32_t slot) const {
    for (int32_t y = 0; y < 32; ++y) {
      for (int32_t x = 0; x < 32; ++x) {
        const int32_t vx = 32 * c + x;
        const int32_t vy = 32 * r + y;
        // A grid pixel of 0 is transparent, so slot -1 is treated as a fully transparent square
        // and expects bare terrain.
        const uint16_t grid = slot < 0 ? 0 : art::GridPixel(static_cast<uint32_t>(slot), x, y);
        ASSERT_EQ(Frame(vx, vy), grid != 0 ? grid : Terrain(vx, vy))
            << "square " << c << "," << r << " pixel " << x << "," << y;
      }
    }
  }
  MapData map;
};

TEST_F(OverlaysTest, WalkMapCoversEighteenRowsRedWhereBlocked) {
  View.ViewOrigin = {2, 1};
  PaintSquareAt(map, {7, 4}, TileWord{0x80000001u});  // view square (5, 3)
  FrameWithTerrain();
  Tool.ShowWalkMap = true;
  DrawWalkOverlay(map, *Surfaces.SystemBackSurface);
  // The view is 19 rows high, but the overlay stops after row 17, so the last row must show plain
  // terrain. Slot 1 is the blocked square and slot 0 an open one.
  for (int32_t r = 0; r < 19; ++r) {
    for (int32_t c = 0; c < 25; ++c) ExpectSquare(c, r, r == 18 ? -1 : (c == 5 && r == 3 ? 1 : 0));
  }
}

TEST_F(OverlaysTest, AltitudeMapMarksTheSquaresAtTheCurrentAltitude) {
  ASSERT_TRUE(RaiseHillAt(map, {5, 10}, 64, 1));  // squares (20..23, 10..11) rise to 66
  // The hill has to be composed before the frame is drawn, or the expected pixels, read from the
  // tile words, would not match it.
  ComposeTerrain(map);
  FrameWithTerrain();
  Tool.ShowAltitudeMap = true;
  DrawAltitudeOverlay(map, *Surfaces.SystemBackSurface);
  for (int32_t r = 0; r < 19; ++r) {
    for (int32_t c = 0; c < 25; ++c) {
      const bool atAltitude = ReadTile(map, c, r).TileAltitude() == 64;
      ExpectSquare(c, r, r < 18 && atAltitude ? 1 : -1);
    }
  }
  EXPECT_EQ(ReadTile(map, 21, 10).TileAltitude(), 66u);  // the hill is there, unmarked
}

TEST_F(OverlaysTest, GridLinesBlackenTheSquareEdges) {
  // The guard band gets a colour too: the lines reach into it.
  constexpr uint16_t kBand = 0x5555;
  // Fills the whole surface, and the terrain then covers just the 800 x 608 view, so the band
  // around it keeps this colour wherever no line is drawn.
  std::fill(Surfaces.SystemBackSurface->memory.begin(), Surfaces.SystemBackSurface->memory.end(),
            kBand);
  FrameWithTerrain();
  Tool.ShowGrid = true;
  DrawGridLines(*Surfaces.SystemBackSurface);
  for (int32_t y = -1; y <= 609; ++y) {
    for (int32_t x = -1; x <= 802; ++x) {
      const bool inView = x >= 0 && x < 800 && y >= 0 && y < 608;
      // Vertical lines are two pixels wide, and the one at x = 800 and 801 lies wholly in the
      // guard band. The test for x >= 0 is needed because -1 % 32 is -1, which would also pass as
      // less than 2.
      const bool vertical = y >= 0 && y < 608 && x >= 0 && x <= 801 && x % 32 < 2;
      // Horizontal lines are one pixel high; the last is at y = 19 * 32 = 608, just below the
      // view.
      const bool horizontal = y >= 0 && y <= 608 && y % 32 == 0 && x >= 0 && x <= 801;
      const uint16_t want = vertical || horizontal ? 0 : (inView ? Terrain(x, y) : kBand);
      ASSERT_EQ(Frame(x, y), want) << x << "," << y;
    }
  }
}

TEST_F(OverlaysTest, CursorImageFollowsTheHillKeyAndTheTest) {
  Tool.EditMode = kTerrainMode;
  struct Case {
    int32_t direction;
    uint32_t altitude;  // CurrentAltitude: 64 lets both edits pass, 66 refuses them
    uint32_t image;     // which of the five images
  };
  // Lowering shows image 4 at either altitude. Without a key the image is 1 or 0, and when raising
  // it is 3 or 2, the first of each pair being for an edit that passes.
  const Case cases[] = {
      {-1, 64, 4}, {-1, 66, 4}, {0, 64, 1}, {0, 66, 0}, {1, 64, 3}, {1, 66, 2},
  };
  for (const Case& c : cases) {
    FrameWithTerrain();
    InputLatch.HillDirection = c.direction;
    Tool.CurrentAltitude = c.altitude;
    // The mouse is at the middle of the 128 x 64 box: 640 + 64 and 320 + 32. Column 5 starts at 5
    // * 128 and row 10 at 10 * 32, so successive rows overlap by half a box.
    InputLatch.MouseX = 704;  // cell (5, 10): box at view (640, 320)
    InputLatch.MouseY = 352;
    DrawRhombusCursor(map, *Surfaces.SystemBackSurface);
    for (int32_t y = 0; y < 64; ++y) {
      for (int32_t x = 0; x < 128; ++x) {
        const uint16_t image = art::RhombusPixel(c.image, x, y);
        ASSERT_EQ(Frame(640 + x, 320 + y), image != 0 ? image : Terrain(640 + x, 320 + y))
            << "direction " << c.direction << " altitude " << c.altitude;
      }
    }
  }
}

TEST_F(OverlaysTest, CursorAtTheMapCornerIsCutAndRedWithAKey) {
  Tool.EditMode = kTerrainMode;
  InputLatch.HillDirection = 1;
  InputLatch.MouseX = 10;  // picks (-1, -1): box at view (-64, -32)
  InputLatch.MouseY = 5;
  FrameWithTerrain();
  DrawRhombusCursor(map, *Surfaces.SystemBackSurface);
  for (int32_t y = -40; y < 40; ++y) {
    for (int32_t x = -70; x < 70; ++x) {
      const bool inView = x >= 0 && y >= 0;
      // The box starts at (-64, -32), so view pixel (0, 0) shows image pixel (64, 32), and just
      // the lower right quarter, 64 x 32 pixels, is visible. Outside the view the frame must stay
      // 0.
      const uint16_t image = art::RhombusPixel(2, x + 64, y + 32);
      const bool covered = inView && x < 64 && y < 32 && image != 0;
      ASSERT_EQ(Frame(x, y), covered ? image : (inView ? Terrain(x, y) : 0)) << x << "," << y;
    }
  }
  // In any other mode no cursor.
  for (const uint32_t mode : {kSelectMode, kDoadsMode, kResourceMode, kPlayersMode}) {
    Tool.EditMode = mode;
    FrameWithTerrain();
    const auto before = FrameCopy();
    DrawRhombusCursor(map, *Surfaces.SystemBackSurface);
    EXPECT_TRUE(FrameCopy() == before) << mode;
  }
}

TEST_F(OverlaysTest, OverlaysAreOffUntilSwitchedOn) {
  FrameWithTerrain();
  const auto before = FrameCopy();
  DrawWalkOverlay(map, *Surfaces.SystemBackSurface);
  DrawAltitudeOverlay(map, *Surfaces.SystemBackSurface);
  DrawGridLines(*Surfaces.SystemBackSurface);
  EXPECT_TRUE(FrameCopy() == before);
}

TEST_F(OverlaysTest, FailuresEndTheEditorWithTheirTexts) {
  // An overlay that is switched off, or a cursor in another mode, draws nothing and would never
  // reach the failing surface call.
  Tool.ShowWalkMap = true;
  Tool.ShowGrid = true;
  Tool.EditMode = kTerrainMode;
  EXPECT_FATAL(
      {
        FailSurfaceCall(SurfaceCall::Blt, 3);
        DrawWalkOverlay(map, *Surfaces.SystemBackSurface);
      },
      " Blit walk tile Fail");
  EXPECT_FATAL(
      {
        FailSurfaceCall(SurfaceCall::Lock);
        DrawGridLines(*Surfaces.SystemBackSurface);
      },
      "Unable to Lock");
  EXPECT_FATAL(
      {
        FailSurfaceCall(SurfaceCall::Unlock);
        DrawGridLines(*Surfaces.SystemBackSurface);
      },
      "Unable to UNLock");
  EXPECT_FATAL(
      {
        FailSurfaceCall(SurfaceCall::Blt);
        DrawRhombusCursor(map, *Surfaces.SystemBackSurface);
      },
      "SHOW ROMB BLIT FAILED!");
}

}  // namespace
}  // namespace tesk
