/*
 * Decodes the bytes of the five kinds of map file into the MapData passed in and gathers what went
 * wrong as a status and notes in a MapFileResult. Each decoder first checks that the header words
 * are present and leaves the map alone if they are not; after that it takes whatever the file
 * really holds, so a cut or oversized file still loads in part. The three list decoders share one
 * path: read the header, bound the record count by the map's capacity, take whole records, then
 * note any shortfall. The BytesWanted functions tell how much of a file its decoder can use.
 */
#include "document/map_file_readers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <span>
#include <string>
#include <utility>

#include "core/map_data.h"
#include "document/map_file_set.h"
#include "objects/doads.h"
#include "objects/resources.h"
#include "platform/debug_output.h"
#include "render/error_report.h"
#include "terrain/composition.h"

namespace tesk {
static_assert(std::endian::native == std::endian::little, "the grids are read as file bytes");

namespace {
constexpr uint32_t kTerrainGridBytes = sizeof(MapGrids::TileGrid);

// Does no bounds check: callers make sure that four bytes exist at offset, by the header check or
// by a record span of full size. The copy through memcpy allows any alignment, since offsets come
// from the file.
uint32_t WordAt(std::span<const uint8_t> bytes, uint64_t offset) {
  uint32_t word;
  std::memcpy(&word, bytes.data() + offset, sizeof word);
  return word;
}

std::string Count(uint64_t n) {
  return std::to_string(n);
}

// Notes add up, but the status is overwritten, so after several calls it is that of the last one.
void Note(MapFileResult& result, MapFileStatus status, std::string note) {
  result.status = status;
  result.notes.push_back(std::move(note));
}

// The bytes a reader with a work buffer of that size would hold.
std::span<const uint8_t> InWorkBuffer(std::span<const uint8_t> bytes, size_t bufferBytes) {
  // Bytes past the buffer size count as absent, so records lying there are reported as cut off.
  return bytes.first(std::min(bytes.size(), bufferBytes));
}

// A file that ends inside its header fields: that part of the map is kept.
bool HeaderIsShort(std::span<const uint8_t> bytes, MapFileResult& result) {
  // When this returns true the result is already filled in, and the caller returns before it reads
  // any header word or changes the map.
  if (bytes.size() >= kMapFileHeaderFieldBytes) return false;
  OutputDebugText("\r\nLoad Error3");
  Note(result, MapFileStatus::kShortHeader,
       "holds " + Count(bytes.size()) +
           " bytes, fewer than its header; that part of the map was kept.");
  return true;
}

// Takes records 0 to count - 1, each at offset + k * step, for as long as a
// record lies wholly inside the bytes read. Returns how many were taken.
template <typename TakeRecord>
uint32_t TakeRecords(std::span<const uint8_t> bytes, uint32_t offset, uint32_t step,
                     uint32_t recordBytes, uint32_t count, TakeRecord take) {
  // The step comes from the file, while recordBytes is what the decoder reads of each record. With
  // offset 16, step 12 and 12-byte records, a file of 50 bytes yields the records at 16 and 28;
  // the one at 40 would end at 52, so 2 is returned.
  uint32_t taken = 0;
  for (; taken < count; ++taken) {
    // Computed in 64 bits, because offset and step are unchecked file values whose 32-bit result
    // could wrap back inside the file.
    const uint64_t start = uint64_t{offset} + uint64_t{taken} * step;
    if (start + recordBytes > bytes.size()) break;
    take(bytes.subspan(static_cast<size_t>(start), recordBytes));
  }
  return taken;
}

// The note for a list file whose records were not all taken.
void NotePartialList(MapFileResult& result, int64_t named, uint32_t taken, uint32_t capacity,
                     std::string_view what) {
  // Capacity is tested before the file's end: a list naming 150 doads is noted as clamped to 101
  // even if the file stops after 40, and the note then gives 40 as taken.
  if (named <= taken) return;
  const std::string counts = Count(static_cast<uint64_t>(named)) + " " + std::string(what);
  if (named > capacity) {
    Note(result, MapFileStatus::kClamped,
         "names " + counts + ", more than the " + Count(capacity) +
             " the map can hold; the first " + Count(taken) + " were taken.");
  } else {
    Note(result, MapFileStatus::kCut,
         "ends after " + Count(taken) + " of the " + counts + " it should hold; those were taken.");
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
  // Leaves recordSize unset, so the caller must not use it after false. An index below -1 goes on
  // and comes out as zero records in RecordsToTake.
  if (header.lastIndex == -1) return false;
  header.recordSize = WordAt(bytes, 8);
  ReportErrorValue(header.dataOffset);
  ReportErrorValue(static_cast<uint32_t>(header.lastIndex));
  ReportErrorValue(header.recordSize);
  return true;
}

// The records a list file names, bounded by the list's capacity.
uint32_t RecordsToTake(int32_t lastIndex, int32_t capacity) {
  // Widened before adding 1, so the largest 32-bit index does not overflow. For doads, a last
  // index of 150 gives 101 records and one of -5 gives 0.
  return static_cast<uint32_t>(std::clamp<int64_t>(int64_t{lastIndex} + 1, 0, capacity));
}

uint32_t SideFromFile(uint32_t side, MapFileResult& result, std::string_view name) {
  // Only the low 9 bits count: 300 is clamped to 256 with a note, while 768 is read as 256 without
  // one.
  const uint32_t low = side & 511u;
  if (low <= kTileSide) return low;
  Note(result, MapFileStatus::kClamped,
       "gives a " + std::string(name) + " of " + Count(low) + " tiles; taken as " +
           Count(kTileSide) + ".");
  return kTileSide;
}
}  // namespace

MapFileResult DecodeTerrainFile(MapData& map, std::span<const uint8_t> bytes) {
  MapFileResult result;
  if (bytes.size() < kMapFileHeaderFieldBytes) {
    OutputDebugText("\r\nLoad Error3");
    Note(result, MapFileStatus::kShortHeader,
         "holds " + Count(bytes.size()) + " bytes, fewer than its header; the map was kept.");
    return result;
  }
  const uint32_t dataOffset = WordAt(bytes, 0);
  const uint32_t width = WordAt(bytes, 4);
  const uint32_t height = WordAt(bytes, 8);
  ReportErrorValue(dataOffset);
  ReportErrorValue(width);
  ReportErrorValue(height);
  // An offset at or past the end gives an empty span, as subspan must not start beyond the data;
  // the file is then noted as cut with 0 bytes.
  const std::span<const uint8_t> tiles =
      bytes.size() > dataOffset ? bytes.subspan(dataOffset) : std::span<const uint8_t>{};
  const size_t got = std::min<size_t>(tiles.size(), kTerrainGridBytes);
  if (got > 0) std::memcpy(map.grids.TileGrid.data(), tiles.data(), got);
  // The tiles that were present are already in the grid at this point; returning here keeps only
  // the old width and height.
  if (got < kTerrainGridBytes) {
    OutputDebugText("\r\nLoad Error3");
    Note(result, MapFileStatus::kCut,
         "holds " + Count(got) + " of the " + Count(kTerrainGridBytes) +
             " bytes of the tile layer; the map size was kept.");
    return result;
  }
  map.settings.MapWidth = SideFromFile(width, result, "width");
  map.settings.MapHeight = SideFromFile(height, result, "height");
  return result;
}

MapFileResult DecodeIsoTilesFile(MapData& map, std::span<const uint8_t> file,
                                 uint32_t emptyAltitude) {
  MapFileResult result;
  const std::span<const uint8_t> bytes = InWorkBuffer(file, kListWorkBufferBytes);
  if (HeaderIsShort(bytes, result)) return result;
  // The offset and both sides are cut to 9 bits, so the product below is at most 511 x 511.
  const uint32_t dataOffset = WordAt(bytes, 0) & 511u;
  MapState& settings = map.settings;
  settings.IsoColumns = WordAt(bytes, 4) & 511u;
  settings.IsoRows = WordAt(bytes, 8) & 511u;
  ReportErrorValue(dataOffset);
  ReportErrorValue(settings.IsoColumns);
  ReportErrorValue(settings.IsoRows);

  const uint64_t named = uint64_t{settings.IsoColumns} * settings.IsoRows;
  // The division drops an incomplete last cell: 1018 bytes with an offset of 16 leave 1002, which
  // is 250 cells.
  const uint64_t present = bytes.size() > dataOffset ? (bytes.size() - dataOffset) / 4 : 0;
  const uint64_t copied = std::min({named, present, uint64_t{kIsoCapacity}});
  if (copied > 0) {
    std::memcpy(map.grids.TerrainGrid.data(), bytes.subspan(dataOffset).data(),
                static_cast<size_t>(copied) * sizeof(MapCell));
  }
  if (named > kIsoCapacity) {
    Note(result, MapFileStatus::kClamped,
         "names " + Count(named) + " cells, more than the " + Count(kIsoCapacity) +
             " the map holds; the first " + Count(copied) + " were taken.");
  } else if (copied < named) {
    Note(result, MapFileStatus::kCut,
         "ends after " + Count(copied) + " of the " + Count(named) +
             " cells it should hold; the others kept their values.");
  }
  // The range has to follow the new cells before composition, which works through the levels in
  // it. Both steps also run when cells were missing, because the column and row counts have
  // changed already.
  RecomputeAltitudeRange(map, emptyAltitude);
  ComposeTerrain(map);
  return result;
}

MapFileResult DecodeDoadsFile(MapData& map, std::span<const uint8_t> file) {
  MapFileResult result;
  const std::span<const uint8_t> bytes = InWorkBuffer(file, kListWorkBufferBytes);
  if (HeaderIsShort(bytes, result)) return result;
  ListHeader header;
  // Emptied only after the header check, so a short file keeps the old list, while a last index of
  // -1 leaves an empty one.
  map.doads.LastIndex = -1;
  if (!ReadListHeader(bytes, header)) return result;
  const uint32_t taken = TakeRecords(
      bytes, header.dataOffset, header.recordSize, kDoadRecordBytes,
      RecordsToTake(header.lastIndex, kDoadCapacity), [&map](std::span<const uint8_t> record) {
        // A record is the kind followed by x and y. The count of records taken covers those read
        // from the file, whatever PlaceDoad does with them.
        PlaceDoad(map, WordAt(record, 0), static_cast<int32_t>(WordAt(record, 4)),
                  static_cast<int32_t>(WordAt(record, 8)));
      });
  NotePartialList(result, int64_t{header.lastIndex} + 1, taken, kDoadCapacity, "doads");
  return result;
}

MapFileResult DecodeResourcesFile(MapData& map, std::span<const uint8_t> file) {
  MapFileResult result;
  const std::span<const uint8_t> bytes = InWorkBuffer(file, kListWorkBufferBytes);
  if (HeaderIsShort(bytes, result)) return result;
  ListHeader header;
  // As with the doads, the old list survives a short header but not a header that names no
  // records.
  map.resources.LastIndex = -1;
  if (!ReadListHeader(bytes, header)) return result;
  const uint32_t taken = TakeRecords(
      bytes, header.dataOffset, header.recordSize, kResourceRecordBytes,
      RecordsToTake(header.lastIndex, kResourceCapacity), [&map](std::span<const uint8_t> record) {
        PlaceResource(map, static_cast<int32_t>(WordAt(record, 0)),
                      static_cast<int32_t>(WordAt(record, 4)), WordAt(record, 8),
                      WordAt(record, 12));
      });
  NotePartialList(result, int64_t{header.lastIndex} + 1, taken, kResourceCapacity,
                  "resource fields");
  return result;
}

MapFileResult DecodePlayersFile(MapData& map, std::span<const uint8_t> file) {
  MapFileResult result;
  const std::span<const uint8_t> bytes = InWorkBuffer(file, kPlayersWorkBufferBytes);
  if (HeaderIsShort(bytes, result)) return result;
  const uint32_t dataOffset = WordAt(bytes, 0);
  const uint32_t recordCount = WordAt(bytes, 4);
  const uint32_t recordSize = WordAt(bytes, 8);
  ReportErrorValue(dataOffset);
  ReportErrorValue(recordCount);
  // The first record is taken even when the count is 0.
  const uint32_t named = std::max(recordCount, 1u);
  // Records carry no player number: their order in the file picks the player. A count of 3 sets
  // the first three starts and the others keep their values; a count of 10 fills all eight and is
  // noted as clamped.
  uint32_t slot = 0;
  const uint32_t taken = TakeRecords(bytes, dataOffset, recordSize, kPlayerRecordBytes,
                                     std::min<uint32_t>(named, kPlayerCount),
                                     [&map, &slot](std::span<const uint8_t> record) {
                                       PlayerStart& start = map.starts.PlayerStartTable[slot++];
                                       start.x = static_cast<int32_t>(WordAt(record, 0));
                                       start.y = static_cast<int32_t>(WordAt(record, 4));
                                       start.startAmount = WordAt(record, 8);
                                     });
  NotePartialList(result, named, taken, kPlayerCount, "player records");
  return result;
}

uint64_t TerrainFileBytesWanted(std::span<const uint8_t> header) {
  // Without a full header the data offset is unknown, so only the header is asked for; a call with
  // those bytes then gives the full length.
  if (header.size() < kMapFileHeaderFieldBytes) return kMapFileHeaderFieldBytes;
  return std::max<uint64_t>(uint64_t{WordAt(header, 0)} + kTerrainGridBytes,
                            kMapFileHeaderFieldBytes);
}

uint64_t ListFileBytesWanted(std::span<const uint8_t>) {
  // Independent of the header, since the list decoders ignore everything past their work buffer.
  return kListWorkBufferBytes;
}

uint64_t PlayersFileBytesWanted(std::span<const uint8_t>) {
  return kPlayersWorkBufferBytes;
}

}  // namespace tesk
