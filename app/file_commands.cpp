#include "app/file_commands.h"

#include <string>

#include "document/document.h"
#include "document/map_file_report.h"
#include "document/map_file_set.h"
#include "document/open_save.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/window_caption.h"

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

void TellUser(const MapSetReport& report) {
  const std::string text = MapSetReportMessage(report);
  if (!text.empty()) ShowMessageBox(text, kEditorTitle);
}
}  // namespace

void ShowPathInTitle(std::string_view path) {
  SetMainWindowCaption(std::string(kEditorTitle) + " - " + std::string(path));
}

bool OpenMap() {
  std::string path;
  if (!ChooseMapPath(FileDialogKind::kOpen, "Open Tesk Map", path)) return false;
  return OpenMapAt(path);
}

bool OpenMapAt(std::string_view path) {
  const MapSetReport report = OpenMapSet(path);
  // The path as chosen, with its own extension.
  if (report.pathTaken) ShowPathInTitle(path);
  TellUser(report);
  return report.pathTaken;
}

bool SaveMap() {
  if (Document.UntitledFlag == 1) return SaveMapAs();
  const MapSetReport report = WriteMapFiles();
  TellUser(report);
  return FilesReplaced(report);
}

bool SaveMapAs() {
  if (Document.ExtensionOffset == 0) {
    SetMapPath("New Map.isotiles");
  } else {
    ReplaceExtension("isotiles");
  }
  std::string path;
  if (!ChooseMapPath(FileDialogKind::kSave, "Save As ---  Map", path)) return false;
  const MapSetReport report = SaveMapSet(path);
  TellUser(report);
  return FilesReplaced(report);
}

}  // namespace tesk
