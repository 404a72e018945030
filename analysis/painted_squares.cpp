#include "analysis/painted_squares.h"

#include <algorithm>
#include <memory>

#include "terrain/composition.h"

namespace tesk {

std::vector<uint8_t> PaintedSquares(const MapData& map) {
  const auto composed = std::make_unique<MapData>(map);
  ComposeTerrain(*composed);
  std::vector<uint8_t> painted(static_cast<size_t>(kTileSide * kTileStride), 0);
  const auto columns = static_cast<int32_t>(std::min<uint32_t>(map.settings.MapWidth, kTileSide));
  const auto rows = static_cast<int32_t>(std::min<uint32_t>(map.settings.MapHeight, kTileSide));
  for (int32_t r = 0; r < rows; ++r) {
    for (int32_t c = 0; c < columns; ++c) {
      const auto square = static_cast<size_t>(r * kTileStride + c);
      painted[square] = map.grids.TileGrid[square] != composed->grids.TileGrid[square] ? 1 : 0;
    }
  }
  return painted;
}

}  // namespace tesk
