#include "terrain/terrain_editing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/editor_state.h"
#include "core/grids.h"
#include "support/editor_fixture.h"
#include "terrain/composition.h"

namespace tesk {
namespace {

class TerrainEditingTest : public EditorStateTest {
 protected:
  // A flat map of 64 x 256 cells at the given altitude and tile sets.
  static void FillFlat(uint32_t altitude, uint32_t lower, uint32_t upper) {
    Grids.TerrainGrid.fill(MapCell::Make(0, altitude, lower, upper));
    RecomputeAltitudeRange();
    ComposeTerrain();
  }
  // The mouse over the centre of a cell's diamond, with ViewOrigin (0, 0).
  static void MouseOver(int32_t column, int32_t row) {
    Editor.ViewOrigin = {0, 0};
    InputLatch.MouseX = static_cast<uint32_t>(128 * column + 64 + 64 * (row % 2));
    InputLatch.MouseY = static_cast<uint32_t>(32 * row + 32);
  }
  struct ExpectedCell {
    int32_t column, row;
    uint32_t corners;
  };
  // The nine cells of the footprint around (c, r), by row parity, as laid
  // out on the map.
  static std::vector<ExpectedCell> Footprint(int32_t c, int32_t r) {
    const int32_t o = r % 2;
    return {{c, r, 15},         {c - 1, r, 4},          {c + 1, r, 2},
            {c + o, r + 1, 10}, {c - 1 + o, r + 1, 12}, {c, r + 2, 8},
            {c, r - 2, 1},      {c + o, r - 1, 3},      {c - 1 + o, r - 1, 5}};
  }
};

TEST_F(TerrainEditingTest, RaisingOnFlatGroundGivesTheNineCellsTheirCorners) {
  for (const IsoCellRef centre : {IsoCellRef{5, 10}, IsoCellRef{5, 11}}) {
    ResetEditorToStartupState();
    FillFlat(64, 0, 0);
    Map.CurrentTileset = 1;
    MouseOver(centre.column, centre.row);
    RaiseHill();

    auto expected = Grids.TerrainGrid;
    expected.fill(MapCell::Make(0, 64, 0, 0));
    for (const ExpectedCell& cell : Footprint(centre.column, centre.row)) {
      expected[static_cast<size_t>(cell.row * 64 + cell.column)] =
          MapCell::Make(cell.corners, 64, 0, 1);
    }
    EXPECT_TRUE(Grids.TerrainGrid == expected) << "centre row " << centre.row;

    // Holding the key further changes nothing.
    const auto tiles = Grids.TileGrid;
    RaiseHill();
    EXPECT_TRUE(Grids.TerrainGrid == expected);
    EXPECT_TRUE(Grids.TileGrid == tiles);

    // One level up the neighbours are partial: refused, but the altitude
    // range has taken the new level.
    Map.CurrentAltitude = 66;
    EXPECT_EQ(CanRaiseHill(centre.column, centre.row), 0u);
    RaiseHill();
    EXPECT_TRUE(Grids.TerrainGrid == expected);
    EXPECT_EQ(Map.MaxAltitude, 66u);
  }
}

TEST_F(TerrainEditingTest, RaisedHillComposesToTheRaisedLevel) {
  FillFlat(64, 0, 0);
  Map.CurrentTileset = 1;
  MouseOver(5, 10);
  RaiseHill();
  // Block 8 (upper yellow, lower brown). The upper squares of the centre's
  // box come from its own stamp, the lower ones from the upper rows of its
  // lower-left and lower-right neighbours (corners 12 and 10).
  const uint32_t upperRow[4] = {36, 37, 38, 39};
  const uint32_t lowerRow[4] = {48, 49, 50, 51};
  for (int32_t i = 0; i < 4; ++i) {
    EXPECT_EQ(ReadTile(20 + i, 10), TileWord::Make(upperRow[i], 66, false));
    EXPECT_EQ(ReadTile(20 + i, 11).TileAltitude(), 66u);
    EXPECT_EQ(ReadTile(20 + i, 11).TileSlot(), lowerRow[i]);
  }
}

TEST_F(TerrainEditingTest, LoweringTheCentreOfAHillRestoresFlatCorners) {
  FillFlat(64, 0, 0);
  Map.CurrentTileset = 1;
  MouseOver(5, 10);
  RaiseHill();
  ASSERT_EQ(CanLowerHill(5, 10), 1u);
  LowerHill();
  for (const ExpectedCell& cell : Footprint(5, 10)) {
    EXPECT_EQ(ReadCell(cell.column, cell.row), MapCell::Make(0, 64, 0, 1))
        << cell.column << "," << cell.row;
  }
  EXPECT_EQ(ReadCell(7, 10), MapCell::Make(0, 64, 0, 0));
}

TEST_F(TerrainEditingTest, RaiseTestOverOneFootprintCell) {
  // Centre (5, 10); the cell that varies is the last one tested, the
  // upper-left neighbour (4, 9). CurrentAltitude 64, CurrentTileset 1.
  struct Case {
    const char* what;
    uint32_t word;
    uint32_t want;
  };
  const Case cases[] = {
      {"above the edit", MapCell::Make(0, 66, 1, 1).word, 0},
      {"three below", MapCell::Make(15, 61, 1, 1).word, 0},
      {"fully raised, two below", MapCell::Make(15, 62, 0, 0).word, 1},
      {"fully raised, one below", MapCell::Make(15, 63, 0, 0).word, 1},
      {"partly raised, two below", MapCell::Make(7, 62, 1, 1).word, 0},
      {"corners with another upper set", MapCell::Make(4, 64, 1, 0).word, 0},
      {"corners with the current upper set", MapCell::Make(4, 64, 0, 1).word, 1},
      {"flat with another upper set", MapCell::Make(0, 64, 0, 0).word, 1},
      {"flat, reserved bits 4 to 7 set", MapCell::Make(0, 64, 0, 0).word | 0x10u, 0},
  };
  for (const Case& c : cases) {
    FillFlat(64, 0, 0);
    Map.CurrentTileset = 1;
    Grids.TerrainGrid[9 * 64 + 4] = MapCell{c.word};
    EXPECT_EQ(CanRaiseHill(5, 10), c.want) << c.what;
  }
}

TEST_F(TerrainEditingTest, LowerTestOverOneFootprintCell) {
  // Centre (5, 10), CurrentAltitude 64, CurrentTileset 1; the other cells
  // flat at 64 with the given lower set; the varied cell is the right
  // neighbour (6, 10).
  struct Case {
    const char* what;
    uint32_t othersLower;
    uint32_t word;
    uint32_t want;
  };
  const Case cases[] = {
      {"all at the altitude, one lower set", 1, MapCell::Make(0, 64, 1, 0).word, 1},
      {"two lower sets", 1, MapCell::Make(0, 64, 0, 0).word, 0},
      {"flat one level up, lower set current", 1, MapCell::Make(0, 66, 0, 0).word, 1},
      {"flat one level up, lower set not current", 0, MapCell::Make(0, 66, 0, 0).word, 0},
      {"flat one unit up", 1, MapCell::Make(0, 65, 0, 0).word, 1},
      {"raised corners one level up", 1, MapCell::Make(1, 66, 1, 1).word, 0},
      {"three up", 1, MapCell::Make(0, 67, 1, 1).word, 0},
      {"below the altitude", 1, MapCell::Make(0, 62, 1, 1).word, 0},
  };
  for (const Case& c : cases) {
    FillFlat(64, c.othersLower, 0);
    Map.CurrentTileset = 1;
    Grids.TerrainGrid[10 * 64 + 6] = MapCell{c.word};
    EXPECT_EQ(CanLowerHill(5, 10), c.want) << c.what;
  }
  // A plateau one level up: no cell at the altitude, so any tile set goes.
  FillFlat(66, 0, 0);
  EXPECT_EQ(CanLowerHill(5, 10), 1u);
}

TEST_F(TerrainEditingTest, ReBasingMovesTheTileSetsAndClearsTheReservedBits) {
  struct Case {
    bool raise;
    uint32_t cellAltitude, cellCorners, editAltitude;
    uint32_t wantAltitude;
  };
  const Case cases[] = {
      {true, 64, 15, 66, 66},  // a plateau at 66 (cells at 64, fully raised)
      {true, 64, 15, 65, 64},  // odd edit altitude: written with bit 0 clear
      {false, 66, 0, 64, 64},  // flat cells one level up become raised cells
  };
  for (const Case& c : cases) {
    ResetEditorToStartupState();
    // Lower set 1, upper set 0, reserved bits set as a file may have them.
    Grids.TerrainGrid.fill(
        MapCell{MapCell::Make(c.cellCorners, c.cellAltitude, 1, 0).word | 0x5A0000A0u});
    Map.CurrentAltitude = c.editAltitude;
    Map.CurrentTileset = c.raise ? 1 : 0;
    MouseOver(5, 10);
    if (c.raise) {
      RaiseHill();
    } else {
      LowerHill();
    }
    for (const ExpectedCell& cell : Footprint(5, 10)) {
      // Raising: the old upper set goes below; lowering: the old lower set
      // goes above; the current set takes the other place.
      const MapCell want = c.raise ? MapCell::Make(cell.corners, c.wantAltitude, 0, 1)
                                   : MapCell::Make(15u & ~cell.corners, c.wantAltitude, 0, 1);
      EXPECT_EQ(ReadCell(cell.column, cell.row), want)
          << (c.raise ? "raise " : "lower ") << c.editAltitude << " at " << cell.column << ","
          << cell.row;
    }
  }
}

TEST_F(TerrainEditingTest, EdgesOfTheMapAndThePick) {
  FillFlat(64, 0, 0);
  const auto flat = Grids.TerrainGrid;

  // The top-left view pixel picks (-1, -1): no raise, but the range widens.
  Map.CurrentAltitude = 70;
  Editor.ViewOrigin = {0, 0};
  InputLatch.MouseX = 10;
  InputLatch.MouseY = 5;
  RaiseHill();
  EXPECT_TRUE(Grids.TerrainGrid == flat);
  EXPECT_EQ(Map.MaxAltitude, 70u);

  // Lowering stops at column 0 and row 0, although the test passes on a
  // hill raised there (at row 0 it reads past the grid, as altitude 0).
  for (const uint32_t altitude : {64u, 0u}) {
    FillFlat(altitude, 0, 0);
    Map.CurrentAltitude = altitude;
    const IsoCellRef cell = altitude == 64 ? IsoCellRef{0, 10} : IsoCellRef{5, 0};
    MouseOver(cell.column, cell.row);
    RaiseHill();
    ASSERT_EQ(ReadCell(cell.column, cell.row).Corners(), 15u);
    ASSERT_EQ(CanLowerHill(cell.column, cell.row), 1u) << altitude;
    const auto raised = Grids.TerrainGrid;
    LowerHill();
    EXPECT_TRUE(Grids.TerrainGrid == raised) << altitude;
  }
  FillFlat(64, 0, 0);
  Map.CurrentAltitude = 64;

  // Raising at column 0 tests the cells that column -1 reaches (the end of
  // the neighbouring rows) but writes only inside the grid.
  MouseOver(0, 10);
  RaiseHill();
  EXPECT_EQ(ReadCell(0, 10).Corners(), 15u);
  EXPECT_EQ(ReadCell(63, 9), flat[9 * 64 + 63]);
  EXPECT_EQ(ReadCell(63, 8), flat[8 * 64 + 63]);
  EXPECT_EQ(ReadCell(63, 10), flat[10 * 64 + 63]);

  // IsoColumns x IsoRows bounds the writes too.
  Map.IsoRows = 11;
  MouseOver(10, 10);
  RaiseHill();
  EXPECT_EQ(ReadCell(10, 10).Corners(), 15u);
  EXPECT_EQ(ReadCell(10, 11), flat[11 * 64 + 10]);
}

TEST_F(TerrainEditingTest, EditsAtAGivenCellAreTheEditsUnderTheMouse) {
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
        WriteCell(MapCell::Make(0, 66, 1, 0), column, row);
      }
    }
    RecomputeAltitudeRange();
    ComposeTerrain();
  };
  for (const Case& c : cases) {
    const std::string what = std::string(c.raise ? "raise" : "lower") + " at " +
                             std::to_string(c.cell.column) + "," + std::to_string(c.cell.row) +
                             " altitude " + std::to_string(c.altitude);
    setUp();
    Map.CurrentAltitude = c.altitude;
    Map.CurrentTileset = c.tileset;
    const uint32_t allowed =
        c.raise ? CanRaiseHill(c.cell.column, c.cell.row) : CanLowerHill(c.cell.column, c.cell.row);
    if (c.cell.column == -1) {
      InputLatch.MouseX = 10;  // the top-left view pixel picks (-1, -1)
      InputLatch.MouseY = 5;
    } else {
      MouseOver(c.cell.column, c.cell.row);
    }
    ASSERT_EQ(PickIsoCell(InputLatch.MouseX, InputLatch.MouseY, Editor.ViewOrigin), c.cell);
    c.raise ? RaiseHill() : LowerHill();
    const auto cells = Grids.TerrainGrid;
    const auto tiles = Grids.TileGrid;
    const MapState map = Map;

    // The same edit with other settings in the records: only the arguments
    // count, and the records are not changed.
    setUp();
    Map.CurrentAltitude = 90;
    Map.CurrentTileset = 1 - c.tileset;
    const bool can = c.raise ? CanRaiseHillAt(c.cell, c.altitude, c.tileset)
                             : CanLowerHillAt(c.cell, c.altitude, c.tileset);
    EXPECT_EQ(can, allowed == 1) << what;
    const bool made = c.raise ? RaiseHillAt(c.cell, c.altitude, c.tileset)
                              : LowerHillAt(c.cell, c.altitude, c.tileset);
    // Refused at the picks of the top and left edges whatever the test says.
    const bool atEdge =
        c.raise ? c.cell.column == -1 || c.cell.row == -1 : c.cell.column <= 0 || c.cell.row <= 0;
    EXPECT_EQ(made, can && !atEdge) << what;
    if (made) ComposeTerrain();
    EXPECT_TRUE(Grids.TerrainGrid == cells) << what;
    EXPECT_TRUE(Grids.TileGrid == tiles) << what;
    EXPECT_EQ(Map.MinAltitude, map.MinAltitude) << what;
    EXPECT_EQ(Map.MaxAltitude, map.MaxAltitude) << what;
    EXPECT_EQ(Map.CurrentAltitude, 90u) << what;
    EXPECT_EQ(Map.CurrentTileset, 1 - c.tileset) << what;
  }
}

TEST_F(TerrainEditingTest, HillStepsActOnlyWhileArmed) {
  FillFlat(64, 0, 0);
  Map.CurrentAltitude = 70;
  MouseOver(5, 10);
  LowerHillStep();
  RaiseHillStep();
  EXPECT_EQ(Map.MaxAltitude, 64u);  // neither edit ran
  Map.CurrentAltitude = 64;
  Editor.RaiseHillArmed = 1;
  RaiseHillStep();
  EXPECT_EQ(ReadCell(5, 10).Corners(), 15u);
  Editor.RaiseHillArmed = 0;
  Editor.LowerHillArmed = 1;
  LowerHillStep();
  EXPECT_EQ(ReadCell(5, 10).Corners(), 0u);
}

TEST_F(TerrainEditingTest, PaintedSquareHoldsUntilTheNextComposition) {
  FillFlat(64, 0, 1);
  Map.MapWidth = 20;
  Editor.ViewOrigin = {10, 5};
  Editor.PaintValue = 0x80000001u;
  InputLatch.MouseX = 70;
  InputLatch.MouseY = 40;
  PaintSquare();
  EXPECT_EQ(ReadTile(12, 6).word, 0x80000001u);

  // At a given square with a given word; the mouse and PaintValue are not
  // read.
  PaintSquareAt({13, 7}, TileWord{5});
  EXPECT_EQ(ReadTile(13, 7).word, 5u);
  EXPECT_EQ(ReadTile(12, 6).word, 0x80000001u);

  const auto painted = Grids.TileGrid;
  InputLatch.MouseX = 320;  // square (20, 6): past the map's width
  PaintSquare();
  PaintSquareAt({20, 6}, TileWord{5});
  EXPECT_TRUE(Grids.TileGrid == painted);

  MouseOver(1, 20);
  RaiseHill();
  EXPECT_EQ(ReadTile(12, 6), TileWord::Make(78, 64, false));
}

}  // namespace
}  // namespace tesk
