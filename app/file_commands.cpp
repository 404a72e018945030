#include "app/file_commands.h"

#include <string>
#include <vector>

#include "app/document_edits.h"
#include "app/document_map.h"
#include "app/unsaved_changes.h"
#include "document/document.h"
#include "document/map_file_report.h"
#include "document/map_file_set.h"
#include "document/open_save.h"
#include "platform/file_dialog.h"
#include "platform/files.h"
#include "platform/message_box.h"

namespace tesk {
namespace {
constexpr FileDialogFilter kMapFileFilters[] = {
    {"Tesk Map Files (*.isotiles)", "*.isotiles"},
    {"All Files (*.*)", "*.*"},
};

// Shows the dialog with MapPath as the proposed name; false when cancelled.
bool ChooseMapPath(FileDialogKind kind, std::string_view title, std::string& path) {
  const FileDialogRequest request{kind, title, kMapFileFilters, 1, MapPathText(), "isotiles"};
  return ShowFileDialog(request, path);
}

// The caption for the map as it now is, then one message box for any file
// that failed. True when every file was read or written.
bool ShowOutcome(const MapSetReport& report) {
  ShowMapState();
  const std::string text = MapSetReportMessage(report);
  if (!text.empty()) ShowMessageBox(text, kEditorTitle);
  return WholeSetDone(report);
}

bool ShowSaveOutcome(const MapSetReport& report) {
  NoteSavedIdentity();
  return ShowOutcome(report);
}

std::string FileNameOf(std::string_view path) {
  return std::string(path.substr(path.find_last_of('/') + 1));
}

// Save As onto another set asks before it replaces any of that set's files;
// the map's own set is saved over as Save does. True when the save may go on.
bool MayReplaceSetAt(std::string_view path) {
  const std::string setName = SetFileName(path, ExtensionOffsetOf(path), kIsoTilesExtension);
  if (Document.UntitledFlag == 0 && setName == MapPathWithExtension(kIsoTilesExtension)) {
    return true;
  }
  return MayReplaceAnySetAt(path);
}
}  // namespace

bool MayReplaceAnySetAt(std::string_view path) {
  const uint32_t extensionOffset = ExtensionOffsetOf(path);
  const std::string setName = SetFileName(path, extensionOffset, kIsoTilesExtension);
  std::string existing;
  for (const std::string_view extension : kMapSetReadOrder) {
    const std::string file = SetFileName(path, extensionOffset, extension);
    if (!LookUpFile(file).exists) continue;
    existing += (existing.empty() ? "" : ", ") + FileNameOf(file);
  }
  if (existing.empty()) return true;
  const size_t folderEnd = setName.find_last_of('/');
  const std::string folder = folderEnd == std::string::npos ? "." : setName.substr(0, folderEnd);
  const std::string setFile = FileNameOf(setName);
  const std::string base = setFile.substr(0, setFile.size() - kIsoTilesExtension.size() - 1);
  const std::string text = "A map named \u201c" + base + "\u201d already exists in \u201c" +
                           folder + "\u201d. Replace it?";
  const std::string details = "Saving replaces its files " + existing + ".";
  const Question question{kEditorTitle,
                          text,
                          details,
                          {QuestionButton::kYes, QuestionButton::kNo},
                          QuestionButton::kNo,
                          QuestionButton::kNo};
  return AskQuestion(question) == QuestionButton::kYes;
}

bool OpenMap() {
  std::string path;
  if (!ChooseMapPath(FileDialogKind::kOpen, "Open Tesk Map", path)) return false;
  return OpenMapAt(path);
}

bool OpenMapAt(std::string_view path) {
  const MapSetReport report = OpenMapSet(path);
  ShowOutcome(report);
  return report.pathTaken && report.setRead;
}

bool SaveMap() {
  if (Document.UntitledFlag == 1) return SaveMapAs();
  return ShowSaveOutcome(SaveMapSetUnderItsName(DocumentMap));
}

bool SaveMapAs() {
  if (Document.ExtensionOffset == 0) {
    SetMapPath("New Map.isotiles");
  } else {
    ReplaceExtension("isotiles");
  }
  std::string path;
  if (!ChooseMapPath(FileDialogKind::kSave, "Save As ---  Map", path)) return false;
  if (!MayReplaceSetAt(path)) return false;
  return ShowSaveOutcome(SaveMapSet(DocumentMap, path));
}

}  // namespace tesk
