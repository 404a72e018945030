/*
 * Checks the packed cell and tile words, the bounds of the grid accessors, the altitude range kept
 * in Map, and the arithmetic on new map entries. The grid tests work on the global Grids and Map.
 * They often plant a value straight in an array, so that an accessor's result is judged without
 * relying on its counterpart.
 */
#include "core/grids.h"

#include <gtest/gtest.h>

#include "document/new_map.h"
#include "support/editor_fixture.h"

namespace tesk {
namespace {

using GridsTest = EditorStateTest;

TEST_F(GridsTest, WordFieldsUseTheirBits) {
  // From the low byte up: corners 5, altitude 0x42, then the tile set byte 0x10, whose 1 is the
  // upper set.
  const MapCell cell{0x00'10'42'05u};
  EXPECT_EQ(cell.Corners(), 5u);
  EXPECT_EQ(cell.Altitude(), 0x42u);
  EXPECT_EQ(cell.LowerTileset(), 0u);
  EXPECT_EQ(cell.UpperTileset(), 1u);
  EXPECT_EQ(cell.TilesetByte(), 0x10u);
  EXPECT_EQ(MapCell::Make(5, 0x42, 0, 1), cell);

  // The slot is in the low end, the altitude 0x41 in the third byte, and the top bit is the
  // blocked flag.
  const TileWord tile{0x80'41'00'4Eu};
  EXPECT_EQ(tile.TileSlot(), 0x4Eu);
  EXPECT_EQ(tile.TileAltitude(), 0x41u);
  EXPECT_TRUE(tile.Blocked());
  EXPECT_EQ(tile.WithBlocked(false).word, 0x00'41'00'4Eu);
}

TEST_F(GridsTest, ReadCellUsesSignedLinearIndex) {
  // The index is row * 64 + column and only the index is bounded. Column 64 of row 4 is 320, the
  // start of row 5, and column -1 of row 5 is 319. An index below 0 or from 16384 on reads as
  // zero.
  Grids.TerrainGrid[5 * 64 + 0] = MapCell{0xAAu};
  Grids.TerrainGrid[4 * 64 + 63] = MapCell{0xBBu};
  Grids.TerrainGrid[16383] = MapCell{0xCCu};
  EXPECT_EQ(ReadCell(64, 4).word, 0xAAu);  // past the row: first cell below
  EXPECT_EQ(ReadCell(-1, 5).word, 0xBBu);  // before the row: last cell above
  EXPECT_EQ(ReadCell(63, 255).word, 0xCCu);
  EXPECT_EQ(ReadCell(0, -1).word, 0u);
  EXPECT_EQ(ReadCell(0, 256).word, 0u);
  EXPECT_EQ(ReadCell(-1, 0).word, 0u);
}

TEST_F(GridsTest, WriteCellStaysInsideCellsInUse) {
  Map.IsoColumns = 10;
  Map.IsoRows = 3;
  WriteCell(MapCell{7}, 9, 2);
  EXPECT_EQ(ReadCell(9, 2).word, 7u);
  // Each pair misses one limit by a single step.
  for (auto [c, r] : {std::pair{10, 0}, {0, 3}, {-1, 1}, {0, -1}}) {
    WriteCell(MapCell{9}, c, r);
    EXPECT_EQ(ReadCell(c, r).word, 0u) << c << "," << r;
  }
  // A file may claim more columns than a row holds: no write leaves the grid.
  Map.IsoColumns = 511;
  Map.IsoRows = 511;
  // Both cells lie within the claimed 511 x 511, so the size check alone would let them through.
  // Index 100 would land in row 1, and row 300 starts at 19200, past the 16384 cells.
  WriteCell(MapCell{3}, 100, 0);
  WriteCell(MapCell{3}, 0, 300);
  EXPECT_EQ(ReadCell(100, 0).word, 0u);
}

TEST_F(GridsTest, TileAccessorsBoundWritesByMapSizeAndReadsByArray) {
  Map.MapWidth = 20;
  Map.MapHeight = 10;
  // Planted directly, because column 20 is outside the map: the dropped write must leave it and
  // the read must still see it.
  Grids.TileGrid[3 * 256 + 20] = TileWord{0x55u};
  WriteTile(TileWord{1}, 20, 3);  // one past the last column: dropped
  EXPECT_EQ(ReadTile(20, 3).word, 0x55u);
  WriteTile(TileWord{1}, 19, 9);
  EXPECT_EQ(ReadTile(19, 9).word, 1u);
  WriteTile(TileWord{1}, -1, 0);
  WriteTile(TileWord{1}, 0, 10);
  EXPECT_EQ(ReadTile(-1, 0).word, 0u);
  EXPECT_EQ(ReadTile(256, 0).word, 0u);
  EXPECT_EQ(ReadTile(0, 10).word, 0u);
  // A 9-bit size from a file never lets a write leave the array.
  Map.MapWidth = 511;
  // Unchecked, index 300 would be column 44 of the next row, as a row holds 256 tiles.
  WriteTile(TileWord{2}, 300, 0);
  EXPECT_EQ(ReadTile(44, 1).word, 0u);
}

TEST_F(GridsTest, AltitudeRangeFollowsCellsInUse) {
  Map.CurrentAltitude = 32;
  FillNewTerrain();
  RecomputeAltitudeRange();
  EXPECT_EQ(Map.MinAltitude, 32u);
  EXPECT_EQ(Map.MaxAltitude, 32u);
  EXPECT_EQ(ReadCell(17, 200), MapCell::Make(0, 32, 0, 1));

  Grids.TerrainGrid[100] = MapCell::Make(0, 10, 0, 0);
  Grids.TerrainGrid[16383] = MapCell::Make(0, 200, 0, 0);
  RecomputeAltitudeRange();
  EXPECT_EQ(Map.MinAltitude, 10u);
  EXPECT_EQ(Map.MaxAltitude, 200u);
  Map.IsoRows = 2;  // only the first 128 cells are in use
  RecomputeAltitudeRange();
  EXPECT_EQ(Map.MaxAltitude, 32u);
}

TEST_F(GridsTest, FillNewTerrainUsesLowByteOfAltitude) {
  Map.CurrentAltitude = 300;
  FillNewTerrain();
  // 300 - 256 = 44.
  EXPECT_EQ(ReadCell(0, 0).Altitude(), 44u);
  EXPECT_EQ(Map.MinAltitude, 300u);  // the whole value, until recomputed
  RecomputeAltitudeRange();
  EXPECT_EQ(Map.MinAltitude, 44u);
}

TEST_F(GridsTest, WidenAltitudeRangeTakesTheEvenAltitudeWritten) {
  struct Case {
    uint32_t altitude, min, max, wantMin, wantMax;
  };
  // Odd altitudes lose their lowest bit first: 81 widens the range to 80 and 63 to 62. An altitude
  // inside the range, such as 66, changes nothing.
  for (const Case& c :
       {Case{40, 64, 70, 40, 70}, Case{66, 64, 70, 64, 70}, Case{80, 64, 70, 64, 80},
        Case{81, 64, 70, 64, 80}, Case{63, 64, 70, 62, 70}}) {
    Map.MinAltitude = c.min;
    Map.MaxAltitude = c.max;
    WidenAltitudeRange(c.altitude);
    EXPECT_EQ(Map.MinAltitude, c.wantMin) << c.altitude;
    EXPECT_EQ(Map.MaxAltitude, c.wantMax) << c.altitude;
  }
}

TEST(NewMapArithmetic, SidesAndAltitudeFromEntries) {
  // The side is the entry less 2, kept to 8 bits: 0 wraps to 254, and 300 gives 298 - 256 = 42.
  for (auto [entered, side] :
       {std::pair{64u, 62u}, {128u, 126u}, {192u, 190u}, {256u, 254u}, {0u, 254u}, {300u, 42u}}) {
    EXPECT_EQ(NewMapSideFromEntry(entered), side) << entered;
  }
  // The altitude is kept to its low byte and made even.
  EXPECT_EQ(NewMapAltitudeFromEntry(33), 32u);
  EXPECT_EQ(NewMapAltitudeFromEntry(300), 44u);
}

}  // namespace
}  // namespace tesk
