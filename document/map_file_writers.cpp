#include "document/map_file_writers.h"

#include <array>
#include <bit>
#include <cstring>
#include <initializer_list>

#include "core/grids.h"
#include "document/map_file_report.h"
#include "document/map_file_set.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "platform/debug_output.h"

namespace tesk {
static_assert(std::endian::native == std::endian::little, "the grids are written as file bytes");

namespace {
// Names the file and creates its temporary file; reports when it cannot.
bool CreateSetFile(std::string_view extension, PendingMapFile& file) {
  std::string error = "the name is longer than 511 characters";
  if (NameSetFile(extension, file.path) && OpenFileForWriting(file.path, file.writer, error)) {
    return true;
  }
  OutputDebugText("\r\nSave Error1");
  ReportMapFileFailure(file.path, "cannot be created: " + error + ".");
  return false;
}

// Up to four words in one write: a header or a record.
bool WriteWords(FileWriter& writer, std::initializer_list<uint32_t> words) {
  std::array<uint32_t, 4> buffer{};
  std::copy(words.begin(), words.end(), buffer.begin());
  return WriteFileBytes(writer, buffer.data(), static_cast<uint32_t>(words.size() * 4));
}

void FinishSetFile(PendingMapFile& file, bool allWritten) {
  file.complete = allWritten;
  if (allWritten) return;
  OutputDebugText("\r\nSave Error3");
  ReportMapFileFailure(file.path, "a write failed before the file was complete.");
}

uint32_t Word(int32_t value) {
  return static_cast<uint32_t>(value);
}
}  // namespace

void WriteTerrainFile(PendingMapFile& file) {
  if (!CreateSetFile(kTerrainExtension, file)) return;
  bool ok = WriteWords(file.writer, {kMapFileHeaderBytes, Map.MapWidth, Map.MapHeight, 0});
  ok = WriteFileBytes(file.writer, Grids.TileGrid.data(), sizeof(Grids.TileGrid)) && ok;
  FinishSetFile(file, ok);
}

void WriteDoadsFile(PendingMapFile& file) {
  if (!CreateSetFile(kDoadsExtension, file)) return;
  bool ok =
      WriteWords(file.writer, {kMapFileHeaderBytes, Word(DoadList.LastIndex), kDoadRecordBytes, 0});
  for (int32_t i = 0; i <= DoadList.LastIndex; ++i) {
    const DoadRecord& doad = DoadList.records[static_cast<size_t>(i)];
    ok = WriteWords(file.writer, {doad.kind, Word(doad.x), Word(doad.y)}) && ok;
  }
  FinishSetFile(file, ok);
}

void WriteResourcesFile(PendingMapFile& file) {
  if (!CreateSetFile(kResourcesExtension, file)) return;
  bool ok = WriteWords(
      file.writer, {kMapFileHeaderBytes, Word(ResourceList.LastIndex), kResourceRecordBytes, 0});
  for (int32_t i = 0; i <= ResourceList.LastIndex; ++i) {
    const ResourceRecord& field = ResourceList.records[static_cast<size_t>(i)];
    ok = WriteWords(file.writer, {Word(field.x), Word(field.y), field.amount, field.maxAmount}) &&
         ok;
  }
  FinishSetFile(file, ok);
}

void WriteIsoTilesFile(PendingMapFile& file) {
  if (!CreateSetFile(kIsoTilesExtension, file)) return;
  bool ok = WriteWords(file.writer, {kMapFileHeaderBytes, Map.IsoColumns, Map.IsoRows, 0});
  // A file may have named more cells than the grid holds: only those it holds.
  ok = WriteFileBytes(file.writer, Grids.TerrainGrid.data(), IsoCellsInUse() * 4) && ok;
  FinishSetFile(file, ok);
}

void WritePlayersFile(PendingMapFile& file) {
  if (!CreateSetFile(kPlayersExtension, file)) return;
  bool ok = WriteWords(file.writer, {kMapFileHeaderBytes, kPlayerCount, kPlayerRecordBytes, 0});
  for (const PlayerStart& start : PlayerStarts.PlayerStartTable) {
    ok = WriteWords(file.writer, {Word(start.x), Word(start.y), start.startAmount}) && ok;
  }
  FinishSetFile(file, ok);
}

}  // namespace tesk
