/*
 * Builds each map file as one byte vector, ready to be written in a single piece. Each encoder
 * works out the exact size first, lets FileOf allocate it, then moves a write position through it
 * with PutWords and PutBytes. Those two check no bounds, so the size given to FileOf must match
 * what is put in afterwards.
 */
#include "document/map_file_writers.h"

#include <bit>
#include <cstring>
#include <initializer_list>

#include "core/map_data.h"
#include "document/map_file_set.h"

namespace tesk {
static_assert(std::endian::native == std::endian::little, "the grids are written as file bytes");

namespace {
// Copies data to at; returns the position behind it.
uint8_t* PutBytes(uint8_t* at, const void* data, size_t count) {
  // memcpy must not get a null pointer even for zero bytes, so an empty payload skips the call.
  if (count > 0) std::memcpy(at, data, count);
  return at + count;
}

// A header or a record: little-endian words.
uint8_t* PutWords(uint8_t* at, std::initializer_list<uint32_t> words) {
  for (const uint32_t word : words) at = PutBytes(at, &word, sizeof word);
  return at;
}

// Keeps the bit pattern of a negative value: the -1 of an empty list is stored as 0xFFFFFFFF.
uint32_t Word(int32_t value) {
  return static_cast<uint32_t>(value);
}

// A file of the header and count records of recordBytes each.
std::vector<uint8_t> FileOf(size_t count, uint32_t recordBytes) {
  return std::vector<uint8_t>(kMapFileHeaderBytes + count * recordBytes);
}

// Turns a last index into a count: -1 gives 0 and 2 gives 3. An index below -1 would wrap to a
// huge size.
size_t Records(int32_t lastIndex) {
  return static_cast<size_t>(lastIndex + 1);
}
}  // namespace

std::vector<uint8_t> EncodeTerrainFile(const MapData& map) {
  const MapGrids& grids = map.grids;
  std::vector<uint8_t> bytes = FileOf(grids.TileGrid.size(), sizeof(TileWord));
  uint8_t* at = PutWords(bytes.data(),
                         {kMapFileHeaderBytes, map.settings.MapWidth, map.settings.MapHeight, 0});
  // The grid is copied whole, whatever MapWidth and MapHeight say.
  PutBytes(at, grids.TileGrid.data(), sizeof(grids.TileGrid));
  return bytes;
}

std::vector<uint8_t> EncodeDoadsFile(const MapData& map) {
  const DoadListState& doads = map.doads;
  // With a last index of 1 this is 16 + 2 * 12 = 40 bytes; an empty list gives the header alone.
  std::vector<uint8_t> bytes = FileOf(Records(doads.LastIndex), kDoadRecordBytes);
  uint8_t* at =
      PutWords(bytes.data(), {kMapFileHeaderBytes, Word(doads.LastIndex), kDoadRecordBytes, 0});
  for (int32_t i = 0; i <= doads.LastIndex; ++i) {
    const DoadRecord& doad = doads.records[static_cast<size_t>(i)];
    at = PutWords(at, {doad.kind, Word(doad.x), Word(doad.y)});
  }
  return bytes;
}

std::vector<uint8_t> EncodeResourcesFile(const MapData& map) {
  const ResourceListState& resources = map.resources;
  std::vector<uint8_t> bytes = FileOf(Records(resources.LastIndex), kResourceRecordBytes);
  uint8_t* at = PutWords(bytes.data(),
                         {kMapFileHeaderBytes, Word(resources.LastIndex), kResourceRecordBytes, 0});
  for (int32_t i = 0; i <= resources.LastIndex; ++i) {
    const ResourceRecord& field = resources.records[static_cast<size_t>(i)];
    at = PutWords(at, {Word(field.x), Word(field.y), field.amount, field.maxAmount});
  }
  return bytes;
}

std::vector<uint8_t> EncodeIsoTilesFile(const MapData& map) {
  // A file may have named more cells than the grid holds: only those it holds.
  const size_t cells = IsoCellsInUse(map);
  std::vector<uint8_t> bytes = FileOf(cells, sizeof(MapCell));
  // The header keeps both sides as set even when the cells are capped: 200 by 100 names 20,000
  // cells, but 16,384 follow.
  uint8_t* at = PutWords(bytes.data(),
                         {kMapFileHeaderBytes, map.settings.IsoColumns, map.settings.IsoRows, 0});
  PutBytes(at, map.grids.TerrainGrid.data(), cells * sizeof(MapCell));
  return bytes;
}

std::vector<uint8_t> EncodePlayersFile(const MapData& map) {
  std::vector<uint8_t> bytes = FileOf(kPlayerCount, kPlayerRecordBytes);
  // Unlike the doad and resource lists, this header holds the count itself, not the last index.
  uint8_t* at = PutWords(bytes.data(), {kMapFileHeaderBytes, kPlayerCount, kPlayerRecordBytes, 0});
  for (const PlayerStart& start : map.starts.PlayerStartTable) {
    at = PutWords(at, {Word(start.x), Word(start.y), start.startAmount});
  }
  return bytes;
}

}  // namespace tesk
