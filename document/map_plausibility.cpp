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

MapFileVerdict Counted(std::string taken) {
  return {true, {}, std::move(taken)};
}
MapFileVerdict NotCounted(std::string reason) {
  return {false, std::move(reason), {}};
}

// A list file of records of recordBytes: its header gives that record size
// and the number of records it names (as a last index for .doads and
// .resources, -1 for none; as a count for .players).
MapFileVerdict JudgeRecords(const HeaderWords& words, uint32_t recordBytes, int64_t records,
                            std::string_view what) {
  if (words.second != recordBytes) {
    return NotCounted("its header gives records of " + Count(words.second) + " bytes, not the " +
                      Count(recordBytes) + " of its kind.");
  }
  if (records < 0) {
    return NotCounted("its header names a last index of " + std::to_string(records - 1) + ".");
  }
  return Counted(Count(static_cast<uint64_t>(records)) + " " + std::string(what));
}

int64_t LastIndexRecords(uint32_t lastIndex) {
  return int64_t{static_cast<int32_t>(lastIndex)} + 1;
}

// The lengths the header's counts give the file; 0 for a second one when
// there is only one.
struct ImpliedLengths {
  uint64_t length;
  uint64_t alternative;
};

ImpliedLengths Implied(std::string_view extension, const HeaderWords& words) {
  const uint64_t offset = words.dataOffset;
  if (extension == kTerrainExtension) return {offset + sizeof(Grids.TileGrid), 0};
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
  return {offset + static_cast<uint64_t>(std::max<int64_t>(LastIndexRecords(words.first), 0)) *
                      words.second,
          0};
}

MapFileVerdict JudgeCounts(std::string_view extension, const HeaderWords& words) {
  if (extension == kTerrainExtension) {
    const uint32_t width = std::min<uint32_t>(words.first & 511u, kTileSide);
    const uint32_t height = std::min<uint32_t>(words.second & 511u, kTileSide);
    return Counted("a map of " + Count(width) + " x " + Count(height) + " squares");
  }
  if (extension == kIsoTilesExtension) {
    // The reader takes the low 9 bits of each, which are all the editor writes.
    if (words.dataOffset > 511 || words.first > 511 || words.second > 511) {
      return NotCounted("its header gives a data offset of " + Count(words.dataOffset) + " and " +
                        Count(words.first) + " x " + Count(words.second) +
                        " iso cells; none of them can be above 511.");
    }
    return Counted(Count(words.first) + " x " + Count(words.second) + " iso cells");
  }
  if (extension == kDoadsExtension) {
    return JudgeRecords(words, kDoadRecordBytes, LastIndexRecords(words.first), "doads");
  }
  if (extension == kResourcesExtension) {
    return JudgeRecords(words, kResourceRecordBytes, LastIndexRecords(words.first),
                        "resource fields");
  }
  // The reader takes the first record also when the count is 0.
  return JudgeRecords(words, kPlayerRecordBytes, std::max(words.first, 1u), "player records");
}

MapFileVerdict JudgeFile(std::string_view extension, const MapFileLook& look) {
  if (!look.nameFits) return NotCounted("its name is longer than 511 characters.");
  if (!look.facts.exists) return NotCounted("does not exist.");
  if (!look.facts.regular) return NotCounted("is not a regular file.");
  const uint64_t length = look.facts.size;
  if (length < kMapFileHeaderBytes) {
    return NotCounted("holds " + Count(length) + " bytes, fewer than its header.");
  }
  const HeaderWords words = WordsOf(look);
  if (words.dataOffset < kMapFileHeaderBytes) {
    return NotCounted("its header puts the data at byte " + Count(words.dataOffset) +
                      ", inside the header.");
  }
  MapFileVerdict verdict = JudgeCounts(extension, words);
  if (!verdict.countsAsRead) return verdict;
  const ImpliedLengths implied = Implied(extension, words);
  if (length != implied.length && length != implied.alternative) {
    verdict.countsAsRead = false;
    verdict.reason =
        "holds " + Count(length) + " bytes; its header implies " + Count(implied.length) + ".";
  }
  return verdict;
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
