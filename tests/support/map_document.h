#pragma once
// A copy of everything a map file set holds or its readers recompute, for
// checking that a map survived a save and an open unchanged.

#include <cstring>
#include <string_view>

#include "core/grids.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"

namespace tesk {

struct MapDocument {
  MapGrids grids;
  MapState map;
  DoadListState doads;
  ResourceListState resources;
  PlayerStartState starts;
};

inline void TakeMapDocument(MapDocument& into) {
  into.grids = Grids;
  into.map = Map;
  into.doads = DoadList;
  into.resources = ResourceList;
  into.starts = PlayerStarts;
}

// The first part in which the two differ, or an empty text when they agree.
// Byte comparison: every part is made of 32-bit fields without padding.
inline std::string_view FirstDifference(const MapDocument& a, const MapDocument& b) {
  const auto differ = [](const auto& x, const auto& y) {
    return std::memcmp(&x, &y, sizeof x) != 0;
  };
  if (differ(a.map, b.map)) return "the map settings";
  if (differ(a.grids.TerrainGrid, b.grids.TerrainGrid)) return "the iso cells";
  if (differ(a.grids.TileGrid, b.grids.TileGrid)) return "the square tiles";
  if (differ(a.doads, b.doads)) return "the doad list";
  if (differ(a.resources, b.resources)) return "the resource list";
  if (differ(a.starts, b.starts)) return "the start positions";
  return {};
}

}  // namespace tesk
