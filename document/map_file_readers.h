#pragma once
// The decoders of the five map files: each takes the bytes of its file, as
// read, writes the header values to the debug output ("Value:..." and
// "\r\nLoad Error3" for a file shorter than it must be), replaces its part
// of the map and returns what it could not take as the file says (the path
// is left to the caller, which read the file). Whatever the bytes say, no
// decoder writes past a grid or a list, and each looks only at the bytes
// its reader reads: a list file's first 131,072 (16,384 for .players), a
// .terrain file's header fields and the tile layer at its data offset.

#include <cstdint>
#include <span>

#include "core/map_data.h"
#include "document/map_file_report.h"

namespace tesk {

inline constexpr uint32_t kMapFileHeaderFieldBytes = 12;  // data offset and the two values
inline constexpr uint32_t kListWorkBufferBytes = 131072;  // .isotiles, .doads, .resources
inline constexpr uint32_t kPlayersWorkBufferBytes = 16384;

// MapWidth, MapHeight (low 9 bits, at most 256) and the whole TileGrid.
MapFileResult DecodeTerrainFile(MapData& map, std::span<const uint8_t> bytes);
// IsoColumns, IsoRows (low 9 bits) and at most 16,384 cells in linear
// order; then the altitude range (emptyAltitude's when no cell is in use,
// as RecomputeAltitudeRange takes it) and the composition.
MapFileResult DecodeIsoTilesFile(MapData& map, std::span<const uint8_t> bytes,
                                 uint32_t emptyAltitude);
// Replaces the doad list (at most 101 doads), stamping each footprint.
MapFileResult DecodeDoadsFile(MapData& map, std::span<const uint8_t> bytes);
// Replaces the resource list (at most 2049 fields).
MapFileResult DecodeResourcesFile(MapData& map, std::span<const uint8_t> bytes);
// Overwrites the player slots the file holds (at most 8, at least one).
MapFileResult DecodePlayersFile(MapData& map, std::span<const uint8_t> bytes);

// How many of a file's first bytes its decoder looks at, given the first
// kMapFileHeaderFieldBytes of them (or all the file holds): for .terrain,
// the end of the tile layer its data offset names; for the others, the work
// buffer's size.
uint64_t TerrainFileBytesWanted(std::span<const uint8_t> header);
uint64_t ListFileBytesWanted(std::span<const uint8_t> header);
uint64_t PlayersFileBytesWanted(std::span<const uint8_t> header);

}  // namespace tesk
