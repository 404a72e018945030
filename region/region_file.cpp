#include "region/region_file.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include "core/editor_state.h"
#include "core/map_data.h"
#include "document/document.h"
#include "document/map_file_set.h"
#include "document/map_plausibility.h"
#include "document/open_save.h"

namespace tesk {
namespace {

constexpr std::array<char, 8> kTag = {'T', 'E', 'S', 'K', 'R', 'G', 'N', '1'};

// A map cleared for reading has the start-up altitude as the range it takes
// when its .isotiles file holds no cell.
constexpr uint32_t kEmptyMapAltitude = ToolState{}.CurrentAltitude;

// The document's file identity, put back when it goes: the region's set is
// named by taking its path as the map path to be written or read.
class FileIdentityKeeper {
 public:
  FileIdentityKeeper() : document_(Document) {}
  ~FileIdentityKeeper() { Document = document_; }
  FileIdentityKeeper(const FileIdentityKeeper&) = delete;
  FileIdentityKeeper& operator=(const FileIdentityKeeper&) = delete;

 private:
  DocumentState document_;
};

// The region's map (the lists hold what fits).
std::unique_ptr<MapData> BuildRegionMap(const Region& region) {
  auto built = std::make_unique<MapData>();
  MapData& map = *built;
  uint32_t lowest = 0xFFu;
  for (const MapCell cell : region.cells) lowest = std::min(lowest, cell.Altitude());
  map.settings.MapWidth = static_cast<uint32_t>(region.SquareWidth());
  map.settings.MapHeight = static_cast<uint32_t>(region.SquareHeight());
  map.settings.IsoColumns = kIsoStride;
  map.settings.IsoRows = kIsoCapacity / kIsoStride;
  map.grids.TerrainGrid.fill(MapCell::Make(0, lowest, 0, 1));
  const CellBlock block = RegionBlockAt(region, {0, 0});
  for (int32_t j = 0; j < region.rows; ++j) {
    for (int32_t i = 0; i < region.columns; ++i) {
      const IsoCellRef cell = BlockCell(block, i, j);
      WriteCell(map, region.Cell(i, j), cell.column, cell.row);
    }
  }
  // Every cell of the grid is in use, so the empty range is never taken.
  RecomputeAltitudeRange(map, kEmptyMapAltitude);
  for (int32_t y = 0; y < region.SquareHeight(); ++y) {
    for (int32_t x = 0; x < region.SquareWidth(); ++x) WriteTile(map, region.Square(x, y), x, y);
  }
  for (const RegionDoad& doad : region.doads) {
    if (map.doads.LastIndex + 1 >= kDoadCapacity) break;
    map.doads.records[static_cast<size_t>(++map.doads.LastIndex)] = {doad.kind, doad.x, doad.y, 1};
  }
  for (const RegionField& field : region.fields) {
    if (map.resources.LastIndex + 1 >= kResourceCapacity) break;
    map.resources.records[static_cast<size_t>(++map.resources.LastIndex)] = {
        field.x, field.y, field.amount, field.maxAmount, 0, 0, 1};
  }
  for (const RegionStart& start : region.starts) {
    map.starts.PlayerStartTable[start.player - 1] = {start.x, start.y, start.startAmount};
  }
  return built;
}

// The order the files are taken back in: those whose decoder composes the
// squares (the cells) first, then the others in the table's order, so that
// painted squares stay painted. The clipboard's bytes hold the files in this
// order too.
constexpr std::array<const MapFileKind*, kMapFileKindCount> kRegionOrder = [] {
  std::array<const MapFileKind*, kMapFileKindCount> order{};
  size_t next = 0;
  for (const bool composes : {true, false}) {
    for (const MapFileKind& kind : kMapFileKinds) {
      if (kind.composesSquares == composes) order[next++] = &kind;
    }
  }
  return order;
}();

// The map as read, taken whole as a region.
bool TakeReadMap(const MapData& map, Region& region) {
  const CellBlock block = WholeMapBlock(map);
  if (block.Empty()) return false;
  region = CopyRegion(map, block);
  return true;
}

// Lowest byte first on every host: 0x01020304 becomes 04 03 02 01.
void PutWord(std::vector<uint8_t>& bytes, uint32_t word) {
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(word >> shift));
}

// The reverse of PutWord, built from the highest byte down. The caller must make sure that four
// bytes remain at the offset.
uint32_t WordAt(std::span<const uint8_t> bytes, size_t at) {
  uint32_t word = 0;
  for (int k = 3; k >= 0; --k) word = (word << 8) | bytes[at + static_cast<size_t>(k)];
  return word;
}

}  // namespace

MapSetReport ExportRegion(const Region& region, std::string_view path) {
  MapSetReport refused{MapFileCommand::kSave, std::string(path), false, true, {}, {}};
  if (region.Empty() || region.stagger != 0) return refused;
  const auto map = BuildRegionMap(region);
  const FileIdentityKeeper identity;
  if (!TakeMapPath(path)) return refused;
  MapSetReport report = WriteMapFiles(*map);
  report.path = path;
  return report;
}

bool ImportRegion(std::string_view path, Region& region, MapSetReport& report) {
  report = MapSetReport{MapFileCommand::kOpen, std::string(path), false, true, {}, {}};
  const FileIdentityKeeper identity;
  if (!TakeMapPath(path)) return false;
  report.pathTaken = true;
  // As an Open, except that an interrupted save is only told of: the pasted
  // set's folder is not the map's, and a paste changes nothing there. A set
  // of which no file counts as read is no region.
  report.interruptedSave =
      RecoverInterruptedSave(path, ExtensionOffsetOf(path), FileSetRecoveryMode::kReportOnly);
  report.setRead = AnyFileCounts(JudgeMapSet(LookAtMapSet(path, ExtensionOffsetOf(path))));
  if (!report.setRead) return false;
  const auto map = std::make_unique<MapData>();
  for (const MapFileKind* kind : kRegionOrder) {
    report.files.push_back(ReadMapFile(*map, *kind, kEmptyMapAltitude));
  }
  if (report.files.front().status == MapFileStatus::kNotOpened) return false;
  return TakeReadMap(*map, region);
}

std::vector<uint8_t> RegionToBytes(const Region& region) {
  std::vector<uint8_t> bytes(kTag.begin(), kTag.end());
  if (region.Empty() || region.stagger != 0) return {};
  const auto map = BuildRegionMap(region);
  for (const MapFileKind* kind : kRegionOrder) {
    const std::vector<uint8_t> file = kind->encode(*map);
    PutWord(bytes, static_cast<uint32_t>(file.size()));
    bytes.insert(bytes.end(), file.begin(), file.end());
  }
  return bytes;
}

bool RegionFromBytes(std::span<const uint8_t> bytes, Region& region) {
  if (bytes.size() < kTag.size() || !std::equal(kTag.begin(), kTag.end(), bytes.begin()))
    return false;
  std::array<std::span<const uint8_t>, kMapFileKindCount> files;
  size_t at = kTag.size();
  for (std::span<const uint8_t>& file : files) {
    if (bytes.size() - at < 4) return false;
    const uint32_t size = WordAt(bytes, at);
    at += 4;
    if (bytes.size() - at < size) return false;
    file = bytes.subspan(at, size);
    at += size;
  }
  const auto map = std::make_unique<MapData>();
  for (size_t k = 0; k < files.size(); ++k)
    kRegionOrder[k]->decode(*map, files[k], kEmptyMapAltitude);
  return TakeReadMap(*map, region);
}

}  // namespace tesk
