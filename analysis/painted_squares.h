#pragma once
// The squares of a map that hold a word of their own (painted squares): those
// whose word differs from what composing the cells and applying the doad
// footprints gives. The merge of map revisions keeps them through its
// recomposition of the merged cells.

#include <cstdint>
#include <vector>

#include "core/map_data.h"

namespace tesk {

// One byte a square of the tile grid (row * kTileStride + column): 1 for
// each square inside MapWidth x MapHeight that is painted by the rule
// (terrain/painted_squares.h: PaintedByTheRule). Composes a copy of the map.
std::vector<uint8_t> FindPaintedSquares(const MapData& map);

}  // namespace tesk
