// The editor's own edits: the cell or square under the mouse and the tool's
// choices, applied to the open document's map.
#include "app/editor_edits.h"

#include <gtest/gtest.h>

#include <string>

#include "app/document_map.h"
#include "core/editor_state.h"
#include "core/map_data.h"
#include "objects/player_starts.h"
#include "support/editor_fixture.h"
#include "terrain/composition.h"
#include "terrain/terrain_editing.h"

namespace tesk {
namespace {

class EditorEditsTest : public EditorStateTest {
 protected:
  // A flat map of 64 x 256 cells at the given altitude and tile sets.
  static void FillFlat(uint32_t altitude, uint32_t lower, uint32_t upper) {
    Grids.TerrainGrid.fill(MapCell::Make(0, altitude, lower, upper));
    RecomputeAltitudeRange(DocumentMap, Tool.CurrentAltitude);
    ComposeTerrain(DocumentMap);
  }
  // The mouse over the centre of a cell's diamond, with ViewOrigin (0, 0).
  static void MouseOver(int32_t column, int32_t row) {
    View.ViewOrigin = {0, 0};
    InputLatch.MouseX = static_cast<uint32_t>(128 * column + 64 + 64 * (row % 2));
    InputLatch.MouseY = static_cast<uint32_t>(32 * row + 32);
  }
};

TEST_F(EditorEditsTest, EditsUnderTheMouseAreTheEditsAtTheCellWithTheToolsChoices) {
  // Flat ground at 64 (lower set 0) with a plateau at 66 (lower set 1) over
  // columns 1 to 5 and rows 2 to 10: raises and lowers at both levels, on
  // the plateau's edge and at the map's edges, made and refused.
  struct Case {
    bool raise;
    IsoCellRef cell;
    uint32_t altitude, tileset;
  };
  const Case cases[] = {
      {true, {3, 6}, 66, 1},   {true, {3, 6}, 68, 1},   {true, {3, 14}, 64, 0},
      {true, {3, 14}, 66, 1},  {true, {3, 6}, 65, 1},   {true, {0, 14}, 64, 1},
      {true, {-1, -1}, 70, 1}, {false, {3, 6}, 66, 0},  {false, {3, 6}, 64, 1},
      {false, {1, 6}, 64, 1},  {false, {1, 6}, 64, 0},  {false, {3, 14}, 63, 1},
      {false, {0, 14}, 64, 1}, {false, {3, 14}, 66, 1},
  };
  auto setUp = [] {
    FillFlat(64, 0, 0);
    for (int32_t row = 2; row <= 10; ++row) {
      for (int32_t column = 1; column <= 5; ++column) {
        WriteCell(DocumentMap, MapCell::Make(0, 66, 1, 0), column, row);
      }
    }
    RecomputeAltitudeRange(DocumentMap, Tool.CurrentAltitude);
    ComposeTerrain(DocumentMap);
  };
  for (const Case& c : cases) {
    const std::string what = std::string(c.raise ? "raise" : "lower") + " at " +
                             std::to_string(c.cell.column) + "," + std::to_string(c.cell.row) +
                             " altitude " + std::to_string(c.altitude);
    setUp();
    Tool.CurrentAltitude = c.altitude;
    Tool.CurrentTileset = c.tileset;
    const uint32_t allowed =
        c.raise ? CanRaiseHill(c.cell.column, c.cell.row) : CanLowerHill(c.cell.column, c.cell.row);
    if (c.cell.column == -1) {
      InputLatch.MouseX = 10;  // the top-left view pixel picks (-1, -1)
      InputLatch.MouseY = 5;
    } else {
      MouseOver(c.cell.column, c.cell.row);
    }
    ASSERT_EQ(PickIsoCell(InputLatch.MouseX, InputLatch.MouseY, View.ViewOrigin), c.cell);
    c.raise ? RaiseHill() : LowerHill();
    const MapData edited = DocumentMap;

    // The same edit with other choices in the tool: only the arguments
    // count, and the tool is not changed.
    setUp();
    Tool.CurrentAltitude = 90;
    Tool.CurrentTileset = 1 - c.tileset;
    const bool can = c.raise ? CanRaiseHillAt(DocumentMap, c.cell, c.altitude, c.tileset)
                             : CanLowerHillAt(DocumentMap, c.cell, c.altitude, c.tileset);
    EXPECT_EQ(can, allowed == 1) << what;
    const bool made = c.raise ? RaiseHillAt(DocumentMap, c.cell, c.altitude, c.tileset)
                              : LowerHillAt(DocumentMap, c.cell, c.altitude, c.tileset);
    // Refused at the picks of the top and left edges whatever the test says.
    const bool atEdge =
        c.raise ? c.cell.column == -1 || c.cell.row == -1 : c.cell.column <= 0 || c.cell.row <= 0;
    EXPECT_EQ(made, can && !atEdge) << what;
    if (made) ComposeTerrain(DocumentMap);
    EXPECT_EQ(FirstDifference(DocumentMap, edited), std::nullopt) << what;
    EXPECT_EQ(Tool.CurrentAltitude, 90u) << what;
    EXPECT_EQ(Tool.CurrentTileset, 1 - c.tileset) << what;
  }
}

TEST_F(EditorEditsTest, HillStepsActOnlyWhileArmed) {
  FillFlat(64, 0, 0);
  Tool.CurrentAltitude = 70;
  MouseOver(5, 10);
  LowerHillStep();
  RaiseHillStep();
  EXPECT_EQ(Map.MaxAltitude, 64u);  // neither edit ran
  Tool.CurrentAltitude = 64;
  InputLatch.RaiseHillArmed = true;
  RaiseHillStep();
  EXPECT_EQ(ReadCell(DocumentMap, 5, 10).Corners(), 15u);
  InputLatch.RaiseHillArmed = false;
  InputLatch.LowerHillArmed = true;
  LowerHillStep();
  EXPECT_EQ(ReadCell(DocumentMap, 5, 10).Corners(), 0u);
}

TEST_F(EditorEditsTest, PaintTakesTheSquareUnderTheMouseAndThePaintValue) {
  FillFlat(64, 0, 1);
  Map.MapWidth = 20;
  View.ViewOrigin = {10, 5};
  Tool.PaintValue = 0x80000001u;
  InputLatch.MouseX = 70;
  InputLatch.MouseY = 40;
  PaintSquare();
  EXPECT_EQ(ReadTile(DocumentMap, 12, 6).word, 0x80000001u);

  const auto painted = Grids.TileGrid;
  InputLatch.MouseX = 320;  // square (20, 6): past the map's width
  PaintSquare();
  EXPECT_TRUE(Grids.TileGrid == painted);

  // In the mirror in effect: Left-Right on a map 20 squares wide.
  Tool.Mirror = static_cast<uint32_t>(MirrorMode::kLeftRight);
  PaintSquareInMirror({3, 2});
  EXPECT_EQ(ReadTile(DocumentMap, 3, 2).word, 0x80000001u);
  EXPECT_EQ(ReadTile(DocumentMap, 16, 2).word, 0x80000001u);
}

TEST_F(EditorEditsTest, MirrorInEffectIsTheToolsMirrorWhereExactForTheOpenMap) {
  Map.MapWidth = 126;
  Map.MapHeight = 126;
  Tool.Mirror = static_cast<uint32_t>(MirrorMode::kLeftRight);
  EXPECT_EQ(MirrorInEffect().mode, MirrorMode::kNone);
  Tool.Mirror = static_cast<uint32_t>(MirrorMode::kTopBottom);
  EXPECT_EQ(MirrorInEffect().mode, MirrorMode::kTopBottom);
  EXPECT_EQ(MirrorInEffect().extent.width, 126u);
}

TEST_F(EditorEditsTest, PlaceStartPositionMovesTheCurrentPlayersStart) {
  Map.MapWidth = Map.MapHeight = 126;
  PlaceStartPosition(2, 2);
  EXPECT_EQ(PlayerStarts.PlayerStartTable[0].x, 80);
  EXPECT_EQ(PlayerStarts.PlayerStartTable[0].y, 80);
  PlaceStartPosition(1, 2);  // refused: unchanged
  EXPECT_EQ(PlayerStarts.PlayerStartTable[0].x, 80);
  Tool.CurrentPlayer = 3;
  PlaceStartPosition(2, 2);
  EXPECT_EQ(PlayerStarts.PlayerStartTable[2].x, 80);
  EXPECT_EQ(PlayerStarts.PlayerStartTable[0].x, 80);
  EXPECT_FALSE(PlayerStarts.PlayerStartTable[1].IsSet());
}

}  // namespace
}  // namespace tesk
