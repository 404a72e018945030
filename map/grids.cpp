/*
 * Holds the map's cells and tiles in two fixed arrays, addressed as row times stride plus column,
 * together with its sizes and altitude range. Reads outside the arrays give a default value, and
 * writes outside the current map size are dropped.
 */
#include "map/grids.h"

#include <algorithm>

namespace tesk {

MapGrids Grids;
MapState Map;

void ResetMapModule() {
  Grids.TerrainGrid.fill(MapCell{});
  Grids.TileGrid.fill(TileWord{});
  Map = MapState{};
}

namespace {
// Wrapping 32-bit signed arithmetic, as the grid addressing is defined.
int32_t WrapIndex(int32_t row, int32_t stride, int32_t column) {
  return static_cast<int32_t>(static_cast<uint32_t>(row) * static_cast<uint32_t>(stride) +
                              static_cast<uint32_t>(column));
}
}  // namespace

// Only the combined index is checked, not the column: with the stride of 64, column -1 of row 1 is
// index 63, the last cell of row 0.
MapCell ReadCell(int32_t column, int32_t row) {
  const int32_t index = WrapIndex(row, kIsoStride, column);
  if (index < 0 || index >= kIsoCapacity) return MapCell{};
  return Grids.TerrainGrid[static_cast<size_t>(index)];
}

void WriteCell(MapCell value, int32_t column, int32_t row) {
  // IsoColumns can come from a file; the stride of 64 bounds the columns.
  const int32_t columns = static_cast<int32_t>(std::min<uint32_t>(Map.IsoColumns, kIsoStride));
  // kIsoCapacity / kIsoStride whole rows fit, so the index below stays inside the grid even when a
  // file gives a larger size.
  const int32_t rows =
      static_cast<int32_t>(std::min<uint32_t>(Map.IsoRows, kIsoCapacity / kIsoStride));
  if (row < 0 || row >= rows || column < 0 || column >= columns) return;
  Grids.TerrainGrid[static_cast<size_t>(row * kIsoStride + column)] = value;
}

// Reads reach the whole grid, beyond the map's own size, while WriteTile stops at MapWidth and
// MapHeight.
TileWord ReadTile(int32_t column, int32_t row) {
  if (column < 0 || column >= kTileSide || row < 0 || row >= kTileSide) return TileWord{};
  return Grids.TileGrid[static_cast<size_t>(row * kTileStride + column)];
}

void WriteTile(TileWord value, int32_t column, int32_t row) {
  const int32_t width = static_cast<int32_t>(std::min<uint32_t>(Map.MapWidth, kTileSide));
  const int32_t height = static_cast<int32_t>(std::min<uint32_t>(Map.MapHeight, kTileSide));
  if (column < 0 || column >= width || row < 0 || row >= height) return;
  Grids.TileGrid[static_cast<size_t>(row * kTileStride + column)] = value;
}

uint32_t IsoCellsInUse() {
  // Multiplied in 64 bits: 65536 by 65536 would wrap to 0 in 32 bits and pass for an empty map.
  const uint64_t cells = uint64_t{Map.IsoColumns} * Map.IsoRows;
  return static_cast<uint32_t>(std::min<uint64_t>(cells, kIsoCapacity));
}

void FillNewTerrain() {
  const MapCell flat = MapCell::Make(0, Map.CurrentAltitude & 0xFFu, 0, 1);
  std::fill_n(Grids.TerrainGrid.begin(), IsoCellsInUse(), flat);
  Map.MinAltitude = Map.CurrentAltitude;
  Map.MaxAltitude = Map.CurrentAltitude;
}

void RecomputeAltitudeRange() {
  uint32_t low = 0xFFFFFFFFu;
  uint32_t high = 0;
  const uint32_t cells = IsoCellsInUse();
  for (uint32_t i = 0; i < cells; ++i) {
    const uint32_t altitude = Grids.TerrainGrid[i].Altitude();
    if (altitude < low) low = altitude;
    if (altitude > high) high = altitude;
  }
  // With no cell in use there is no range; an empty map keeps the current
  // altitude so that composition still has one level to visit.
  if (cells == 0) low = high = Map.CurrentAltitude & 0xFEu;
  Map.MinAltitude = low;
  Map.MaxAltitude = high;
}

// Only widens the range; narrowing it takes RecomputeAltitudeRange. With a range of 64 to 66, a
// current altitude of 69 counts as 68 and becomes the maximum.
void WidenAltitudeRange() {
  const uint32_t written = Map.CurrentAltitude & 0xFEu;
  if (written < Map.MinAltitude) {
    Map.MinAltitude = written;
  } else if (written > Map.MaxAltitude) {
    Map.MaxAltitude = written;
  }
}

}  // namespace tesk
