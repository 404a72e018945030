#include "document/map_file_counts.h"

#include <algorithm>

#include "core/grids.h"
#include "document/map_file_kinds.h"

namespace tesk {
namespace {

std::string Count(uint64_t n) {
  return std::to_string(n);
}

int64_t LastIndexRecords(uint32_t lastIndex) {
  return std::max<int64_t>(int64_t{static_cast<int32_t>(lastIndex)} + 1, 0);
}

// A list file of records of recordBytes: its header gives that record size
// and, as a last index for .doads and .resources, no fewer than -1.
std::string WrongRecords(const MapFileHeaderWords& words, uint32_t recordBytes, bool lastIndex) {
  if (words.second != recordBytes) {
    return "its header gives records of " + Count(words.second) + " bytes, not the " +
           Count(recordBytes) + " of its kind.";
  }
  if (lastIndex && static_cast<int32_t>(words.first) < -1) {
    return "its header names a last index of " + std::to_string(static_cast<int32_t>(words.first)) +
           ".";
  }
  return {};
}

// .doads and .resources: a last index, then that many records and one.
MapFileCounts IndexedListCounts(const MapFileHeaderWords& words, uint32_t recordBytes,
                                std::string_view records) {
  const auto count = static_cast<uint64_t>(LastIndexRecords(words.first));
  return {WrongRecords(words, recordBytes, true), words.dataOffset + count * words.second, 0,
          Count(count) + " " + std::string(records)};
}

}  // namespace

MapFileCounts TerrainFileCounts(const MapFileHeaderWords& words) {
  return {{},
          uint64_t{words.dataOffset} + sizeof(MapGrids::TileGrid),
          0,
          "a map of " + Count(std::min<uint32_t>(words.first & 511u, kTileSide)) + " x " +
              Count(std::min<uint32_t>(words.second & 511u, kTileSide)) + " squares"};
}

MapFileCounts IsoTilesFileCounts(const MapFileHeaderWords& words) {
  std::string wrong;
  // The reader takes the low 9 bits of each, which are all the editor writes.
  if (words.dataOffset > 511 || words.first > 511 || words.second > 511) {
    wrong = "its header gives a data offset of " + Count(words.dataOffset) + " and " +
            Count(words.first) + " x " + Count(words.second) +
            " iso cells; none of them can be above 511.";
  }
  // The editor writes the header of a grid it could not hold whole with the
  // cells it holds; a file may also carry every cell it names.
  const uint64_t offset = words.dataOffset;
  const uint64_t cells = uint64_t{words.first} * words.second;
  return {std::move(wrong), offset + std::min<uint64_t>(cells, kIsoCapacity) * sizeof(MapCell),
          offset + cells * sizeof(MapCell),
          Count(words.first & 511u) + " x " + Count(words.second & 511u) + " iso cells"};
}

MapFileCounts DoadsFileCounts(const MapFileHeaderWords& words) {
  return IndexedListCounts(words, kDoadRecordBytes, "doads");
}

MapFileCounts ResourcesFileCounts(const MapFileHeaderWords& words) {
  return IndexedListCounts(words, kResourceRecordBytes, "resource fields");
}

MapFileCounts PlayersFileCounts(const MapFileHeaderWords& words) {
  // The first record is taken also when the count is 0.
  const uint32_t records = std::max(words.first, 1u);
  return {WrongRecords(words, kPlayerRecordBytes, false),
          words.dataOffset + uint64_t{records} * words.second, 0,
          Count(records) + " player records"};
}

}  // namespace tesk
