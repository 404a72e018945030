#include "tools/mapcli/map_check.h"

#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cstdint>

#include "core/grids.h"
#include "document/document.h"
#include "document/map_file_set.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "platform/files.h"
#include "tools/mapcli/map_names.h"

namespace tesk::mapcli {
namespace {

constexpr std::array<std::string_view, 5> kSetExtensions = {
    kTerrainExtension, kIsoTilesExtension, kDoadsExtension, kResourcesExtension, kPlayersExtension};

std::string Number(int64_t n) {
  return std::to_string(n);
}

// The data offset and the two header values of a file, as far as they were
// read; false when fewer than 12 bytes could be read.
bool ReadHeaderWords(const std::string& path, std::array<uint32_t, 3>& words) {
  FileReader reader;
  if (!OpenFileForReading(path, reader)) return false;
  const uint32_t got = ReadFileBytes(reader, words.data(), sizeof words);
  CloseFile(reader);
  return got == sizeof words;
}

// The size in bytes a file should have by its header: the data offset and
// the payload the header announces, read the way the editor's readers read
// the header (low 9 bits of the .isotiles fields, a .players count of 0 as
// one record), and never less than the header itself.
uint64_t ImpliedFileSize(std::string_view extension, const std::array<uint32_t, 3>& words) {
  const auto [offset, first, second] = words;
  uint64_t payload = 0;
  uint64_t dataOffset = offset;
  if (extension == kTerrainExtension) {
    payload = sizeof(Grids.TileGrid);
  } else if (extension == kIsoTilesExtension) {
    dataOffset = offset & 511u;
    payload = uint64_t{first & 511u} * (second & 511u) * sizeof(MapCell);
  } else if (extension == kPlayersExtension) {
    payload = uint64_t{std::max(first, 1u)} * second;
  } else {
    // .doads and .resources: the last index, -1 for none.
    const int64_t records = std::max<int64_t>(int64_t{static_cast<int32_t>(first)} + 1, 0);
    payload = static_cast<uint64_t>(records) * second;
  }
  return std::max<uint64_t>(dataOffset + payload, kMapFileHeaderBytes);
}

void CheckFiles(const std::vector<MapFileFailure>& readFailures,
                std::vector<CheckFinding>& findings) {
  for (const std::string_view extension : kSetExtensions) {
    const std::string path = MapPathWithExtension(extension);
    bool reported = false;
    for (const MapFileFailure& failure : readFailures) {
      if (failure.path != path) continue;
      findings.push_back({"files", failure.path + ": " + failure.reason});
      reported = true;
    }
    std::array<uint32_t, 3> words{};
    if (reported || !ReadHeaderWords(path, words)) continue;
    const uint64_t implied = ImpliedFileSize(extension, words);
    const uint64_t actual =
        static_cast<uint64_t>(QFileInfo(QString::fromStdString(ResolvePath(path))).size());
    if (actual != implied) {
      findings.push_back({"files", path + ": holds " + Number(static_cast<int64_t>(actual)) +
                                       " bytes; its header implies " +
                                       Number(static_cast<int64_t>(implied)) + "."});
    }
  }
}

bool InsideMap(int32_t x, int32_t y) {
  return x >= 0 && y >= 0 && int64_t{x} < 32 * int64_t{Map.MapWidth} &&
         int64_t{y} < 32 * int64_t{Map.MapHeight};
}

std::string PixelText(int32_t x, int32_t y) {
  return "map pixel (" + Number(x) + ", " + Number(y) + ")";
}

std::string MapPixelsText() {
  return "the map is " + Number(32 * int64_t{Map.MapWidth}) + " x " +
         Number(32 * int64_t{Map.MapHeight}) + " pixels";
}

void CheckRequiredObjects(std::vector<CheckFinding>& findings) {
  constexpr std::string_view kRule = "each valid map must have at least ";
  if (ResourceList.LastIndex < 0) {
    findings.push_back({"resources", "no resource field: " + std::string(kRule) + "1 resource."});
  }
  if (DoadList.LastIndex < 0) {
    findings.push_back({"doads", "no doad: " + std::string(kRule) + "1 doad."});
  }
  const auto& starts = PlayerStarts.PlayerStartTable;
  if (std::none_of(starts.begin(), starts.end(), [](const PlayerStart& s) { return s.IsSet(); })) {
    findings.push_back(
        {"start-points", "no start position: " + std::string(kRule) + "1 start point."});
  }
  if (Map.MapWidth % 2 != 0 || Map.MapHeight % 2 != 0) {
    findings.push_back({"even-size", "the map is " + Number(Map.MapWidth) + " x " +
                                         Number(Map.MapHeight) +
                                         " squares: each valid map must have an even size."});
  }
}

void CheckStartPositions(std::vector<CheckFinding>& findings) {
  for (int player = 1; player <= kPlayerCount; ++player) {
    const PlayerStart& start = PlayerStarts.PlayerStartTable[static_cast<size_t>(player - 1)];
    if (!start.IsSet()) continue;
    const std::string who = PlayerName(player) + ": the start at " + PixelText(start.x, start.y);
    if (!InsideMap(start.x, start.y)) {
      findings.push_back(
          {"start-position", who + " lies outside the map (" + MapPixelsText() + ")."});
      continue;
    }
    const int32_t tx = start.x / 32;
    const int32_t ty = start.y / 32;
    if (StartSiteTest(tx - 2, ty - 2) == 0) {
      findings.push_back(
          {"start-position",
           who + ", tile (" + Number(tx) + ", " + Number(ty) +
               "), fails the start site rules: its 5 x 5 block must lie inside the map, be "
               "walkable, hold no doad and keep more than 4 tiles from every resource field."});
    }
  }
}

void CheckDoads(std::vector<CheckFinding>& findings) {
  for (int32_t i = 0; i <= DoadList.LastIndex; ++i) {
    const DoadRecord& doad = DoadList.records[static_cast<size_t>(i)];
    const std::string which = "doad " + Number(i) + " (kind " + Number(doad.kind) + ")";
    if (DoadKindTable(doad.kind).itemName == nullptr) {
      findings.push_back(
          {"doad-kind", which + " is of no known kind: " + KnownDoadKindsText() + "."});
    }
    if (!InsideMap(doad.x, doad.y)) {
      findings.push_back({"doad-position", which + " at " + PixelText(doad.x, doad.y) +
                                               " lies outside the map (" + MapPixelsText() + ")."});
    }
  }
}

void CheckResourceFields(std::vector<CheckFinding>& findings) {
  for (int32_t i = 0; i <= ResourceList.LastIndex; ++i) {
    const ResourceRecord& field = ResourceList.records[static_cast<size_t>(i)];
    if (InsideMap(field.x, field.y)) continue;
    findings.push_back(
        {"resource-position", "resource field " + Number(i) + " at " + PixelText(field.x, field.y) +
                                  " lies outside the map (" + MapPixelsText() + ")."});
  }
}

}  // namespace

std::vector<CheckFinding> CheckOpenedMap(const std::vector<MapFileFailure>& readFailures) {
  std::vector<CheckFinding> findings;
  CheckFiles(readFailures, findings);
  CheckRequiredObjects(findings);
  CheckStartPositions(findings);
  CheckDoads(findings);
  CheckResourceFields(findings);
  return findings;
}

}  // namespace tesk::mapcli
