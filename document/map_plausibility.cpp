#include "document/map_plausibility.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/grids.h"
#include "document/document.h"

namespace tesk {
namespace {

struct HeaderWords {
  uint32_t dataOffset;
  uint32_t first;
  uint32_t second;
};

HeaderWords WordsOf(const MapFileLook& look) {
  HeaderWords words;
  std::memcpy(&words, look.header.data(), sizeof words);
  return words;
}

std::string Count(uint64_t n) {
  return std::to_string(n);
}

// Whether a file's counts are those of its kind; the reason when not.
struct CountsCheck {
  bool fit = true;
  std::string reason;
};

CountsCheck WrongCounts(std::string reason) {
  return {false, std::move(reason)};
}

// A list file of records of recordBytes: its header gives that record size
// and, as a last index for .doads and .resources, no fewer than -1.
CountsCheck CheckRecords(const HeaderWords& words, uint32_t recordBytes, bool lastIndex) {
  if (words.second != recordBytes) {
    return WrongCounts("its header gives records of " + Count(words.second) + " bytes, not the " +
                       Count(recordBytes) + " of its kind.");
  }
  if (lastIndex && static_cast<int32_t>(words.first) < -1) {
    return WrongCounts("its header names a last index of " +
                       std::to_string(static_cast<int32_t>(words.first)) + ".");
  }
  return {};
}

int64_t LastIndexRecords(uint32_t lastIndex) {
  return std::max<int64_t>(int64_t{static_cast<int32_t>(lastIndex)} + 1, 0);
}

// The lengths the header's counts give the file; 0 for a second one when
// there is only one.
struct ImpliedLengths {
  uint64_t length;
  uint64_t alternative;
};

ImpliedLengths Implied(std::string_view extension, const HeaderWords& words) {
  const uint64_t offset = words.dataOffset;
  if (extension == kTerrainExtension) return {offset + sizeof(MapGrids::TileGrid), 0};
  if (extension == kIsoTilesExtension) {
    // The editor writes the header of a grid it could not hold whole with
    // the cells it holds; a file may also carry every cell it names.
    const uint64_t cells = uint64_t{words.first} * words.second;
    return {offset + std::min<uint64_t>(cells, kIsoCapacity) * sizeof(MapCell),
            offset + cells * sizeof(MapCell)};
  }
  if (extension == kPlayersExtension) {
    return {offset + uint64_t{std::max(words.first, 1u)} * words.second, 0};
  }
  return {offset + static_cast<uint64_t>(LastIndexRecords(words.first)) * words.second, 0};
}

CountsCheck CheckCounts(std::string_view extension, const HeaderWords& words) {
  if (extension == kTerrainExtension) return {};
  if (extension == kIsoTilesExtension) {
    // The reader takes the low 9 bits of each, which are all the editor writes.
    if (words.dataOffset > 511 || words.first > 511 || words.second > 511) {
      return WrongCounts("its header gives a data offset of " + Count(words.dataOffset) + " and " +
                         Count(words.first) + " x " + Count(words.second) +
                         " iso cells; none of them can be above 511.");
    }
    return {};
  }
  if (extension == kDoadsExtension) return CheckRecords(words, kDoadRecordBytes, true);
  if (extension == kResourcesExtension) return CheckRecords(words, kResourceRecordBytes, true);
  return CheckRecords(words, kPlayerRecordBytes, false);
}

// What a reader takes by the header, as far as the file holds it.
std::string TakenBy(std::string_view extension, const HeaderWords& words) {
  if (extension == kTerrainExtension) {
    return "a map of " + Count(std::min<uint32_t>(words.first & 511u, kTileSide)) + " x " +
           Count(std::min<uint32_t>(words.second & 511u, kTileSide)) + " squares";
  }
  if (extension == kIsoTilesExtension) {
    return Count(words.first & 511u) + " x " + Count(words.second & 511u) + " iso cells";
  }
  if (extension == kDoadsExtension) {
    return Count(static_cast<uint64_t>(LastIndexRecords(words.first))) + " doads";
  }
  if (extension == kResourcesExtension) {
    return Count(static_cast<uint64_t>(LastIndexRecords(words.first))) + " resource fields";
  }
  // The first record is taken also when the count is 0.
  return Count(std::max(words.first, 1u)) + " player records";
}

CountsCheck CheckHeader(std::string_view extension, const HeaderWords& words, uint64_t length) {
  if (words.dataOffset < kMapFileHeaderBytes) {
    return WrongCounts("its header puts the data at byte " + Count(words.dataOffset) +
                       ", inside the header.");
  }
  CountsCheck counts = CheckCounts(extension, words);
  if (!counts.fit) return counts;
  const ImpliedLengths implied = Implied(extension, words);
  if (length == implied.length || length == implied.alternative) return {};
  return WrongCounts("holds " + Count(length) + " bytes; its header implies " +
                     Count(implied.length) + ".");
}

MapFileVerdict JudgeFile(std::string_view extension, const MapFileLook& look) {
  if (!look.nameFits) return {false, "its name is longer than 511 characters.", {}};
  if (!look.facts.exists) return {false, "does not exist.", {}};
  if (!look.facts.regular) return {false, "is not a regular file.", {}};
  const uint64_t length = look.facts.size;
  if (length < kMapFileHeaderBytes) {
    return {false, "holds " + Count(length) + " bytes, fewer than its header.", {}};
  }
  const HeaderWords words = WordsOf(look);
  CountsCheck check = CheckHeader(extension, words, length);
  return {check.fit, std::move(check.reason), TakenBy(extension, words)};
}

}  // namespace

MapSetLook LookAtMapSet(std::string_view path, uint32_t extensionOffset) {
  MapSetLook look;
  for (size_t i = 0; i < kMapSetReadOrder.size(); ++i) {
    MapFileLook& file = look[i];
    const std::string name = SetFileName(path, extensionOffset, kMapSetReadOrder[i]);
    file.nameFits = name.size() <= kMapPathCapacity;
    if (!file.nameFits) continue;
    file.facts = LookUpFile(name);
    FileReader reader;
    if (!file.facts.regular || !OpenFileForReading(name, reader)) continue;
    ReadFileBytes(reader, file.header.data(), static_cast<uint32_t>(file.header.size()));
    CloseFile(reader);
  }
  return look;
}

MapSetVerdicts JudgeMapSet(const MapSetLook& look) {
  // The five headers share no count: the editor writes the map size and the
  // iso grid's size independently (New Map keeps the grid's cells at every
  // map size), so each file is judged by its own header and length.
  MapSetVerdicts verdicts;
  for (size_t i = 0; i < look.size(); ++i) verdicts[i] = JudgeFile(kMapSetReadOrder[i], look[i]);
  return verdicts;
}

bool AnyFileCounts(const MapSetVerdicts& verdicts) {
  return std::any_of(verdicts.begin(), verdicts.end(),
                     [](const MapFileVerdict& verdict) { return verdict.countsAsRead; });
}

}  // namespace tesk
