#include "terrain/composition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "core/map_data.h"
#include "objects/doads.h"

namespace tesk {
namespace {

class CompositionTest : public ::testing::Test {
 protected:
  MapData map;
};

// The level-by-level walk exactly as it reads: every level from MinAltitude
// in steps of 2, the flat cells first, each pass over all cells row by row.
void ComposeLevelByLevel(MapData& map) {
  uint32_t blockBase = 0;
  uint32_t level = map.settings.MinAltitude;
  do {
    for (int pass = 0; pass < 2; ++pass) {
      for (int32_t row = 0; row < 256; ++row) {
        for (int32_t column = 0; column < 64; ++column) {
          const MapCell cell = ReadCell(map, column, row);
          const bool flat = cell.Corners() == 0;
          if (cell.Altitude() == level && flat == (pass == 0)) {
            StampCell(map, column, row, cell, blockBase);
          }
        }
      }
    }
    level += 2;
  } while (level <= map.settings.MaxAltitude);
  ReapplyDoadFootprints(map);
}

TEST_F(CompositionTest, FlatNewMapRepeatsTheFlatStampPattern) {
  FillNewTerrain(map, 64);  // lower brown, upper yellow: block 8
  RecomputeAltitudeRange(map, 64);
  ComposeTerrain(map);
  const uint32_t even[4] = {78, 79, 68, 69};
  for (int32_t ty = 0; ty < 256; ++ty) {
    for (int32_t tx = 0; tx < 256; ++tx) {
      uint32_t want;
      if (ty % 2 == 0) {
        want = even[tx % 4];
      } else {
        want = tx < 2 ? 18u + static_cast<uint32_t>(tx) : even[(tx - 2) % 4];
      }
      const TileWord tile = ReadTile(map, tx, ty);
      ASSERT_EQ(tile, TileWord::Make(want, 64, false)) << "square " << tx << "," << ty;
    }
  }
}

TEST_F(CompositionTest, StampOfAFullyRaisedCell) {
  uint32_t blockBase = 0;
  StampCell(map, 5, 10, MapCell::Make(15, 64, 0, 1), blockBase);
  EXPECT_EQ(blockBase, 8u);
  for (int32_t i = 0; i < 4; ++i) {
    EXPECT_EQ(ReadTile(map, 20 + i, 10), TileWord::Make(36u + i, 66, false));
    EXPECT_EQ(ReadTile(map, 20 + i, 11), TileWord::Make(48u + i, 66, false));
  }
  EXPECT_EQ(ReadTile(map, 19, 10), TileWord{});
  EXPECT_EQ(ReadTile(map, 24, 10), TileWord{});

  // An odd row is shifted by half a box.
  StampCell(map, 5, 11, MapCell::Make(15, 64, 0, 1), blockBase);
  for (int32_t i = 0; i < 4; ++i) {
    EXPECT_EQ(ReadTile(map, 22 + i, 11).TileSlot(), 36u + i);
    EXPECT_EQ(ReadTile(map, 22 + i, 12).TileSlot(), 48u + i);
  }
  EXPECT_EQ(ReadTile(map, 26, 12), TileWord{});
}

// What the tiles of the main picture show, row by row (12 tiles a row):
// altitude offset, and whether the tile is blocked. '-' marks a tile no stamp
// may use. The artwork is drawn to this map, so the stamps must agree.
constexpr const char* kMainPicture[6] = {
    "0.0.----0#1#1#0#----0.0.", "----0#1#2#2.2.2#1#0#----", "0.1#1#2.2.2.2.2.2.1#1#0.",
    "0.1#1#1#2.2.2.2.1#1#1#0.", "----0.1#1#1#1#1#1#0.----", "0.0.----0.0#0#0.----0.0.",
};

TEST_F(CompositionTest, StampsAgreeWithTheMainPictureOfATileSet) {
  for (uint32_t corners = 0; corners < 16; ++corners) {
    const CornerStamp& stamp = CornerStampTable(corners);
    ASSERT_EQ(stamp.present, corners != 6 && corners != 9) << corners;
    if (!stamp.present) continue;
    for (size_t i = 0; i < 8; ++i) {
      const uint32_t offset = stamp.tileOffset[i];
      ASSERT_LT(offset, 104u);
      // Tiles 72 and above come from the two lists, which have no map here;
      // 26, 27, 32 and 33 are read by two stamps that disagree.
      if (offset >= 72 || offset == 26 || offset == 27 || offset == 32 || offset == 33) continue;
      const std::string row = kMainPicture[offset / 12];
      const char altitude = row[2 * (offset % 12)];
      const char walk = row[2 * (offset % 12) + 1];
      SCOPED_TRACE("corners " + std::to_string(corners) + " square " + std::to_string(i));
      ASSERT_NE(altitude, '-') << "offset " << offset << " is no stamp's tile";
      EXPECT_EQ(stamp.altitudeOffset[i], static_cast<uint32_t>(altitude - '0'));
      EXPECT_EQ(stamp.blockedFlag[i], walk == '#' ? 1u : 0u);
    }
  }
}

TEST_F(CompositionTest, SaddlesWriteNothingAndUnknownTilesetsKeepTheBlockBase) {
  const TileWord old = TileWord::Make(999, 7, true);
  map.grids.TileGrid.fill(old);
  uint32_t blockBase = 0;
  StampCell(map, 2, 2, MapCell::Make(6, 64, 1, 1), blockBase);
  StampCell(map, 2, 4, MapCell::Make(9, 64, 1, 1), blockBase);
  EXPECT_EQ(blockBase, 0u);
  for (int32_t ty = 0; ty < 8; ++ty) {
    for (int32_t tx = 0; tx < 16; ++tx) EXPECT_EQ(ReadTile(map, tx, ty), old);
  }

  struct Case {
    uint32_t lower, upper, before, after;
  };
  const Case cases[] = {
      {0, 0, 1, 280}, {1, 0, 1, 416},   {0, 1, 1, 8},
      {1, 1, 1, 144}, {2, 0, 144, 144},  // byte 0x02: unknown
      {0, 2, 8, 8},                      // byte 0x20
      {15, 15, 0, 0},                    // byte 0xFF, before any known one
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TilesetBlockBase((c.upper << 4) | c.lower, c.before), c.after)
        << c.upper << "/" << c.lower;
  }
  // A cell with an unknown byte draws from the block of the cell before it.
  blockBase = 0;
  StampCell(map, 0, 0, MapCell::Make(0, 64, 1, 1), blockBase);
  StampCell(map, 1, 0, MapCell::Make(0, 64, 3, 3), blockBase);
  EXPECT_EQ(ReadTile(map, 4, 0).TileSlot(), 144u + 70u);
}

TEST_F(CompositionTest, LevelsAndPassesDecideWhichStampWins) {
  // Cell (0, 0) lies under cell (0, 1)'s box on squares (2, 1) and (3, 1).
  // On one level the raised cell covers the flat one whatever the rows; a
  // higher level covers a lower one; an odd step from MinAltitude is skipped.
  struct Case {
    MapCell upperRow, lowerRow;
    uint32_t minAltitude, maxAltitude;
    uint32_t wantSlot;  // at square (2, 1)
  };
  const MapCell flat64 = MapCell::Make(0, 64, 1, 1);
  const MapCell raised64 = MapCell::Make(15, 64, 1, 1);
  const Case cases[] = {
      {flat64, flat64, 64, 64, 144 + 70},    // same pass: the lower row wins
      {raised64, flat64, 64, 64, 144 + 42},  // raised, lower half of its box
      {MapCell::Make(0, 66, 1, 1), flat64, 64, 66, 144 + 0},
      {MapCell::Make(0, 65, 1, 1), flat64, 64, 66, 144 + 70},  // 65 is never composed
      {MapCell::Make(0, 68, 1, 1), flat64, 64, 66, 144 + 70},  // above MaxAltitude
      {flat64, MapCell::Make(0, 62, 1, 1), 64, 64, 144 + 0},   // below MinAltitude
  };
  for (const Case& c : cases) {
    map.grids.TerrainGrid.fill(MapCell{});
    map.grids.TileGrid.fill(TileWord{});
    WriteCell(map, c.upperRow, 0, 0);
    WriteCell(map, c.lowerRow, 0, 1);
    map.settings.MinAltitude = c.minAltitude;
    map.settings.MaxAltitude = c.maxAltitude;
    ComposeTerrain(map);
    EXPECT_EQ(ReadTile(map, 2, 1).TileSlot(), c.wantSlot)
        << c.upperRow.word << " over " << c.lowerRow.word;
  }
}

TEST_F(CompositionTest, NarrowMapComposesOnlyItsColumnsAndReappliesFootprints) {
  map.settings.MapWidth = 126;
  map.settings.MapHeight = 126;
  const TileWord old = TileWord::Make(5, 0, false);
  map.grids.TileGrid.fill(old);
  FillNewTerrain(map, 64);
  PlaceDoad(map, 3, 32 * 10, 32 * 10);  // a ramp: its footprint sets and clears blocked
  ComposeTerrain(map);
  EXPECT_NE(ReadTile(map, 125, 0), old);
  EXPECT_EQ(ReadTile(map, 126, 0), old);
  EXPECT_EQ(ReadTile(map, 0, 126), old);
  EXPECT_TRUE(ReadTile(map, 10, 12).Blocked());  // the ramp's rock
  EXPECT_FALSE(ReadTile(map, 11, 12).Blocked());
}

// The composition sorts the stamps instead of walking every level; it must
// write exactly what the walk writes, on any terrain.
TEST_F(CompositionTest, SameTilesAsTheLevelByLevelWalkOnRandomMaps) {
  std::mt19937 random(20240611);
  const uint32_t tilesetBytes[] = {0x00, 0x01, 0x10, 0x11, 0x11, 0x10, 0x23, 0xF0};
  for (int trial = 0; trial < 40; ++trial) {
    map = MapData{};
    const uint32_t low = random() % 200;
    const uint32_t spread = trial % 4 == 0 ? 255 : random() % 24;
    for (MapCell& cell : map.grids.TerrainGrid) {
      const uint32_t altitude = std::min<uint32_t>(low + random() % (spread + 1), 255);
      const uint32_t byte = tilesetBytes[random() % 8];
      cell = MapCell::Make(random() % 3 == 0 ? 0 : random() % 16, altitude, byte & 0xF, byte >> 4);
      if (random() % 50 == 0) cell.word |= 0xAB0000F0u;  // reserved bits from a file
    }
    map.settings.MapWidth = 200 + random() % 57;
    map.settings.MapHeight = 200 + random() % 57;
    RecomputeAltitudeRange(map, 64);
    if (trial % 3 == 1) map.settings.MinAltitude += 1;  // odd steps: some cells never composed
    if (trial % 5 == 2)
      map.settings.MaxAltitude = map.settings.MinAltitude / 2;  // below: one level only
    for (int i = 0; i < 5; ++i) {
      PlaceDoad(map, 3 + random() % 2, static_cast<int32_t>(random() % 8192),
                static_cast<int32_t>(random() % 8192));
    }
    for (TileWord& tile : map.grids.TileGrid) tile.word = random();
    const auto garbage = map.grids.TileGrid;

    ComposeLevelByLevel(map);
    const auto expected = map.grids.TileGrid;
    map.grids.TileGrid = garbage;
    ComposeTerrain(map);
    ASSERT_TRUE(map.grids.TileGrid == expected) << "trial " << trial;
  }
}

}  // namespace
}  // namespace tesk
