#include <gtest/gtest.h>

#include <memory>

#include "core/map_data.h"

namespace tesk {
namespace {

class GridsTest : public ::testing::Test {
 protected:
  MapData map;
};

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
  map.grids.TerrainGrid[5 * 64 + 0] = MapCell{0xAAu};
  map.grids.TerrainGrid[4 * 64 + 63] = MapCell{0xBBu};
  map.grids.TerrainGrid[16383] = MapCell{0xCCu};
  EXPECT_EQ(ReadCell(map, 64, 4).word, 0xAAu);  // past the row: first cell below
  EXPECT_EQ(ReadCell(map, -1, 5).word, 0xBBu);  // before the row: last cell above
  EXPECT_EQ(ReadCell(map, 63, 255).word, 0xCCu);
  EXPECT_EQ(ReadCell(map, 0, -1).word, 0u);
  EXPECT_EQ(ReadCell(map, 0, 256).word, 0u);
  EXPECT_EQ(ReadCell(map, -1, 0).word, 0u);
}

TEST_F(GridsTest, WriteCellStaysInsideCellsInUse) {
  map.settings.IsoColumns = 10;
  map.settings.IsoRows = 3;
  WriteCell(map, MapCell{7}, 9, 2);
  EXPECT_EQ(ReadCell(map, 9, 2).word, 7u);
  for (auto [c, r] : {std::pair{10, 0}, {0, 3}, {-1, 1}, {0, -1}}) {
    WriteCell(map, MapCell{9}, c, r);
    EXPECT_EQ(ReadCell(map, c, r).word, 0u) << c << "," << r;
  }
  // A file may claim more columns than a row holds: no write leaves the grid.
  map.settings.IsoColumns = 511;
  map.settings.IsoRows = 511;
  WriteCell(map, MapCell{3}, 100, 0);
  WriteCell(map, MapCell{3}, 0, 300);
  EXPECT_EQ(ReadCell(map, 100, 0).word, 0u);
}

TEST_F(GridsTest, TileAccessorsBoundWritesByMapSizeAndReadsByArray) {
  map.settings.MapWidth = 20;
  map.settings.MapHeight = 10;
  map.grids.TileGrid[3 * 256 + 20] = TileWord{0x55u};
  WriteTile(map, TileWord{1}, 20, 3);  // one past the last column: dropped
  EXPECT_EQ(ReadTile(map, 20, 3).word, 0x55u);
  WriteTile(map, TileWord{1}, 19, 9);
  EXPECT_EQ(ReadTile(map, 19, 9).word, 1u);
  WriteTile(map, TileWord{1}, -1, 0);
  WriteTile(map, TileWord{1}, 0, 10);
  EXPECT_EQ(ReadTile(map, -1, 0).word, 0u);
  EXPECT_EQ(ReadTile(map, 256, 0).word, 0u);
  EXPECT_EQ(ReadTile(map, 0, 10).word, 0u);
  // A 9-bit size from a file never lets a write leave the array.
  map.settings.MapWidth = 511;
  WriteTile(map, TileWord{2}, 300, 0);
  EXPECT_EQ(ReadTile(map, 44, 1).word, 0u);
}

TEST_F(GridsTest, AltitudeRangeFollowsCellsInUse) {
  FillNewTerrain(map, 32);
  RecomputeAltitudeRange(map, 90);
  EXPECT_EQ(map.settings.MinAltitude, 32u);
  EXPECT_EQ(map.settings.MaxAltitude, 32u);
  EXPECT_EQ(ReadCell(map, 17, 200), MapCell::Make(0, 32, 0, 1));

  map.grids.TerrainGrid[100] = MapCell::Make(0, 10, 0, 0);
  map.grids.TerrainGrid[16383] = MapCell::Make(0, 200, 0, 0);
  RecomputeAltitudeRange(map, 90);
  EXPECT_EQ(map.settings.MinAltitude, 10u);
  EXPECT_EQ(map.settings.MaxAltitude, 200u);
  map.settings.IsoRows = 2;  // only the first 128 cells are in use
  RecomputeAltitudeRange(map, 90);
  EXPECT_EQ(map.settings.MaxAltitude, 32u);
  // With no cell in use the range is the altitude given for an empty map,
  // bit 0 cleared.
  map.settings.IsoRows = 0;
  RecomputeAltitudeRange(map, 91);
  EXPECT_EQ(map.settings.MinAltitude, 90u);
  EXPECT_EQ(map.settings.MaxAltitude, 90u);
}

TEST_F(GridsTest, FillNewTerrainUsesLowByteOfAltitude) {
  FillNewTerrain(map, 300);
  EXPECT_EQ(ReadCell(map, 0, 0).Altitude(), 44u);
  EXPECT_EQ(map.settings.MinAltitude, 300u);  // the whole value, until recomputed
  RecomputeAltitudeRange(map, 300);
  EXPECT_EQ(map.settings.MinAltitude, 44u);
}

TEST_F(GridsTest, WidenAltitudeRangeTakesTheEvenAltitudeWritten) {
  struct Case {
    uint32_t altitude, min, max, wantMin, wantMax;
  };
  for (const Case& c :
       {Case{40, 64, 70, 40, 70}, Case{66, 64, 70, 64, 70}, Case{80, 64, 70, 64, 80},
        Case{81, 64, 70, 64, 80}, Case{63, 64, 70, 62, 70}}) {
    map.settings.MinAltitude = c.min;
    map.settings.MaxAltitude = c.max;
    WidenAltitudeRange(map, c.altitude);
    EXPECT_EQ(map.settings.MinAltitude, c.wantMin) << c.altitude;
    EXPECT_EQ(map.settings.MaxAltitude, c.wantMax) << c.altitude;
  }
}

// Copies of a map are equal; the first differing part, in the order
// settings, cells, tiles, doads, resources, starts, is named with its entry.
TEST(MapDataTest, FirstDifferenceNamesTheFirstDifferingPart) {
  const auto a = std::make_unique<MapData>();
  a->grids.TerrainGrid[130] = MapCell{0x2800};
  const auto b = std::make_unique<MapData>(*a);
  EXPECT_TRUE(*a == *b);
  EXPECT_EQ(FirstDifference(*a, *b), std::nullopt);

  b->grids.TerrainGrid[130] = MapCell{0x2801};
  b->doads.LastIndex = 0;
  EXPECT_FALSE(*a == *b);
  EXPECT_EQ(FirstDifference(*a, *b), "TerrainGrid[130]: 0x00002800 / 0x00002801");
  b->settings.MaxAltitude = 66;
  EXPECT_EQ(FirstDifference(*a, *b), "MaxAltitude[0]: 0x00000040 / 0x00000042");

  *b = *a;
  b->doads.LastIndex = 0;
  EXPECT_EQ(FirstDifference(*a, *b), "doads.LastIndex[0]: 0xffffffff / 0x00000000");
  *b = *a;
  b->resources.records[5].drawWidth = 64;  // a field the text does not show
  const auto resources = FirstDifference(*a, *b);
  ASSERT_TRUE(resources);
  EXPECT_EQ(resources->rfind("resources[5]: ", 0), 0u) << *resources;
  *b = *a;
  b->starts.PlayerStartTable[3].x = 80;
  EXPECT_EQ(FirstDifference(*a, *b), "starts[3]: 0xffffffff / 0x00000050");
}

}  // namespace
}  // namespace tesk
