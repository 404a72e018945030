#include "region/region_file.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include "core/grids.h"
#include "document/document.h"
#include "document/map_file_readers.h"
#include "document/map_file_set.h"
#include "document/map_file_writers.h"
#include "document/map_plausibility.h"
#include "document/open_save.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"

namespace tesk {
namespace {

constexpr std::array<char, 8> kTag = {'T', 'E', 'S', 'K', 'R', 'G', 'N', '1'};

// The map, its lists and its file identity, put back when it goes: the
// region's map is built in their place to be written or read.
class MapKeeper {
 public:
  MapKeeper()
      : grids_(std::make_unique<MapGrids>(Grids)),
        map_(Map),
        doads_(DoadList),
        fields_(ResourceList),
        starts_(PlayerStarts),
        document_(Document) {}
  ~MapKeeper() {
    Grids = *grids_;
    Map = map_;
    DoadList = doads_;
    ResourceList = fields_;
    PlayerStarts = starts_;
    Document = document_;
  }
  MapKeeper(const MapKeeper&) = delete;
  MapKeeper& operator=(const MapKeeper&) = delete;

 private:
  std::unique_ptr<MapGrids> grids_;
  MapState map_;
  DoadListState doads_;
  ResourceListState fields_;
  PlayerStartState starts_;
  DocumentState document_;
};

// The region's map in the map's records (the lists hold what fits).
void BuildRegionMap(const Region& region) {
  uint32_t lowest = 0xFFu;
  for (const MapCell cell : region.cells) lowest = std::min(lowest, cell.Altitude());
  Map.MapWidth = static_cast<uint32_t>(region.SquareWidth());
  Map.MapHeight = static_cast<uint32_t>(region.SquareHeight());
  Map.IsoColumns = kIsoStride;
  Map.IsoRows = kIsoCapacity / kIsoStride;
  Grids.TerrainGrid.fill(MapCell::Make(0, lowest, 0, 1));
  Grids.TileGrid.fill(TileWord{});
  const CellBlock block = RegionBlockAt(region, {0, 0});
  for (int32_t j = 0; j < region.rows; ++j) {
    for (int32_t i = 0; i < region.columns; ++i) {
      const IsoCellRef cell = BlockCell(block, i, j);
      WriteCell(region.Cell(i, j), cell.column, cell.row);
    }
  }
  RecomputeAltitudeRange();
  for (int32_t y = 0; y < region.SquareHeight(); ++y) {
    for (int32_t x = 0; x < region.SquareWidth(); ++x) WriteTile(region.Square(x, y), x, y);
  }
  ResetDoadList();
  for (const RegionDoad& doad : region.doads) {
    if (DoadList.LastIndex + 1 >= kDoadCapacity) break;
    DoadList.records[static_cast<size_t>(++DoadList.LastIndex)] = {doad.kind, doad.x, doad.y, 1};
  }
  ResetResourceList();
  for (const RegionField& field : region.fields) {
    if (ResourceList.LastIndex + 1 >= kResourceCapacity) break;
    ResourceList.records[static_cast<size_t>(++ResourceList.LastIndex)] = {
        field.x, field.y, field.amount, field.maxAmount, 0, 0, 1};
  }
  ResetPlayerStarts();
  for (const RegionStart& start : region.starts) {
    PlayerStarts.PlayerStartTable[start.player - 1] = {start.x, start.y, start.startAmount};
  }
}

using Encoder = std::vector<uint8_t> (*)();
using Decoder = MapFileResult (*)(std::span<const uint8_t>);

// The order the files are taken back in: the cells, composed, before the
// squares, so that painted squares stay painted.
constexpr std::array<Encoder, 5> kEncoders = {
    EncodeIsoTilesFile, EncodeTerrainFile, EncodeDoadsFile, EncodeResourcesFile, EncodePlayersFile};
constexpr std::array<Decoder, 5> kDecoders = {
    DecodeIsoTilesFile, DecodeTerrainFile, DecodeDoadsFile, DecodeResourcesFile, DecodePlayersFile};

// The map as read, taken whole as a region.
bool TakeReadMap(Region& region) {
  const CellBlock block = WholeMapBlock();
  if (block.Empty()) return false;
  region = CopyRegion(block);
  return true;
}

void ClearForReading() {
  ResetMapModule();
  ResetDoadList();
  ResetResourceList();
  ResetPlayerStarts();
}

void PutWord(std::vector<uint8_t>& bytes, uint32_t word) {
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(word >> shift));
}

uint32_t WordAt(std::span<const uint8_t> bytes, size_t at) {
  uint32_t word = 0;
  for (int k = 3; k >= 0; --k) word = (word << 8) | bytes[at + static_cast<size_t>(k)];
  return word;
}

}  // namespace

MapSetReport ExportRegion(const Region& region, std::string_view path) {
  MapSetReport refused{MapFileCommand::kSave, std::string(path), false, true, {}, {}};
  if (region.Empty() || region.stagger != 0) return refused;
  const MapKeeper keeper;
  BuildRegionMap(region);
  if (!TakeMapPath(path)) return refused;
  MapSetReport report = WriteMapFiles();
  report.path = path;
  return report;
}

bool ImportRegion(std::string_view path, Region& region, MapSetReport& report) {
  report = MapSetReport{MapFileCommand::kOpen, std::string(path), false, true, {}, {}};
  const MapKeeper keeper;
  if (!TakeMapPath(path)) return false;
  report.pathTaken = true;
  // As an Open, except that an interrupted save is only told of: the pasted
  // set's folder is not the map's, and a paste changes nothing there. A set
  // of which no file counts as read is no region.
  report.interruptedSave =
      RecoverInterruptedSave(path, ExtensionOffsetOf(path), FileSetRecoveryMode::kReportOnly);
  report.setRead = AnyFileCounts(JudgeMapSet(LookAtMapSet(path, ExtensionOffsetOf(path))));
  if (!report.setRead) return false;
  ClearForReading();
  for (const auto read :
       {ReadIsoTilesFile, ReadTerrainFile, ReadDoadsFile, ReadResourcesFile, ReadPlayersFile}) {
    report.files.push_back(read());
  }
  if (report.files.front().status == MapFileStatus::kNotOpened) return false;
  return TakeReadMap(region);
}

std::vector<uint8_t> RegionToBytes(const Region& region) {
  std::vector<uint8_t> bytes(kTag.begin(), kTag.end());
  if (region.Empty() || region.stagger != 0) return {};
  const MapKeeper keeper;
  BuildRegionMap(region);
  for (const Encoder encode : kEncoders) {
    const std::vector<uint8_t> file = encode();
    PutWord(bytes, static_cast<uint32_t>(file.size()));
    bytes.insert(bytes.end(), file.begin(), file.end());
  }
  return bytes;
}

bool RegionFromBytes(std::span<const uint8_t> bytes, Region& region) {
  if (bytes.size() < kTag.size() || !std::equal(kTag.begin(), kTag.end(), bytes.begin()))
    return false;
  std::array<std::span<const uint8_t>, 5> files;
  size_t at = kTag.size();
  for (std::span<const uint8_t>& file : files) {
    if (bytes.size() - at < 4) return false;
    const uint32_t size = WordAt(bytes, at);
    at += 4;
    if (bytes.size() - at < size) return false;
    file = bytes.subspan(at, size);
    at += size;
  }
  const MapKeeper keeper;
  ClearForReading();
  for (size_t k = 0; k < files.size(); ++k) kDecoders[k](files[k]);
  return TakeReadMap(region);
}

}  // namespace tesk
