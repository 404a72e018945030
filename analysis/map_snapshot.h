#pragma once
// A copy of everything a map set puts into the editor: the map settings,
// both grids, the doad and resource lists and the start positions. Two of
// them are what the map diff compares.

#include <array>
#include <vector>

#include "core/grids.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"

namespace tesk {

struct MapSnapshot {
  MapState map;
  std::vector<MapCell> cells;   // the whole terrain grid
  std::vector<TileWord> tiles;  // the whole tile grid
  std::vector<DoadRecord> doads;
  std::vector<ResourceRecord> fields;
  std::array<PlayerStart, kPlayerCount> starts{};

  // Cells in use: iso columns x iso rows, never more than the grid holds.
  uint32_t CellsInUse() const;
};

void TakeMapSnapshot(MapSnapshot& snapshot);

}  // namespace tesk
