#pragma once
// The bytes of the five map files as the editor writes them, from the map's
// records: a 16-byte header (data offset 16, two values, a zero word), then
// the payload; they read only the map they are given. Writing them to disk is the file set's
// business (map_file_set.h).

#include <cstdint>
#include <vector>

#include "core/map_data.h"

namespace tesk {

// MapWidth, MapHeight and the whole TileGrid: 262,160 bytes.
std::vector<uint8_t> EncodeTerrainFile(const MapData& map);
// The doad list's last index, record size 12, and kind, x, y per doad.
std::vector<uint8_t> EncodeDoadsFile(const MapData& map);
// The resource list's last index, record size 16, and x, y, amount, maximum.
std::vector<uint8_t> EncodeResourcesFile(const MapData& map);
// IsoColumns, IsoRows and the cells in use (at most the 16,384 the grid holds).
std::vector<uint8_t> EncodeIsoTilesFile(const MapData& map);
// Count 8, record size 12, and x, y, start amount of the eight players.
std::vector<uint8_t> EncodePlayersFile(const MapData& map);

}  // namespace tesk
