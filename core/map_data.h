#pragma once
// One map's whole content as a value: the two grids, the map's settings,
// the three object lists and which squares are painted. Every routine that edits, composes, draws,
// reads, writes or analyses a map is given the MapData it works on; copying a map is a plain copy,
// and two maps never share anything.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "core/grids.h"
#include "core/object_lists.h"
#include "core/painted_squares.h"
#include "core/words.h"

namespace tesk {

struct MapData {
  MapGrids grids;
  MapState settings;
  DoadListState doads;
  ResourceListState resources;
  PlayerStartState starts;
  PaintedSquares painted;
  friend bool operator==(const MapData&, const MapData&) = default;
};

// The first part in which two maps differ ("TerrainGrid[130]: 0x00002800 /
// 0x00002801"), or nothing when they are equal.
std::optional<std::string> FirstDifference(const MapData& a, const MapData& b);

// Puts the settings back to their start-up values, zeroes both grids and
// leaves no square painted; the object lists are left as they are (objects/
// resets them).
void ClearGridsAndSettings(MapData& map);

// The cell at linear index row * 64 + column (signed 32-bit arithmetic), so a
// column of -1 or 64 reaches into the neighbouring row. Outside the array: 0.
inline MapCell ReadCell(const MapData& map, int32_t column, int32_t row);
// Stores only inside IsoColumns x IsoRows (signed comparisons).
inline void WriteCell(MapData& map, MapCell value, int32_t column, int32_t row);
// Any tile of the 256 x 256 array; outside it: 0.
inline TileWord ReadTile(const MapData& map, int32_t column, int32_t row);
// Stores only inside MapWidth x MapHeight (signed comparisons).
inline void WriteTile(MapData& map, TileWord value, int32_t column, int32_t row);

// Fills the cells in use with flat ground at the low 8 bits of the base
// altitude (lower set 0, upper set 1); the range becomes that altitude.
void FillNewTerrain(MapData& map, uint32_t baseAltitude);
// Lowest and highest cell altitude among the cells in use. A map with no
// cell in use gets the range of emptyAltitude with bit 0 cleared (the
// editor passes the altitude it edits at), so composition has a level.
void RecomputeAltitudeRange(MapData& map, uint32_t emptyAltitude);
// Takes the altitude an edit at this altitude is about to write (bit 0
// cleared) into the range, so that composition visits its level.
void WidenAltitudeRange(MapData& map, uint32_t altitude);

// Cells in use: IsoColumns x IsoRows, never more than the grid holds.
uint32_t IsoCellsInUse(const MapData& map);

// Wrapping 32-bit signed arithmetic, as the grid addressing is defined.
inline int32_t WrapGridIndex(int32_t row, int32_t stride, int32_t column) {
  return static_cast<int32_t>(static_cast<uint32_t>(row) * static_cast<uint32_t>(stride) +
                              static_cast<uint32_t>(column));
}

inline MapCell ReadCell(const MapData& map, int32_t column, int32_t row) {
  const int32_t index = WrapGridIndex(row, kIsoStride, column);
  if (index < 0 || index >= kIsoCapacity) return MapCell{};
  return map.grids.TerrainGrid[static_cast<size_t>(index)];
}

inline void WriteCell(MapData& map, MapCell value, int32_t column, int32_t row) {
  // IsoColumns can come from a file; the stride of 64 bounds the columns.
  const int32_t columns =
      static_cast<int32_t>(std::min<uint32_t>(map.settings.IsoColumns, kIsoStride));
  const int32_t rows =
      static_cast<int32_t>(std::min<uint32_t>(map.settings.IsoRows, kIsoCapacity / kIsoStride));
  if (row < 0 || row >= rows || column < 0 || column >= columns) return;
  map.grids.TerrainGrid[static_cast<size_t>(row * kIsoStride + column)] = value;
}

inline TileWord ReadTile(const MapData& map, int32_t column, int32_t row) {
  if (column < 0 || column >= kTileSide || row < 0 || row >= kTileSide) return TileWord{};
  return map.grids.TileGrid[static_cast<size_t>(row * kTileStride + column)];
}

inline void WriteTile(MapData& map, TileWord value, int32_t column, int32_t row) {
  const int32_t width = static_cast<int32_t>(std::min<uint32_t>(map.settings.MapWidth, kTileSide));
  const int32_t height =
      static_cast<int32_t>(std::min<uint32_t>(map.settings.MapHeight, kTileSide));
  if (column < 0 || column >= width || row < 0 || row >= height) return;
  map.grids.TileGrid[static_cast<size_t>(row * kTileStride + column)] = value;
}

}  // namespace tesk
