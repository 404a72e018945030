#include "tools/mapcli/map_check.h"

#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cstdint>

#include "core/grids.h"
#include "document/document.h"
#include "document/map_file_set.h"
#include "platform/files.h"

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
                std::vector<MapProblem>& findings) {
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

}  // namespace

std::vector<MapProblem> CheckOpenedMap(const std::vector<MapFileFailure>& readFailures) {
  std::vector<MapProblem> findings;
  CheckFiles(readFailures, findings);
  for (MapProblem& problem : FindMapProblems()) findings.push_back(std::move(problem));
  return findings;
}

}  // namespace tesk::mapcli
