#include "document/map_file_writers.h"

#include <bit>
#include <cstring>
#include <initializer_list>

#include "core/grids.h"
#include "document/map_file_set.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"

namespace tesk {
static_assert(std::endian::native == std::endian::little, "the grids are written as file bytes");

namespace {
void AppendBytes(std::vector<uint8_t>& bytes, const void* data, size_t count) {
  const auto* first = static_cast<const uint8_t*>(data);
  bytes.insert(bytes.end(), first, first + count);
}

// A header or a record: little-endian words.
void AppendWords(std::vector<uint8_t>& bytes, std::initializer_list<uint32_t> words) {
  for (const uint32_t word : words) AppendBytes(bytes, &word, sizeof word);
}

uint32_t Word(int32_t value) {
  return static_cast<uint32_t>(value);
}

uint32_t ListBytes(int32_t lastIndex, uint32_t recordBytes) {
  return kMapFileHeaderBytes + static_cast<uint32_t>(lastIndex + 1) * recordBytes;
}
}  // namespace

std::vector<uint8_t> EncodeTerrainFile() {
  std::vector<uint8_t> bytes;
  bytes.reserve(kMapFileHeaderBytes + sizeof(Grids.TileGrid));
  AppendWords(bytes, {kMapFileHeaderBytes, Map.MapWidth, Map.MapHeight, 0});
  AppendBytes(bytes, Grids.TileGrid.data(), sizeof(Grids.TileGrid));
  return bytes;
}

std::vector<uint8_t> EncodeDoadsFile() {
  std::vector<uint8_t> bytes;
  bytes.reserve(ListBytes(DoadList.LastIndex, kDoadRecordBytes));
  AppendWords(bytes, {kMapFileHeaderBytes, Word(DoadList.LastIndex), kDoadRecordBytes, 0});
  for (int32_t i = 0; i <= DoadList.LastIndex; ++i) {
    const DoadRecord& doad = DoadList.records[static_cast<size_t>(i)];
    AppendWords(bytes, {doad.kind, Word(doad.x), Word(doad.y)});
  }
  return bytes;
}

std::vector<uint8_t> EncodeResourcesFile() {
  std::vector<uint8_t> bytes;
  bytes.reserve(ListBytes(ResourceList.LastIndex, kResourceRecordBytes));
  AppendWords(bytes, {kMapFileHeaderBytes, Word(ResourceList.LastIndex), kResourceRecordBytes, 0});
  for (int32_t i = 0; i <= ResourceList.LastIndex; ++i) {
    const ResourceRecord& field = ResourceList.records[static_cast<size_t>(i)];
    AppendWords(bytes, {Word(field.x), Word(field.y), field.amount, field.maxAmount});
  }
  return bytes;
}

std::vector<uint8_t> EncodeIsoTilesFile() {
  // A file may have named more cells than the grid holds: only those it holds.
  const size_t cellBytes = size_t{IsoCellsInUse()} * sizeof(MapCell);
  std::vector<uint8_t> bytes;
  bytes.reserve(kMapFileHeaderBytes + cellBytes);
  AppendWords(bytes, {kMapFileHeaderBytes, Map.IsoColumns, Map.IsoRows, 0});
  AppendBytes(bytes, Grids.TerrainGrid.data(), cellBytes);
  return bytes;
}

std::vector<uint8_t> EncodePlayersFile() {
  std::vector<uint8_t> bytes;
  bytes.reserve(kMapFileHeaderBytes + kPlayerCount * kPlayerRecordBytes);
  AppendWords(bytes, {kMapFileHeaderBytes, kPlayerCount, kPlayerRecordBytes, 0});
  for (const PlayerStart& start : PlayerStarts.PlayerStartTable) {
    AppendWords(bytes, {Word(start.x), Word(start.y), start.startAmount});
  }
  return bytes;
}

}  // namespace tesk
