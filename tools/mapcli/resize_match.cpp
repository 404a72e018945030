/*
 * Scores the shifts of the resize anchors by resizing a fresh copy of the first map for each one
 * tried and counting the terrain cells that equal the second map's at the same index.
 */
#include "tools/mapcli/resize_match.h"

#include <cstdlib>
#include <tuple>

#include "region/map_resize.h"

namespace tesk::mapcli {
namespace {

uint32_t EqualCells(const MapData& moved, const MapData& after) {
  const uint32_t cells = IsoCellsInUse(after);
  uint32_t equal = 0;
  for (uint32_t i = 0; i < cells; ++i) {
    equal += moved.grids.TerrainGrid[i] == after.grids.TerrainGrid[i] ? 1 : 0;
  }
  return equal;
}

int32_t Length(SquareSpot shift) {
  return std::abs(shift.column) + std::abs(shift.row);
}

}  // namespace

std::optional<ResizeMatch> MatchResize(const MapData& before, const MapData& after,
                                       MapData& moved) {
  const uint32_t width = after.settings.MapWidth, height = after.settings.MapHeight;
  // On this path `moved` is left as the caller passed it.
  if (before.settings.MapWidth == width && before.settings.MapHeight == height) return std::nullopt;
  std::optional<ResizeMatch> best;
  for (uint32_t row = 0; row < 3; ++row) {
    for (uint32_t column = 0; column < 3; ++column) {
      const ResizePlan plan = PlanMapResize(before, width, height, {column, row});
      if (best && best->shift == plan.shift) continue;
      MapData candidate = before;
      ResizeMap(candidate, plan);
      const ResizeMatch match{plan.shift, EqualCells(candidate, after)};
      // The length is negated so that on equal counts the shorter move compares greater: 500 cells
      // at length 2 beat 500 at length 4, since -2 > -4. A full tie keeps the earlier anchor.
      if (!best || std::tuple(match.equalCells, -Length(match.shift)) >
                       std::tuple(best->equalCells, -Length(best->shift))) {
        best = match;
        moved = candidate;
      }
    }
  }
  return best;
}

}  // namespace tesk::mapcli
