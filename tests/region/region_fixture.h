#pragma once
// A map to copy regions from: flat ground with hills, painted squares, doads
// of every kind, resource fields and starts placed inside a block, and the
// comparisons the region tests make.

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "analysis/map_snapshot.h"
#include "core/grids.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "region/region.h"
#include "support/editor_fixture.h"
#include "terrain/composition.h"
#include "terrain/terrain_editing.h"

namespace tesk {

class RegionTest : public EditorStateTest {
 protected:
  // A flat map of the size at altitude 64 (lower tile set 0, upper 1).
  static void FlatMap(uint32_t width, uint32_t height) {
    Map.MapWidth = width;
    Map.MapHeight = height;
    Map.CurrentAltitude = 64;
    FillNewTerrain();
    ComposeTerrain();
    ResetDoadList();
    ResetResourceList();
    ResetPlayerStarts();
  }

  // Fills the block's inside with content, keeping its outer two rows and
  // column of cells flat: a plateau with a second level, painted squares, a
  // doad of each kind, two fields and a start. The block must be at least 12
  // columns by 18 rows.
  static void FillBlock(const CellBlock& block) {
    const IsoCellRef hill = BlockCell(block, 3, 6);
    for (const HillFootprintCell& part : HillFootprint(hill.column, hill.row)) {
      ASSERT_TRUE(RaiseHillAt(part.cell, 64, 1));
    }
    ASSERT_TRUE(RaiseHillAt(hill, 66, 0));
    ComposeTerrain();
    const SquareSpot origin = BlockOrigin(block);
    const auto at = [&](int32_t x, int32_t y) {
      return SquareSpot{origin.column + x, origin.row + y};
    };
    WriteTile(TileWord::Make(5, 64, false), at(26, 3).column, at(26, 3).row);
    WriteTile(TileWord::Make(1, 64, true), at(30, 12).column, at(30, 12).row);
    const std::tuple<uint32_t, int32_t, int32_t> doads[] = {
        {1, 25, 12}, {5, 38, 2}, {3, 27, 5}, {4, 33, 9}};
    for (const auto& [kind, x, y] : doads) PlaceDoad(kind, 32 * at(x, y).column, 32 * at(x, y).row);
    PlaceResource(32 * at(36, 3).column + 16, 32 * at(36, 3).row + 16, 1500, 2500);
    PlaceResource(32 * at(2, 12).column + 16, 32 * at(2, 12).row + 16, 2500, 2500);
    ASSERT_TRUE(PlaceStartPositionFor(3, at(44, 13).column, at(44, 13).row));
    PlayerStarts.PlayerStartTable[2].startAmount = 12000;
  }

  static MapSnapshot Snapshot() {
    MapSnapshot snapshot;
    TakeMapSnapshot(snapshot);
    return snapshot;
  }

  static bool SameDoad(const DoadRecord& a, const DoadRecord& b) {
    return a.kind == b.kind && a.x == b.x && a.y == b.y;
  }
  static bool SameField(const ResourceRecord& a, const ResourceRecord& b) {
    return a.x == b.x && a.y == b.y && a.amount == b.amount && a.maxAmount == b.maxAmount;
  }
  static bool SameStarts(const MapSnapshot& a, const MapSnapshot& b) {
    for (int p = 0; p < kPlayerCount; ++p) {
      const PlayerStart& s = a.starts[static_cast<size_t>(p)];
      const PlayerStart& t = b.starts[static_cast<size_t>(p)];
      if (s.x != t.x || s.y != t.y || s.startAmount != t.startAmount) return false;
    }
    return true;
  }
  template <typename Record>
  static std::vector<std::tuple<int32_t, int32_t, uint32_t>> Sorted(const std::vector<Record>& list,
                                                                    uint32_t Record::*value) {
    std::vector<std::tuple<int32_t, int32_t, uint32_t>> keys;
    for (const Record& r : list) keys.emplace_back(r.x, r.y, r.*value);
    std::sort(keys.begin(), keys.end());
    return keys;
  }
  // Cells, squares, the lists in any order and the starts.
  static void ExpectSameMap(const MapSnapshot& a, const MapSnapshot& b) {
    EXPECT_TRUE(a.cells == b.cells);
    EXPECT_TRUE(a.tiles == b.tiles);
    EXPECT_EQ(Sorted(a.doads, &DoadRecord::kind), Sorted(b.doads, &DoadRecord::kind));
    EXPECT_EQ(Sorted(a.fields, &ResourceRecord::amount), Sorted(b.fields, &ResourceRecord::amount));
    EXPECT_TRUE(SameStarts(a, b));
  }
};

}  // namespace tesk
