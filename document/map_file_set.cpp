#include "document/map_file_set.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "document/document.h"
#include "document/map_file_readers.h"
#include "document/map_file_writers.h"
#include "platform/debug_output.h"
#include "platform/files.h"

namespace tesk {
namespace {
constexpr std::string_view kNameTooLong = "the name is longer than 511 characters";

// Names one file of the set: ReplaceExtension, then the full path into path
// and to the debug output. False when the name does not fit in MapPath; path
// then holds the name the file would have had.
bool NameSetFile(std::string_view extension, std::string& path) {
  const bool fits = ReplaceExtension(extension);
  path = fits ? std::string(MapPathText()) : MapPathWithExtension(extension);
  OutputDebugText(path);
  return fits;
}

// The bytes the last file was read into, kept for the next one.
std::vector<uint8_t> ReadBuffer;

using Decoder = MapFileResult (*)(std::span<const uint8_t>);

MapFileResult ReadSetFile(std::string_view extension, Decoder decode) {
  std::string path;
  const bool fits = NameSetFile(extension, path);
  FileReader reader;
  if (!fits || !OpenFileForReading(path, reader)) {
    OutputDebugText("\r\nLoad Error1");
    MapFileResult result{path, fits ? MapFileStatus::kNotOpened : MapFileStatus::kNameTooLong, {}};
    result.notes.push_back(fits ? "cannot be opened; that part of the map was kept."
                                : std::string(kNameTooLong) + "; that part of the map was kept.");
    return result;
  }
  ReadBuffer.clear();
  AppendFileBytes(reader, ReadBuffer, kMapFileHeaderFieldBytes);
  AppendFileBytes(reader, ReadBuffer,
                  MapFileBytesWanted(extension, ReadBuffer) - ReadBuffer.size());
  CloseFile(reader);
  MapFileResult result = decode(ReadBuffer);
  result.path = std::move(path);
  return result;
}

// A file of the set on its way to disk.
struct PendingMapFile {
  MapFileResult result;
  FileWriter writer;
};

using Encoder = std::vector<uint8_t> (*)();

void WriteSetFile(std::string_view extension, Encoder encode, PendingMapFile& file) {
  MapFileResult& result = file.result;
  std::string error(kNameTooLong);
  const bool fits = NameSetFile(extension, result.path);
  if (!fits || !OpenFileForWriting(result.path, file.writer, error)) {
    OutputDebugText("\r\nSave Error1");
    result.status = fits ? MapFileStatus::kNotCreated : MapFileStatus::kNameTooLong;
    result.notes.push_back("cannot be created: " + error + ".");
    return;
  }
  const std::vector<uint8_t> bytes = encode();
  if (!WriteFileBytes(file.writer, bytes.data(), static_cast<uint32_t>(bytes.size()))) {
    OutputDebugText("\r\nSave Error3");
    result.status = MapFileStatus::kWriteFailed;
    result.notes.push_back("a write failed before the file was complete.");
    return;
  }
  result.status = MapFileStatus::kKept;  // until it is put in place
}

// A set of old and new files would be no map at all: every file is
// replaced or none is. Should putting one in place fail, the rest stay
// unreplaced too.
void PutSetInPlace(std::array<PendingMapFile, 5>& files) {
  bool replacing = std::all_of(files.begin(), files.end(), [](const PendingMapFile& f) {
    return f.result.status == MapFileStatus::kKept;
  });
  for (PendingMapFile& file : files) {
    if (!replacing) {
      DiscardFile(file.writer);
      continue;
    }
    std::string error;
    if (CommitFile(file.writer, error)) {
      file.result.status = MapFileStatus::kReplaced;
    } else {
      replacing = false;
      OutputDebugText("\r\nSave Error3");
      file.result.status = MapFileStatus::kNotReplaced;
      file.result.notes.push_back("could not replace the file on disk: " + error + ".");
    }
  }
}
}  // namespace

MapFileResult ReadTerrainFile() {
  return ReadSetFile(kTerrainExtension, DecodeTerrainFile);
}
MapFileResult ReadIsoTilesFile() {
  return ReadSetFile(kIsoTilesExtension, DecodeIsoTilesFile);
}
MapFileResult ReadDoadsFile() {
  return ReadSetFile(kDoadsExtension, DecodeDoadsFile);
}
MapFileResult ReadResourcesFile() {
  return ReadSetFile(kResourcesExtension, DecodeResourcesFile);
}
MapFileResult ReadPlayersFile() {
  return ReadSetFile(kPlayersExtension, DecodePlayersFile);
}

MapSetReport ReadMapFiles() {
  MapSetReport report{MapFileCommand::kOpen, std::string(MapPathText()), true, {}};
  for (MapFileResult (*read)() :
       {ReadTerrainFile, ReadIsoTilesFile, ReadDoadsFile, ReadResourcesFile, ReadPlayersFile}) {
    report.files.push_back(read());
  }
  return report;
}

MapSetReport WriteMapFiles() {
  MapSetReport report{MapFileCommand::kSave, std::string(MapPathText()), true, {}};
  std::array<PendingMapFile, 5> files;
  WriteSetFile(kTerrainExtension, EncodeTerrainFile, files[0]);
  WriteSetFile(kDoadsExtension, EncodeDoadsFile, files[1]);
  WriteSetFile(kResourcesExtension, EncodeResourcesFile, files[2]);
  WriteSetFile(kIsoTilesExtension, EncodeIsoTilesFile, files[3]);
  WriteSetFile(kPlayersExtension, EncodePlayersFile, files[4]);
  PutSetInPlace(files);
  for (PendingMapFile& file : files) report.files.push_back(std::move(file.result));
  return report;
}

}  // namespace tesk
