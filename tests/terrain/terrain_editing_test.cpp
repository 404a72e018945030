#include "terrain/terrain_editing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/map_data.h"
#include "terrain/composition.h"
#include "terrain/painted_squares.h"

namespace tesk {
namespace {

class TerrainEditingTest : public ::testing::Test {
 protected:
  // A flat map of 64 x 256 cells at the given altitude and tile sets.
  void FillFlat(uint32_t altitude, uint32_t lower, uint32_t upper) {
    map.grids.TerrainGrid.fill(MapCell::Make(0, altitude, lower, upper));
    RecomputeAltitudeRange(map, altitude);
    ComposeTerrain(map);
  }
  // The hill edits at a cell, composed when made.
  bool Raise(IsoCellRef cell, uint32_t altitude, uint32_t tileset) {
    const bool made = RaiseHillAt(map, cell, altitude, tileset);
    if (made) ComposeTerrain(map);
    return made;
  }
  // A raise as the editor makes it: painted squares whose composed word
  // it changes are painted no more.
  void EditHill(IsoCellRef cell, uint32_t altitude, uint32_t tileset) {
    const ComposedUnderPaint before = ComposedUnderPaintOf(map);
    if (RaiseHillAt(map, cell, altitude, tileset)) ComposeAfterCellEdit(map, before);
  }
  bool Lower(IsoCellRef cell, uint32_t altitude, uint32_t tileset) {
    const bool made = LowerHillAt(map, cell, altitude, tileset);
    if (made) ComposeTerrain(map);
    return made;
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

  MapData map;
};

TEST_F(TerrainEditingTest, RaisingOnFlatGroundGivesTheNineCellsTheirCorners) {
  for (const IsoCellRef centre : {IsoCellRef{5, 10}, IsoCellRef{5, 11}}) {
    map = MapData{};
    FillFlat(64, 0, 0);
    Raise(centre, 64, 1);

    auto expected = map.grids.TerrainGrid;
    expected.fill(MapCell::Make(0, 64, 0, 0));
    for (const ExpectedCell& cell : Footprint(centre.column, centre.row)) {
      expected[static_cast<size_t>(cell.row * 64 + cell.column)] =
          MapCell::Make(cell.corners, 64, 0, 1);
    }
    EXPECT_TRUE(map.grids.TerrainGrid == expected) << "centre row " << centre.row;

    // The same edit again changes nothing.
    const auto tiles = map.grids.TileGrid;
    Raise(centre, 64, 1);
    EXPECT_TRUE(map.grids.TerrainGrid == expected);
    EXPECT_TRUE(map.grids.TileGrid == tiles);

    // One level up the neighbours are partial: refused, but the altitude
    // range has taken the new level.
    EXPECT_FALSE(CanRaiseHillAt(map, centre, 66, 1));
    Raise(centre, 66, 1);
    EXPECT_TRUE(map.grids.TerrainGrid == expected);
    EXPECT_EQ(map.settings.MaxAltitude, 66u);
  }
}

TEST_F(TerrainEditingTest, RaisedHillComposesToTheRaisedLevel) {
  FillFlat(64, 0, 0);
  Raise({5, 10}, 64, 1);
  // Block 8 (upper yellow, lower brown). The upper squares of the centre's
  // box come from its own stamp, the lower ones from the upper rows of its
  // lower-left and lower-right neighbours (corners 12 and 10).
  const uint32_t upperRow[4] = {36, 37, 38, 39};
  const uint32_t lowerRow[4] = {48, 49, 50, 51};
  for (int32_t i = 0; i < 4; ++i) {
    EXPECT_EQ(ReadTile(map, 20 + i, 10), TileWord::Make(upperRow[i], 66, false));
    EXPECT_EQ(ReadTile(map, 20 + i, 11).TileAltitude(), 66u);
    EXPECT_EQ(ReadTile(map, 20 + i, 11).TileSlot(), lowerRow[i]);
  }
}

TEST_F(TerrainEditingTest, LoweringTheCentreOfAHillRestoresFlatCorners) {
  FillFlat(64, 0, 0);
  Raise({5, 10}, 64, 1);
  ASSERT_TRUE(CanLowerHillAt(map, {5, 10}, 64, 1));
  Lower({5, 10}, 64, 1);
  for (const ExpectedCell& cell : Footprint(5, 10)) {
    EXPECT_EQ(ReadCell(map, cell.column, cell.row), MapCell::Make(0, 64, 0, 1))
        << cell.column << "," << cell.row;
  }
  EXPECT_EQ(ReadCell(map, 7, 10), MapCell::Make(0, 64, 0, 0));
}

TEST_F(TerrainEditingTest, RaiseTestOverOneFootprintCell) {
  // Centre (5, 10); the cell that varies is the last one tested, the
  // upper-left neighbour (4, 9). Altitude 64, tile set 1.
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
    map.grids.TerrainGrid[9 * 64 + 4] = MapCell{c.word};
    EXPECT_EQ(CanRaiseHillAt(map, {5, 10}, 64, 1), c.want == 1) << c.what;
  }
}

TEST_F(TerrainEditingTest, LowerTestOverOneFootprintCell) {
  // Centre (5, 10), altitude 64, tile set 1; the other cells flat at 64
  // with the given lower set; the varied cell is the right neighbour
  // (6, 10).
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
    map.grids.TerrainGrid[10 * 64 + 6] = MapCell{c.word};
    EXPECT_EQ(CanLowerHillAt(map, {5, 10}, 64, 1), c.want == 1) << c.what;
  }
  // A plateau one level up: no cell at the altitude, so any tile set goes.
  FillFlat(66, 0, 0);
  EXPECT_TRUE(CanLowerHillAt(map, {5, 10}, 64, 1));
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
    map = MapData{};
    // Lower set 1, upper set 0, reserved bits set as a file may have them.
    map.grids.TerrainGrid.fill(
        MapCell{MapCell::Make(c.cellCorners, c.cellAltitude, 1, 0).word | 0x5A0000A0u});
    if (c.raise) {
      Raise({5, 10}, c.editAltitude, 1);
    } else {
      Lower({5, 10}, c.editAltitude, 0);
    }
    for (const ExpectedCell& cell : Footprint(5, 10)) {
      // Raising: the old upper set goes below; lowering: the old lower set
      // goes above; the edit's set takes the other place.
      const MapCell want = c.raise ? MapCell::Make(cell.corners, c.wantAltitude, 0, 1)
                                   : MapCell::Make(15u & ~cell.corners, c.wantAltitude, 0, 1);
      EXPECT_EQ(ReadCell(map, cell.column, cell.row), want)
          << (c.raise ? "raise " : "lower ") << c.editAltitude << " at " << cell.column << ","
          << cell.row;
    }
  }
}

TEST_F(TerrainEditingTest, EdgesOfTheMap) {
  FillFlat(64, 0, 0);
  const auto flat = map.grids.TerrainGrid;

  // At (-1, -1), the pick of the top-left view pixel: no raise, but the
  // range widens.
  Raise({-1, -1}, 70, 1);
  EXPECT_TRUE(map.grids.TerrainGrid == flat);
  EXPECT_EQ(map.settings.MaxAltitude, 70u);

  // Lowering stops at column 0 and row 0, although the test passes on a
  // hill raised there (at row 0 it reads past the grid, as altitude 0).
  for (const uint32_t altitude : {64u, 0u}) {
    FillFlat(altitude, 0, 0);
    const IsoCellRef cell = altitude == 64 ? IsoCellRef{0, 10} : IsoCellRef{5, 0};
    Raise(cell, altitude, 1);
    ASSERT_EQ(ReadCell(map, cell.column, cell.row).Corners(), 15u);
    ASSERT_TRUE(CanLowerHillAt(map, cell, altitude, 1)) << altitude;
    const auto raised = map.grids.TerrainGrid;
    Lower(cell, altitude, 1);
    EXPECT_TRUE(map.grids.TerrainGrid == raised) << altitude;
  }
  FillFlat(64, 0, 0);

  // Raising at column 0 tests the cells that column -1 reaches (the end of
  // the neighbouring rows) but writes only inside the grid.
  Raise({0, 10}, 64, 1);
  EXPECT_EQ(ReadCell(map, 0, 10).Corners(), 15u);
  EXPECT_EQ(ReadCell(map, 63, 9), flat[9 * 64 + 63]);
  EXPECT_EQ(ReadCell(map, 63, 8), flat[8 * 64 + 63]);
  EXPECT_EQ(ReadCell(map, 63, 10), flat[10 * 64 + 63]);

  // IsoColumns x IsoRows bounds the writes too.
  map.settings.IsoRows = 11;
  Raise({10, 10}, 64, 1);
  EXPECT_EQ(ReadCell(map, 10, 10).Corners(), 15u);
  EXPECT_EQ(ReadCell(map, 10, 11), flat[11 * 64 + 10]);
}

// Painted squares keep their words through compositions and hill edits
// that leave their composed words alone; an edit that changes a square's
// composed word gives it that word, and the square is painted no more.
TEST_F(TerrainEditingTest, PaintedSquareHoldsUntilAHillEditChangesItsComposedWord) {
  FillFlat(64, 0, 1);
  map.settings.MapWidth = 20;
  const TileWord flat = ReadTile(map, 12, 6);
  PaintSquareAt(map, {12, 6}, TileWord{0x80000001u});
  PaintSquareAt(map, {17, 14}, TileWord{5});
  EXPECT_EQ(ReadTile(map, 17, 14).word, 5u);
  EXPECT_EQ(ReadTile(map, 12, 6).word, 0x80000001u);
  EXPECT_TRUE(map.painted.Has(12, 6) && map.painted.Has(17, 14));

  const auto painted = map.grids.TileGrid;
  PaintSquareAt(map, {20, 6}, TileWord{5});  // past the map's width
  EXPECT_TRUE(map.grids.TileGrid == painted);
  EXPECT_FALSE(map.painted.Has(20, 6));

  ComposeTerrain(map);
  EXPECT_TRUE(map.grids.TileGrid == painted);
  EditHill({1, 20}, 64, 1);  // far from both squares
  EXPECT_EQ(ReadTile(map, 12, 6).word, 0x80000001u);
  EXPECT_EQ(ReadTile(map, 17, 14).word, 5u);

  EditHill({3, 6}, 64, 1);  // over square (12, 6)
  EXPECT_NE(ReadTile(map, 12, 6), flat);
  EXPECT_NE(ReadTile(map, 12, 6).word, 0x80000001u);
  EXPECT_FALSE(map.painted.Has(12, 6));
  EXPECT_EQ(ReadTile(map, 17, 14).word, 5u);
  EXPECT_TRUE(map.painted.Has(17, 14));
}

}  // namespace
}  // namespace tesk
