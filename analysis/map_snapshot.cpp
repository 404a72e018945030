/*
 * Copies the editor's global map state into a snapshot the caller owns, whose vectors can reuse
 * their storage when it is filled again.
 */
#include "analysis/map_snapshot.h"

#include <algorithm>

namespace tesk {

uint32_t MapSnapshot::CellsInUse() const {
  // Multiplied in 64 bits, so large iso dimensions cannot wrap before the cap applies.
  return static_cast<uint32_t>(
      std::min<uint64_t>(uint64_t{map.IsoColumns} * map.IsoRows, kIsoCapacity));
}

void TakeMapSnapshot(MapSnapshot& snapshot) {
  snapshot.map = Map;
  snapshot.cells.assign(Grids.TerrainGrid.begin(), Grids.TerrainGrid.end());
  snapshot.tiles.assign(Grids.TileGrid.begin(), Grids.TileGrid.end());
  const auto doads = DoadList.records.begin();
  // LastIndex names the last record in use, so -1 copies none.
  snapshot.doads.assign(doads, doads + (DoadList.LastIndex + 1));
  const auto fields = ResourceList.records.begin();
  snapshot.fields.assign(fields, fields + (ResourceList.LastIndex + 1));
  snapshot.starts = PlayerStarts.PlayerStartTable;
}

}  // namespace tesk
