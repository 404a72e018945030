/*
 * Opens and saves the five files of a map and keeps the document's path, untitled flag and
 * modified flag in step with the result. An open recovers an interrupted save, looks at the files
 * and judges them, and only then takes the path and reads; a save takes the path first and then
 * writes. The copy functions wrap these two. The path, Document and ModifiedFlag are global state,
 * so the calls must not overlap.
 */
#include "document/open_save.h"

#include <string>
#include <utility>

#include "document/document.h"
#include "document/map_file_set.h"
#include "document/map_plausibility.h"
#include "document/modified_flag.h"
#include "platform/debug_output.h"
#include "render/error_report.h"

namespace tesk {
namespace {
// Where the file name of a chosen path starts.
uint32_t FileOffsetOf(std::string_view path) {
  // The offset is 0 for a bare name; /maps/m.terrain has its last separator at 5 and gives 6.
  const size_t separator = path.find_last_of('/');
  return static_cast<uint32_t>(separator == std::string_view::npos ? 0 : separator + 1);
}

MapSetReport RefusedPath(MapFileCommand command, std::string_view path) {
  return {command, std::string(path), false, true, {}, {}};
}

// An open in which no file counts as read: each file and why, with the
// status a reader gives a file it cannot open.
MapSetReport UnreadSet(std::string_view path, const MapSetLook& look,
                       const MapSetVerdicts& verdicts, FileSetRecoveryReport interruptedSave) {
  MapSetReport report{MapFileCommand::kOpen, std::string(path), true, false, {}, {}};
  report.interruptedSave = std::move(interruptedSave);
  const uint32_t extensionOffset = ExtensionOffsetOf(path);
  for (size_t i = 0; i < verdicts.size(); ++i) {
    MapFileResult& file = report.files.emplace_back();
    file.path = SetFileName(path, extensionOffset, kMapSetReadOrder[i]);
    if (!look[i].nameFits) {
      file.status = MapFileStatus::kNameTooLong;
    } else if (!look[i].facts.regular) {
      file.status = MapFileStatus::kNotOpened;
    } else {
      file.status = MapFileStatus::kUnlikeItsKind;
    }
    file.notes.push_back(verdicts[i].reason);
  }
  return report;
}

// A file that the reader read whole but that does not count as read is
// named, with what was taken from it.
void NoteFilesUnlikeTheirKind(MapSetReport& report, const MapSetVerdicts& verdicts) {
  for (size_t i = 0; i < verdicts.size() && i < report.files.size(); ++i) {
    MapFileResult& file = report.files[i];
    if (file.status != MapFileStatus::kRead || verdicts[i].countsAsRead) continue;
    file.status = MapFileStatus::kUnlikeItsKind;
    file.notes.push_back(verdicts[i].reason + " It may be no ." + std::string(kMapSetReadOrder[i]) +
                         " file; what its header names was taken: " + verdicts[i].taken + ".");
  }
}
}  // namespace

bool TakeMapPath(std::string_view path) {
  if (!SetMapPath(path)) return false;
  ReportErrorValue(FileOffsetOf(path));
  Document.ExtensionOffset = ExtensionOffsetOf(path);
  return true;
}

MapSetReport OpenMapSet(MapData& map, std::string_view path, uint32_t emptyAltitude,
                        FileSetRecoveryMode interruptedSaveMode) {
  if (path.size() > kMapPathCapacity) return RefusedPath(MapFileCommand::kOpen, path);
  // An interrupted save is put in order before the files are judged: its
  // recovery changes what they hold.
  const uint32_t extensionOffset = ExtensionOffsetOf(path);
  FileSetRecoveryReport interruptedSave =
      RecoverInterruptedSave(path, extensionOffset, interruptedSaveMode);
  const MapSetLook look = LookAtMapSet(path, extensionOffset);
  const MapSetVerdicts verdicts = JudgeMapSet(look);
  // Returns before the path is taken or the map touched, so the open document stays as it was. The
  // recovery report is moved only on this way out, which leaves it whole for the move further
  // down.
  if (!AnyFileCounts(verdicts)) return UnreadSet(path, look, verdicts, std::move(interruptedSave));
  // ReadMapFiles gets no path and works from the stored one, so this comes first. The length check
  // above is what lets the result go unread.
  TakeMapPath(path);
  MapSetReport report = ReadMapFiles(map, emptyAltitude);
  report.path = path;
  report.interruptedSave = std::move(interruptedSave);
  // Has to run before WholeSetDone, so that a file unlike its kind leaves the map marked as
  // modified.
  NoteFilesUnlikeTheirKind(report, verdicts);
  Document.UntitledFlag = 0;
  if (WholeSetDone(report)) {
    ClearMapModified();
  } else {
    SetMapModified();
  }
  return report;
}

MapSetReport SaveMapSet(const MapData& map, std::string_view path) {
  if (!TakeMapPath(path)) return RefusedPath(MapFileCommand::kSave, path);
  ReportErrorValue(Document.ExtensionOffset);
  MapSetReport report = SaveMapSetUnderItsName(map);
  report.path = path;
  Document.UntitledFlag = 0;
  return report;
}

MapSetReport SaveMapSetUnderItsName(const MapData& map) {
  MapSetReport report = WriteMapFiles(map);
  if (WholeSetDone(report)) ClearMapModified();
  return report;
}

MapSetReport SaveMapSetCopy(const MapData& map, std::string_view path) {
  // SaveMapSet rewrites the document's identity and may clear the modified flag; without the two
  // snapshots an autosave would make unsaved edits look saved.
  const DocumentState identity = Document;
  const ModifiedFlagState modified = ModifiedFlag;
  MapSetReport report = SaveMapSet(map, path);
  Document = identity;
  ModifiedFlag = modified;
  return report;
}

MapSetReport OpenMapSetCopy(MapData& map, std::string_view path, uint32_t emptyAltitude) {
  MapSetReport report = OpenMapSet(map, path, emptyAltitude);
  // A refused path has an empty file list, so that is tested before files[0], the .terrain file.
  // If that one was not read whole, there is no tile layer to take again.
  if (!report.setRead || report.files.empty() || report.files[0].status != MapFileStatus::kRead) {
    return report;
  }
  const SilencedDebugOutput silence;  // the same file again
  ReadTerrainFile(map);
  return report;
}

}  // namespace tesk
