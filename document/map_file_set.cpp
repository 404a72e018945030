#include "document/map_file_set.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "document/document.h"
#include "document/map_file_readers.h"
#include "document/map_file_writers.h"
#include "platform/debug_output.h"
#include "platform/file_set.h"
#include "platform/files.h"
#include "terrain/composition.h"
#include "terrain/painted_squares.h"

namespace tesk {
namespace {
constexpr std::string_view kNameTooLong = "the name is longer than 511 characters";

// Whether a read took values from the file (all, the first, or what
// arrived), rather than keeping the map's part as it was.
bool TookFileValues(MapFileStatus status) {
  return status == MapFileStatus::kRead || status == MapFileStatus::kClamped ||
         status == MapFileStatus::kCut || status == MapFileStatus::kUnlikeItsKind;
}

// Names one file of the set: ReplaceExtension, then the full path into path
// and to the debug output. False when the name does not fit in MapPath; path
// then holds the name the file would have had.
bool NameSetFile(std::string_view extension, std::string& path) {
  const bool fits = ReplaceExtension(extension);
  path = fits ? std::string(MapPathText()) : MapPathWithExtension(extension);
  OutputDebugText(path);
  return fits;
}

// The bytes the last file was read into, kept for the next one. Main thread
// only, as the Document path that names the files.
std::vector<uint8_t> ReadBuffer;

// The journal of the set's saves (platform/file_set.h): beside its files,
// named as they are with a leading dot ("maps/.desert.journal" for
// "maps/desert.isotiles").
std::string JournalPathOf(std::string_view path, uint32_t extensionOffset) {
  const std::string named = SetFileName(path, extensionOffset, "journal");
  const size_t name = named.find_last_of('/') + 1;  // 0 without a folder
  return named.substr(0, name) + "." + named.substr(name);
}

std::string JournalPath() {
  return JournalPathOf(MapPathText(), Document.ExtensionOffset);
}

// A file of the set on its way to disk: member of the set's write, or -1
// when its name does not fit.
struct PendingMapFile {
  MapFileResult result;
  int member = -1;
};

// The set's write as it began: false, with the reason in error, when it
// could not, and then no file of the set can be created.
struct SetWriteStart {
  bool begun = false;
  std::string error;
};

void WriteSetFile(const MapData& map, const MapFileKind& kind, PendingMapFile& file,
                  FileSetWrite& set, const SetWriteStart& start) {
  MapFileResult& result = file.result;
  std::string error = start.error;
  const bool fits = NameSetFile(kind.extension, result.path);
  if (!fits) error = kNameTooLong;
  if (!fits || !start.begun || !OpenFileSetMember(set, static_cast<size_t>(file.member), error)) {
    OutputDebugText("\r\nSave Error1");
    result.status = fits ? MapFileStatus::kNotCreated : MapFileStatus::kNameTooLong;
    result.notes.push_back("cannot be created: " + error + ".");
    return;
  }
  const std::vector<uint8_t> bytes = kind.encode(map);
  if (!WriteFileSetMember(set, static_cast<size_t>(file.member), bytes.data(),
                          static_cast<uint32_t>(bytes.size()))) {
    OutputDebugText("\r\nSave Error3");
    result.status = MapFileStatus::kWriteFailed;
    result.notes.push_back("a write failed before the file was complete.");
    return;
  }
  result.status = MapFileStatus::kKept;  // until it is put in place
}

// A set of old and new files would be no map at all: every file is
// replaced or none is. Should putting one in place fail, those replaced
// before it are put back.
void PutSetInPlace(std::array<PendingMapFile, kMapFileKindCount>& files, FileSetWrite& set) {
  const bool complete = std::all_of(files.begin(), files.end(), [](const PendingMapFile& f) {
    return f.result.status == MapFileStatus::kKept;
  });
  if (!complete) {
    DiscardFileSet(set);
    return;
  }
  const FileSetCommit commit = CommitFileSet(set);
  if (!commit.replaced) OutputDebugText("\r\nSave Error3");
  for (PendingMapFile& file : files) {
    const auto member = static_cast<size_t>(file.member);
    if (commit.replaced || (!commit.restored && commit.holdsNew[member])) {
      file.result.status = MapFileStatus::kReplaced;
    } else if (member == commit.failedMember || commit.failedMember == files.size()) {
      file.result.status = MapFileStatus::kNotReplaced;
      file.result.notes.push_back("could not replace the file on disk: " + commit.error + ".");
    }
  }
}
}  // namespace

MapFileResult ReadMapFile(MapData& map, const MapFileKind& kind, uint32_t emptyAltitude) {
  std::string path;
  const bool fits = NameSetFile(kind.extension, path);
  FileReader reader;
  if (!fits || !OpenFileForReading(path, reader)) {
    OutputDebugText("\r\nLoad Error1");
    MapFileResult result{path, fits ? MapFileStatus::kNotOpened : MapFileStatus::kNameTooLong, {}};
    const std::string why = !fits                    ? std::string(kNameTooLong)
                            : reader.refusal.empty() ? std::string("cannot be opened")
                                                     : "cannot be opened: " + reader.refusal;
    result.notes.push_back(why + "; that part of the map was kept.");
    return result;
  }
  ReadBuffer.clear();
  AppendFileBytes(reader, ReadBuffer, kMapFileHeaderFieldBytes);
  AppendFileBytes(reader, ReadBuffer, kind.bytesWanted(ReadBuffer) - ReadBuffer.size());
  CloseFile(reader);
  MapFileResult result = kind.decode(map, ReadBuffer, emptyAltitude);
  result.path = std::move(path);
  return result;
}

MapFileResult ReadTerrainFile(MapData& map) {
  return ReadMapFile(map, MapFileKindOf(kTerrainExtension), 0);
}
MapFileResult ReadIsoTilesFile(MapData& map, uint32_t emptyAltitude) {
  return ReadMapFile(map, MapFileKindOf(kIsoTilesExtension), emptyAltitude);
}
MapFileResult ReadDoadsFile(MapData& map) {
  return ReadMapFile(map, MapFileKindOf(kDoadsExtension), 0);
}
MapFileResult ReadResourcesFile(MapData& map) {
  return ReadMapFile(map, MapFileKindOf(kResourcesExtension), 0);
}
MapFileResult ReadPlayersFile(MapData& map) {
  return ReadMapFile(map, MapFileKindOf(kPlayersExtension), 0);
}

FileSetRecoveryReport RecoverInterruptedSave(std::string_view path, uint32_t extensionOffset,
                                             FileSetRecoveryMode mode) {
  std::vector<std::string> names;
  for (const std::string_view extension : kMapSetReadOrder) {
    names.push_back(SetFileName(path, extensionOffset, extension));
  }
  return RecoverFileSet(JournalPathOf(path, extensionOffset), names, mode);
}

MapSetReport ReadMapFiles(MapData& map, uint32_t emptyAltitude) {
  MapSetReport report{MapFileCommand::kOpen, std::string(MapPathText()), true, true, {}, {}};
  // The squares as the .terrain file gave them, before the .isotiles file's
  // cells are composed: the painted squares among them keep their words.
  map.painted = PaintedSquares{};
  std::unique_ptr<TileGridWords> read;
  bool cellsRead = false;
  for (const MapFileKind& kind : kMapFileKinds) {
    report.files.push_back(ReadMapFile(map, kind, emptyAltitude));
    const bool took = TookFileValues(report.files.back().status);
    if (kind.extension == kTerrainExtension && took)
      read = std::make_unique<TileGridWords>(map.grids.TileGrid);
    cellsRead = cellsRead || (kind.composesSquares && took);
  }
  // The .isotiles file's composition ran with the doads of the map before:
  // the set's own doads' footprints, and no others, over its squares.
  if (cellsRead) ComposeTerrain(map);
  if (read) TakePaintedSquares(map, *read);
  return report;
}

MapSetReport WriteMapFiles(const MapData& map) {
  MapSetReport report{MapFileCommand::kSave, std::string(MapPathText()), true, true, {}, {}};
  // The names that fit are the set's write; each file names itself again
  // as it is written (to the debug output too).
  std::array<PendingMapFile, kMapFileKindCount> files;
  std::vector<std::string> targets;
  for (size_t i = 0; i < kMapSetWriteOrder.size(); ++i) {
    if (!ReplaceExtension(kMapSetWriteOrder[i]->extension)) continue;
    files[i].member = static_cast<int>(targets.size());
    targets.emplace_back(MapPathText());
  }
  FileSetWrite set;
  SetWriteStart start;
  start.begun = BeginFileSet(JournalPath(), targets, set, start.error);
  for (size_t i = 0; i < kMapSetWriteOrder.size(); ++i) {
    WriteSetFile(map, *kMapSetWriteOrder[i], files[i], set, start);
  }
  PutSetInPlace(files, set);
  for (PendingMapFile& file : files) report.files.push_back(std::move(file.result));
  return report;
}

}  // namespace tesk
