#include "core/grids.h"

#include <algorithm>

namespace tesk {

MapGrids Grids;
MapState Map;

void ResetMapModule() {
  Grids.TerrainGrid.fill(MapCell{});
  Grids.TileGrid.fill(TileWord{});
  Map = MapState{};
}

uint32_t IsoCellsInUse() {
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

void WidenAltitudeRange(uint32_t altitude) {
  const uint32_t written = altitude & 0xFEu;
  if (written < Map.MinAltitude) {
    Map.MinAltitude = written;
  } else if (written > Map.MaxAltitude) {
    Map.MaxAltitude = written;
  }
}

}  // namespace tesk
