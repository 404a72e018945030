#include "terrain/brush.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "core/map_data.h"
#include "terrain/terrain_editing.h"

namespace tesk {
namespace {

// The cells within size - 1 steps of the centre, found by walking the
// neighbour table outwards, in reading order (row by row, left to right).
std::vector<IsoCellRef> CellsWithinSteps(IsoCellRef centre, uint32_t size) {
  std::set<std::pair<int32_t, int32_t>> reached = {{centre.row, centre.column}};
  std::vector<IsoCellRef> ring = {centre};
  for (uint32_t step = 1; step < size; ++step) {
    std::vector<IsoCellRef> next;
    for (const IsoCellRef cell : ring) {
      for (int n = 0; n < 8; ++n) {
        const IsoCellRef near = NeighbourOf(cell, static_cast<Neighbour>(n));
        if (reached.insert({near.row, near.column}).second) next.push_back(near);
      }
    }
    ring = std::move(next);
  }
  std::vector<IsoCellRef> cells;
  for (const auto& [row, column] : reached) cells.push_back({column, row});
  return cells;
}

class BrushTest : public ::testing::Test {
 protected:
  MapData map;

  // Hills and pits of both tile sets at several levels, so that the rule
  // refuses some cells of every brush and takes others.
  void RoughTerrain(uint32_t seed) {
    map.grids.TerrainGrid.fill(MapCell::Make(0, 64, 0, 1));
    RecomputeAltitudeRange(map, 64);
    std::mt19937 random(seed);
    for (int i = 0; i < 120; ++i) {
      const IsoCellRef cell{static_cast<int32_t>(2 + random() % 28),
                            static_cast<int32_t>(4 + random() % 100)};
      const uint32_t altitude = 60 + 2 * (random() % 5);
      const uint32_t tileset = random() % 2;
      if (random() % 3 == 0) {
        LowerHillAt(map, cell, altitude, tileset);
      } else {
        RaiseHillAt(map, cell, altitude, tileset);
      }
    }
  }
};

TEST_F(BrushTest, ABrushIsTheDiamondOfCellsWithinSizeMinusOneStepsInReadingOrder) {
  const IsoCellRef centres[] = {{10, 20}, {10, 21}, {0, 0}, {-1, -1}, {63, 255}, {31, 1}};
  for (const IsoCellRef centre : centres) {
    for (uint32_t size = kSmallestBrush; size <= kLargestBrush; ++size) {
      const BrushCells brush = BrushAround(centre, size);
      const std::vector<IsoCellRef> expected = CellsWithinSteps(centre, size);
      EXPECT_EQ(brush.count, (2 * size - 1) * (2 * size - 1));
      EXPECT_TRUE(
          std::equal(brush.Cells().begin(), brush.Cells().end(), expected.begin(), expected.end()))
          << "centre " << centre.column << "," << centre.row << " size " << size;
    }
  }
  // Sizes outside 1 to 4 are taken into it.
  EXPECT_EQ(BrushAround({10, 20}, 0).count, 1u);
  EXPECT_EQ(BrushAround({10, 20}, 9).count, 49u);
}

TEST_F(BrushTest, ABrushEditIsTheSingleCellRuleOverItsCellsInOrder) {
  struct Case {
    IsoCellRef centre;
    uint32_t size;
    bool raise;
    uint32_t altitude;
    uint32_t tileset;
  };
  // Centres of both row parities, in the rough middle, at the top and left
  // edges (where the rule refuses cells -1 and 0) and past the map; even and
  // odd altitudes.
  const Case cases[] = {
      {{12, 40}, 1, true, 66, 1},  {{12, 41}, 2, true, 66, 0},   {{15, 60}, 3, true, 64, 1},
      {{15, 61}, 4, true, 68, 1},  {{8, 30}, 2, false, 64, 0},   {{9, 31}, 3, false, 62, 1},
      {{20, 80}, 4, false, 66, 0}, {{0, 1}, 3, true, 64, 1},     {{1, 0}, 4, false, 64, 0},
      {{63, 254}, 2, true, 64, 1}, {{14, 50}, 3, true, 65, 1},   {{14, 51}, 2, false, 63, 0},
      {{5, 2}, 4, true, 66, 0},    {{30, 100}, 4, false, 60, 1},
  };
  // Runs where the loop's rule both took and refused cells, so that the order
  // of the cells mattered.
  int mixedRuns = 0;
  for (const Case& c : cases) {
    for (uint32_t seed : {1u, 2u, 3u}) {
      SCOPED_TRACE(::testing::Message()
                   << "centre " << c.centre.column << "," << c.centre.row << " size " << c.size
                   << " raise " << c.raise << " altitude " << c.altitude << " seed " << seed);
      RoughTerrain(seed);
      const MapGrids rough = map.grids;
      const MapState roughMap = map.settings;
      bool loopWrote = false;
      bool loopRefused = false;
      for (const IsoCellRef cell : CellsWithinSteps(c.centre, c.size)) {
        const bool wrote = c.raise ? RaiseHillAt(map, cell, c.altitude, c.tileset)
                                   : LowerHillAt(map, cell, c.altitude, c.tileset);
        loopWrote = loopWrote || wrote;
        loopRefused = loopRefused || !wrote;
      }
      mixedRuns += loopWrote && loopRefused ? 1 : 0;
      const auto byLoop = map.grids.TerrainGrid;
      const MapState mapByLoop = map.settings;

      map.grids = rough;
      map.settings = roughMap;
      const MapMirror none{MirrorMode::kNone, {map.settings.MapWidth, map.settings.MapHeight}};
      const bool brushWrote =
          c.raise ? RaiseBrushAt(map, c.centre, c.size, none, c.altitude, c.tileset).written
                  : LowerBrushAt(map, c.centre, c.size, none, c.altitude, c.tileset).written;
      EXPECT_EQ(brushWrote, loopWrote);
      EXPECT_TRUE(map.grids.TerrainGrid == byLoop);
      EXPECT_EQ(map.settings.MinAltitude, mapByLoop.MinAltitude);
      EXPECT_EQ(map.settings.MaxAltitude, mapByLoop.MaxAltitude);
    }
  }
  EXPECT_GE(mixedRuns, 10);
}

// What makes a held key's result independent of the number of frames: the
// same brush edit again at the same cell changes nothing, at even and odd
// altitudes, raising and lowering.
TEST_F(BrushTest, RepeatingABrushEditAtTheSameCellChangesNothingMore) {
  const MapMirror none{MirrorMode::kNone, {256, 256}};
  for (uint32_t seed = 1; seed <= 6; ++seed) {
    for (uint32_t size = kSmallestBrush; size <= kLargestBrush; ++size) {
      for (const uint32_t altitude : {62u, 64u, 65u, 66u}) {
        for (const bool raise : {true, false}) {
          RoughTerrain(seed);
          const IsoCellRef centre{static_cast<int32_t>(6 + seed * 3),
                                  static_cast<int32_t>(10 + seed * 13)};
          const auto edit = [&] {
            return raise ? RaiseBrushAt(map, centre, size, none, altitude, 1)
                         : LowerBrushAt(map, centre, size, none, altitude, 0);
          };
          edit();
          const auto once = map.grids.TerrainGrid;
          edit();
          EXPECT_TRUE(map.grids.TerrainGrid == once)
              << "seed " << seed << " size " << size << " altitude " << altitude << " raise "
              << raise;
        }
      }
    }
  }
}

}  // namespace
}  // namespace tesk
