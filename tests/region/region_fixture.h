#pragma once
// A map to copy regions from: flat ground with hills, painted squares, doads
// of every kind, resource fields and starts placed inside a block, and the
// comparisons the region tests make.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

#include "core/map_data.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "region/region.h"
#include "terrain/composition.h"
#include "terrain/terrain_editing.h"

namespace tesk {

class RegionTest : public ::testing::Test {
 protected:
  // A flat map of the size at altitude 64 (lower tile set 0, upper 1).
  void FlatMap(uint32_t width, uint32_t height) {
    map.settings.MapWidth = width;
    map.settings.MapHeight = height;
    FillNewTerrain(map, 64);
    ComposeTerrain(map);
    ResetDoadList(map);
    ResetResourceList(map);
    ResetPlayerStarts(map);
  }

  // Fills the block's inside with content, keeping its outer two rows and
  // column of cells flat: a plateau with a second level, painted squares, a
  // doad of each kind, two fields and a start. The block must be at least 12
  // columns by 18 rows.
  void FillBlock(const CellBlock& block) {
    const IsoCellRef hill = BlockCell(block, 3, 6);
    for (const HillFootprintCell& part : HillFootprint(hill.column, hill.row)) {
      ASSERT_TRUE(RaiseHillAt(map, part.cell, 64, 1));
    }
    ASSERT_TRUE(RaiseHillAt(map, hill, 66, 0));
    ComposeTerrain(map);
    const SquareSpot origin = BlockOrigin(block);
    const auto at = [&](int32_t x, int32_t y) {
      return SquareSpot{origin.column + x, origin.row + y};
    };
    WriteTile(map, TileWord::Make(5, 64, false), at(26, 3).column, at(26, 3).row);
    WriteTile(map, TileWord::Make(1, 64, true), at(30, 12).column, at(30, 12).row);
    const std::tuple<uint32_t, int32_t, int32_t> doads[] = {
        {1, 25, 12}, {5, 38, 2}, {3, 27, 5}, {4, 33, 9}};
    for (const auto& [kind, x, y] : doads)
      PlaceDoad(map, kind, 32 * at(x, y).column, 32 * at(x, y).row);
    PlaceResource(map, 32 * at(36, 3).column + 16, 32 * at(36, 3).row + 16, 1500, 2500);
    PlaceResource(map, 32 * at(2, 12).column + 16, 32 * at(2, 12).row + 16, 2500, 2500);
    ASSERT_TRUE(PlaceStartPositionFor(map, 3, at(44, 13).column, at(44, 13).row));
    map.starts.PlayerStartTable[2].startAmount = 12000;
  }

  std::unique_ptr<const MapData> Snapshot() const { return std::make_unique<MapData>(map); }

  static bool SameDoad(const DoadRecord& a, const DoadRecord& b) {
    return a.kind == b.kind && a.x == b.x && a.y == b.y;
  }
  static bool SameField(const ResourceRecord& a, const ResourceRecord& b) {
    return a.x == b.x && a.y == b.y && a.amount == b.amount && a.maxAmount == b.maxAmount;
  }
  static bool SameStarts(const MapData& a, const MapData& b) {
    for (int p = 0; p < kPlayerCount; ++p) {
      const PlayerStart& s = a.starts.PlayerStartTable[static_cast<size_t>(p)];
      const PlayerStart& t = b.starts.PlayerStartTable[static_cast<size_t>(p)];
      if (s.x != t.x || s.y != t.y || s.startAmount != t.startAmount) return false;
    }
    return true;
  }
  // The records of a doad or resource list in use, as (x, y, value), sorted.
  template <typename List, typename Record>
  static std::vector<std::tuple<int32_t, int32_t, uint32_t>> Sorted(const List& list,
                                                                    uint32_t Record::*value) {
    std::vector<std::tuple<int32_t, int32_t, uint32_t>> keys;
    for (int32_t i = 0; i <= list.LastIndex; ++i) {
      const Record& r = list.records[static_cast<size_t>(i)];
      keys.emplace_back(r.x, r.y, r.*value);
    }
    std::sort(keys.begin(), keys.end());
    return keys;
  }
  // Cells, squares, the lists in any order and the starts.
  static void ExpectSameMap(const MapData& a, const MapData& b) {
    EXPECT_TRUE(a.grids.TerrainGrid == b.grids.TerrainGrid);
    EXPECT_TRUE(a.grids.TileGrid == b.grids.TileGrid);
    EXPECT_EQ(Sorted(a.doads, &DoadRecord::kind), Sorted(b.doads, &DoadRecord::kind));
    EXPECT_EQ(Sorted(a.resources, &ResourceRecord::amount),
              Sorted(b.resources, &ResourceRecord::amount));
    EXPECT_TRUE(SameStarts(a, b));
  }

  MapData map;  // the start-up map until the test builds its own
};

}  // namespace tesk
