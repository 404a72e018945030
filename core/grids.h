#pragma once
// The two grids of a map and the map's own settings: the parts of a map's
// content that the terrain is made of (core/map_data.h joins them with the
// object lists into one value).

#include <array>
#include <cstdint>

#include "core/words.h"

namespace tesk {

inline constexpr int32_t kIsoStride = 64;       // cells per terrain grid row
inline constexpr int32_t kIsoCapacity = 16384;  // 64 x 256 cells
inline constexpr int32_t kTileStride = 256;     // words per tile grid row
inline constexpr int32_t kTileSide = 256;       // the tile grid is 256 x 256

// The square tiles, row by row at kTileStride.
using TileGridWords = std::array<TileWord, kTileSide * kTileStride>;

struct MapGrids {
  std::array<MapCell, kIsoCapacity> TerrainGrid{};
  TileGridWords TileGrid{};
  friend bool operator==(const MapGrids&, const MapGrids&) = default;
};

// The map's sizes in squares and in iso cells, and the range of altitudes
// its cells have. The editor's own choices (the altitude and tile set the
// keys edit at) are the tool's, not the map's (core/editor_state.h).
struct MapState {
  uint32_t MapWidth = 256;
  uint32_t MapHeight = 256;
  uint32_t IsoColumns = 64;
  uint32_t IsoRows = 256;
  uint32_t MinAltitude = 64;
  uint32_t MaxAltitude = 64;
  friend bool operator==(const MapState&, const MapState&) = default;
};

}  // namespace tesk
