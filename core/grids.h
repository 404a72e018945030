#pragma once
// The two grids of a map and the map-wide settings. Both grids are fixed
// arrays for the life of the program and are reached only through the four
// accessors below.

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/words.h"

namespace tesk {

inline constexpr int32_t kIsoStride = 64;       // cells per terrain grid row
inline constexpr int32_t kIsoCapacity = 16384;  // 64 x 256 cells
inline constexpr int32_t kTileStride = 256;     // words per tile grid row
inline constexpr int32_t kTileSide = 256;       // the tile grid is 256 x 256

struct MapGrids {
  std::array<MapCell, kIsoCapacity> TerrainGrid{};
  std::array<TileWord, kTileSide * kTileStride> TileGrid{};
};

struct MapState {
  uint32_t MapWidth = 256;
  uint32_t MapHeight = 256;
  uint32_t IsoColumns = 64;
  uint32_t IsoRows = 256;
  uint32_t CurrentAltitude = 64;
  uint32_t MinAltitude = 64;
  uint32_t MaxAltitude = 64;
  uint32_t CurrentTileset = 1;
};

extern MapGrids Grids;
extern MapState Map;

// Puts the settings back to their start-up values and zeroes both grids.
void ResetMapModule();

// The four accessors are defined inline below: composition, the view, the
// radar and the overlays reach the grids through them for every square.

// The cell at linear index row * 64 + column (signed 32-bit arithmetic), so a
// column of -1 or 64 reaches into the neighbouring row. Outside the array: 0.
inline MapCell ReadCell(int32_t column, int32_t row);
// Stores only inside IsoColumns x IsoRows (signed comparisons).
inline void WriteCell(MapCell value, int32_t column, int32_t row);
// Any tile of the 256 x 256 array; outside it: 0.
inline TileWord ReadTile(int32_t column, int32_t row);
// Stores only inside MapWidth x MapHeight (signed comparisons).
inline void WriteTile(TileWord value, int32_t column, int32_t row);

// Fills the cells in use with flat ground at the low 8 bits of
// CurrentAltitude (lower set 0, upper set 1); the range becomes
// CurrentAltitude.
void FillNewTerrain();
// Lowest and highest cell altitude among the cells in use.
void RecomputeAltitudeRange();
// Takes the altitude an edit at this altitude is about to write (bit 0
// cleared) into the range, so that composition visits its level. The hill
// edits call it with the altitude they work at (CurrentAltitude for the
// editor's own).
void WidenAltitudeRange(uint32_t altitude);

// Cells in use: IsoColumns x IsoRows, never more than the grid holds.
uint32_t IsoCellsInUse();

// Wrapping 32-bit signed arithmetic, as the grid addressing is defined.
inline int32_t WrapGridIndex(int32_t row, int32_t stride, int32_t column) {
  return static_cast<int32_t>(static_cast<uint32_t>(row) * static_cast<uint32_t>(stride) +
                              static_cast<uint32_t>(column));
}

inline MapCell ReadCell(int32_t column, int32_t row) {
  const int32_t index = WrapGridIndex(row, kIsoStride, column);
  if (index < 0 || index >= kIsoCapacity) return MapCell{};
  return Grids.TerrainGrid[static_cast<size_t>(index)];
}

inline void WriteCell(MapCell value, int32_t column, int32_t row) {
  // IsoColumns can come from a file; the stride of 64 bounds the columns.
  const int32_t columns = static_cast<int32_t>(std::min<uint32_t>(Map.IsoColumns, kIsoStride));
  const int32_t rows =
      static_cast<int32_t>(std::min<uint32_t>(Map.IsoRows, kIsoCapacity / kIsoStride));
  if (row < 0 || row >= rows || column < 0 || column >= columns) return;
  Grids.TerrainGrid[static_cast<size_t>(row * kIsoStride + column)] = value;
}

inline TileWord ReadTile(int32_t column, int32_t row) {
  if (column < 0 || column >= kTileSide || row < 0 || row >= kTileSide) return TileWord{};
  return Grids.TileGrid[static_cast<size_t>(row * kTileStride + column)];
}

inline void WriteTile(TileWord value, int32_t column, int32_t row) {
  const int32_t width = static_cast<int32_t>(std::min<uint32_t>(Map.MapWidth, kTileSide));
  const int32_t height = static_cast<int32_t>(std::min<uint32_t>(Map.MapHeight, kTileSide));
  if (column < 0 || column >= width || row < 0 || row >= height) return;
  Grids.TileGrid[static_cast<size_t>(row * kTileStride + column)] = value;
}

}  // namespace tesk
