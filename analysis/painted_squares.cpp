/*
 * Asks PaintedByTheRule once for the whole grid, then flattens its answer into bytes that keep the
 * tile grid's index order.
 */
#include "analysis/painted_squares.h"

#include "terrain/painted_squares.h"

namespace tesk {

std::vector<uint8_t> FindPaintedSquares(const MapData& map) {
  const auto painted = PaintedByTheRule(map, map.grids.TileGrid);
  std::vector<uint8_t> bytes(static_cast<size_t>(kTileSide * kTileStride), 0);
  for (uint32_t at = 0; at < bytes.size(); ++at) bytes[at] = painted.AtIndex(at) ? 1 : 0;
  return bytes;
}

}  // namespace tesk
