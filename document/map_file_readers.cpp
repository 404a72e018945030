#include "document/map_file_readers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <span>
#include <string>

#include "core/grids.h"
#include "document/map_file_report.h"
#include "document/map_file_set.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "platform/debug_output.h"
#include "platform/files.h"
#include "render/error_report.h"
#include "terrain/terrain_image.h"

namespace tesk {
static_assert(std::endian::native == std::endian::little, "the grids are read as file bytes");

namespace {
constexpr uint32_t kHeaderFieldBytes = 12;  // data offset and the two values
constexpr uint32_t kTerrainGridBytes = sizeof(Grids.TileGrid);

// The fixed work buffers the files are decoded from.
std::array<uint8_t, 131072> LargeWorkBuffer;
std::array<uint8_t, 16384> PlayersWorkBuffer;

uint32_t WordAt(std::span<const uint8_t> bytes, uint64_t offset) {
  uint32_t word;
  std::memcpy(&word, bytes.data() + offset, sizeof word);
  return word;
}

std::string Count(uint64_t n) {
  return std::to_string(n);
}

// Names and opens the file; reports and returns false when it cannot be opened.
bool OpenSetFile(std::string_view extension, FileReader& reader, std::string& path) {
  const bool fits = NameSetFile(extension, path);
  if (fits && OpenFileForReading(path, reader)) return true;
  OutputDebugText("\r\nLoad Error1");
  ReportMapFileFailure(path, fits ? "cannot be opened; that part of the map was kept."
                                  : "the name is longer than 511 characters; that part of the "
                                    "map was kept.");
  return false;
}

// A file that ends inside its header fields: that part of the map is kept.
void ReportShortHeader(const std::string& path, uint32_t got) {
  OutputDebugText("\r\nLoad Error3");
  ReportMapFileFailure(path, "holds " + Count(got) +
                                 " bytes, fewer than its header; that part of the map was kept.");
}

// Reads up to the buffer's size and closes the file. The bytes read; a file
// shorter than the header fields is reported and yields an empty span.
std::span<const uint8_t> ReadWholeFile(FileReader& reader, std::span<uint8_t> buffer,
                                       const std::string& path) {
  const uint32_t got = ReadFileBytes(reader, buffer.data(), static_cast<uint32_t>(buffer.size()));
  CloseFile(reader);
  if (got >= kHeaderFieldBytes) return buffer.first(got);
  ReportShortHeader(path, got);
  return {};
}

// Takes records 0 to count - 1, each at offset + k * step, for as long as a
// record lies wholly inside the bytes read. Returns how many were taken.
template <typename TakeRecord>
uint32_t TakeRecords(std::span<const uint8_t> bytes, uint32_t offset, uint32_t step,
                     uint32_t recordBytes, uint32_t count, TakeRecord take) {
  uint32_t taken = 0;
  for (; taken < count; ++taken) {
    const uint64_t start = uint64_t{offset} + uint64_t{taken} * step;
    if (start + recordBytes > bytes.size()) break;
    take(bytes.subspan(static_cast<size_t>(start), recordBytes));
  }
  return taken;
}

// The note for a list file whose records were not all taken.
void ReportPartialList(const std::string& path, int64_t named, uint32_t taken, uint32_t capacity,
                       std::string_view what) {
  if (named <= taken) return;
  const std::string counts = Count(static_cast<uint64_t>(named)) + " " + std::string(what);
  if (named > capacity) {
    ReportMapFileFailure(path, "names " + counts + ", more than the " + Count(capacity) +
                                   " the map can hold; the first " + Count(taken) + " were taken.");
  } else {
    ReportMapFileFailure(path, "ends after " + Count(taken) + " of the " + counts +
                                   " it should hold; those were taken.");
  }
}

// A list file's header: the data offset, the last index and the record
// size. False when the file holds no records (last index -1).
struct ListHeader {
  uint32_t dataOffset;
  int32_t lastIndex;
  uint32_t recordSize;
};
bool ReadListHeader(std::span<const uint8_t> bytes, ListHeader& header) {
  header.dataOffset = WordAt(bytes, 0);
  header.lastIndex = static_cast<int32_t>(WordAt(bytes, 4));
  if (header.lastIndex == -1) return false;
  header.recordSize = WordAt(bytes, 8);
  ReportErrorValue(header.dataOffset);
  ReportErrorValue(static_cast<uint32_t>(header.lastIndex));
  ReportErrorValue(header.recordSize);
  return true;
}

// The records a list file names, bounded by the list's capacity.
uint32_t RecordsToTake(int32_t lastIndex, int32_t capacity) {
  return static_cast<uint32_t>(std::clamp<int64_t>(int64_t{lastIndex} + 1, 0, capacity));
}

uint32_t SideFromFile(uint32_t side, const std::string& path, std::string_view name) {
  const uint32_t low = side & 511u;
  if (low <= kTileSide) return low;
  ReportMapFileFailure(path, "gives a " + std::string(name) + " of " + Count(low) +
                                 " tiles; taken as " + Count(kTileSide) + ".");
  return kTileSide;
}
}  // namespace

void ReadTerrainFile() {
  FileReader reader;
  std::string path;
  if (!OpenSetFile(kTerrainExtension, reader, path)) return;
  std::array<uint32_t, 3> header{};
  const uint32_t headerBytes = ReadFileBytes(reader, header.data(), kHeaderFieldBytes);
  if (headerBytes < kHeaderFieldBytes) {
    CloseFile(reader);
    OutputDebugText("\r\nLoad Error3");
    ReportMapFileFailure(
        path, "holds " + Count(headerBytes) + " bytes, fewer than its header; the map was kept.");
    return;
  }
  const auto [dataOffset, width, height] = header;
  ReportErrorValue(dataOffset);
  ReportErrorValue(width);
  ReportErrorValue(height);
  const uint32_t got = SeekFile(reader, dataOffset)
                           ? ReadFileBytes(reader, Grids.TileGrid.data(), kTerrainGridBytes)
                           : 0;
  CloseFile(reader);
  if (got < kTerrainGridBytes) {
    OutputDebugText("\r\nLoad Error3");
    ReportMapFileFailure(path, "holds " + Count(got) + " of the " + Count(kTerrainGridBytes) +
                                   " bytes of the tile layer; the map size was kept.");
    return;
  }
  Map.MapWidth = SideFromFile(width, path, "width");
  Map.MapHeight = SideFromFile(height, path, "height");
}

void ReadIsoTilesFile() {
  FileReader reader;
  std::string path;
  if (!OpenSetFile(kIsoTilesExtension, reader, path)) return;
  const std::span<const uint8_t> bytes = ReadWholeFile(reader, LargeWorkBuffer, path);
  if (bytes.empty()) return;
  const uint32_t dataOffset = WordAt(bytes, 0) & 511u;
  Map.IsoColumns = WordAt(bytes, 4) & 511u;
  Map.IsoRows = WordAt(bytes, 8) & 511u;
  ReportErrorValue(dataOffset);
  ReportErrorValue(Map.IsoColumns);
  ReportErrorValue(Map.IsoRows);

  const uint64_t named = uint64_t{Map.IsoColumns} * Map.IsoRows;
  const uint64_t present = bytes.size() > dataOffset ? (bytes.size() - dataOffset) / 4 : 0;
  const uint64_t copied = std::min({named, present, uint64_t{kIsoCapacity}});
  std::memcpy(Grids.TerrainGrid.data(), bytes.data() + dataOffset,
              static_cast<size_t>(copied) * sizeof(MapCell));
  if (named > kIsoCapacity) {
    ReportMapFileFailure(path, "names " + Count(named) + " cells, more than the " +
                                   Count(kIsoCapacity) + " the map holds; the first " +
                                   Count(copied) + " were taken.");
  } else if (copied < named) {
    ReportMapFileFailure(path, "ends after " + Count(copied) + " of the " + Count(named) +
                                   " cells it should hold; the others kept their values.");
  }
  RecomputeAltitudeRange();
  ComposeTerrain();
}

void ReadDoadsFile() {
  FileReader reader;
  std::string path;
  if (!OpenSetFile(kDoadsExtension, reader, path)) return;
  const std::span<const uint8_t> bytes = ReadWholeFile(reader, LargeWorkBuffer, path);
  if (bytes.empty()) return;
  ListHeader header;
  DoadList.LastIndex = -1;
  if (!ReadListHeader(bytes, header)) return;
  const uint32_t taken = TakeRecords(
      bytes, header.dataOffset, header.recordSize, kDoadRecordBytes,
      RecordsToTake(header.lastIndex, kDoadCapacity), [](std::span<const uint8_t> record) {
        PlaceDoad(WordAt(record, 0), static_cast<int32_t>(WordAt(record, 4)),
                  static_cast<int32_t>(WordAt(record, 8)));
      });
  ReportPartialList(path, int64_t{header.lastIndex} + 1, taken, kDoadCapacity, "doads");
}

void ReadResourcesFile() {
  FileReader reader;
  std::string path;
  if (!OpenSetFile(kResourcesExtension, reader, path)) return;
  const std::span<const uint8_t> bytes = ReadWholeFile(reader, LargeWorkBuffer, path);
  if (bytes.empty()) return;
  ListHeader header;
  ResourceList.LastIndex = -1;
  if (!ReadListHeader(bytes, header)) return;
  const uint32_t taken = TakeRecords(
      bytes, header.dataOffset, header.recordSize, kResourceRecordBytes,
      RecordsToTake(header.lastIndex, kResourceCapacity), [](std::span<const uint8_t> record) {
        PlaceResource(static_cast<int32_t>(WordAt(record, 0)),
                      static_cast<int32_t>(WordAt(record, 4)), WordAt(record, 8),
                      WordAt(record, 12));
      });
  ReportPartialList(path, int64_t{header.lastIndex} + 1, taken, kResourceCapacity,
                    "resource fields");
}

void ReadPlayersFile() {
  FileReader reader;
  std::string path;
  if (!OpenSetFile(kPlayersExtension, reader, path)) return;
  const std::span<const uint8_t> bytes = ReadWholeFile(reader, PlayersWorkBuffer, path);
  if (bytes.empty()) return;
  const uint32_t dataOffset = WordAt(bytes, 0);
  const uint32_t recordCount = WordAt(bytes, 4);
  const uint32_t recordSize = WordAt(bytes, 8);
  ReportErrorValue(dataOffset);
  ReportErrorValue(recordCount);
  // The first record is taken even when the count is 0.
  const uint32_t named = std::max(recordCount, 1u);
  uint32_t slot = 0;
  const uint32_t taken = TakeRecords(bytes, dataOffset, recordSize, kPlayerRecordBytes,
                                     std::min<uint32_t>(named, kPlayerCount),
                                     [&slot](std::span<const uint8_t> record) {
                                       PlayerStart& start = PlayerStarts.PlayerStartTable[slot++];
                                       start.x = static_cast<int32_t>(WordAt(record, 0));
                                       start.y = static_cast<int32_t>(WordAt(record, 4));
                                       start.startAmount = WordAt(record, 8);
                                     });
  ReportPartialList(path, named, taken, kPlayerCount, "player records");
}

}  // namespace tesk
