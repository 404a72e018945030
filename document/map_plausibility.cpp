#include "document/map_plausibility.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "document/document.h"

namespace tesk {
namespace {

MapFileHeaderWords WordsOf(const MapFileLook& look) {
  MapFileHeaderWords words;
  std::memcpy(&words, look.header.data(), sizeof words);
  return words;
}

std::string Count(uint64_t n) {
  return std::to_string(n);
}

// Why the header does not fit the file's length; empty when it does.
std::string WrongHeader(const MapFileHeaderWords& words, const MapFileCounts& counts,
                        uint64_t length) {
  if (words.dataOffset < kMapFileHeaderBytes) {
    return "its header puts the data at byte " + Count(words.dataOffset) + ", inside the header.";
  }
  if (!counts.wrong.empty()) return counts.wrong;
  if (length == counts.length || length == counts.alternative) return {};
  return "holds " + Count(length) + " bytes; its header implies " + Count(counts.length) + ".";
}

MapFileVerdict JudgeFile(const MapFileKind& kind, const MapFileLook& look) {
  if (!look.nameFits) return {false, "its name is longer than 511 characters.", {}};
  if (!look.facts.exists) return {false, "does not exist.", {}};
  if (!look.facts.regular) return {false, "is not a regular file.", {}};
  const uint64_t length = look.facts.size;
  if (length < kMapFileHeaderBytes) {
    return {false, "holds " + Count(length) + " bytes, fewer than its header.", {}};
  }
  const MapFileHeaderWords words = WordsOf(look);
  MapFileCounts counts = kind.counts(words);
  std::string wrong = WrongHeader(words, counts, length);
  return {wrong.empty(), std::move(wrong), std::move(counts.taken)};
}

}  // namespace

MapSetLook LookAtMapSet(std::string_view path, uint32_t extensionOffset) {
  MapSetLook look;
  for (size_t i = 0; i < kMapFileKinds.size(); ++i) {
    MapFileLook& file = look[i];
    const std::string name = SetFileName(path, extensionOffset, kMapFileKinds[i].extension);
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
  for (size_t i = 0; i < look.size(); ++i) verdicts[i] = JudgeFile(kMapFileKinds[i], look[i]);
  return verdicts;
}

bool AnyFileCounts(const MapSetVerdicts& verdicts) {
  return std::any_of(verdicts.begin(), verdicts.end(),
                     [](const MapFileVerdict& verdict) { return verdict.countsAsRead; });
}

}  // namespace tesk
