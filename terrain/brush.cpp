#include "terrain/brush.h"

#include <algorithm>

#include "terrain/terrain_editing.h"

namespace tesk {
namespace {

// `steps` moves of one kind, or of its opposite when negative.
IsoCellRef Walk(IsoCellRef cell, int32_t steps, Neighbour forward, Neighbour back) {
  for (int32_t i = 0; i < steps; ++i) cell = NeighbourOf(cell, forward);
  for (int32_t i = 0; i > steps; --i) cell = NeighbourOf(cell, back);
  return cell;
}

bool Contains(std::span<const IsoCellRef> cells, IsoCellRef cell) {
  return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

template <typename Rule>
bool EditBrush(IsoCellRef centre, uint32_t size, const MapMirror& mirror, Rule rule) {
  bool written = false;
  const auto places = BrushPlacesAround(centre, size, mirror);
  for (const IsoCellRef cell : places.Cells()) {
    written = rule(cell) || written;
  }
  return written;
}

}  // namespace

BrushCells BrushAround(IsoCellRef centre, uint32_t size) {
  const int32_t reach = static_cast<int32_t>(std::clamp(size, kSmallestBrush, kLargestBrush)) - 1;
  BrushCells brush;
  // Every cell within `reach` steps is `a` steps down to the right and `b`
  // steps down to the left of the centre, with |a| and |b| at most `reach`.
  for (int32_t a = -reach; a <= reach; ++a) {
    for (int32_t b = -reach; b <= reach; ++b) {
      const IsoCellRef across = Walk(centre, a, Neighbour::kLowerRight, Neighbour::kUpperLeft);
      brush.cells[brush.count++] = Walk(across, b, Neighbour::kLowerLeft, Neighbour::kUpperRight);
    }
  }
  std::sort(brush.cells.begin(), brush.cells.begin() + static_cast<ptrdiff_t>(brush.count),
            [](IsoCellRef x, IsoCellRef y) {
              return x.row != y.row ? x.row < y.row : x.column < y.column;
            });
  return brush;
}

BrushPlaces BrushPlacesAround(IsoCellRef centre, uint32_t size, const MapMirror& mirror) {
  BrushPlaces places;
  const auto brush = BrushAround(centre, size);
  for (const IsoCellRef cell : brush.Cells()) {
    for (const MirrorImage image : MirrorImagesOf(mirror.mode)) {
      const std::optional<IsoCellRef> place = MirrorCell(cell, image, mirror.extent);
      if (place && !Contains(places.Cells(), *place)) places.cells[places.count++] = *place;
    }
  }
  return places;
}

bool RaiseBrushAt(MapData& map, IsoCellRef centre, uint32_t size, const MapMirror& mirror,
                  uint32_t altitude, uint32_t tileset) {
  return EditBrush(centre, size, mirror,
                   [&](IsoCellRef cell) { return RaiseHillAt(map, cell, altitude, tileset); });
}

bool LowerBrushAt(MapData& map, IsoCellRef centre, uint32_t size, const MapMirror& mirror,
                  uint32_t altitude, uint32_t tileset) {
  return EditBrush(centre, size, mirror,
                   [&](IsoCellRef cell) { return LowerHillAt(map, cell, altitude, tileset); });
}

}  // namespace tesk
