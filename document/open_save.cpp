#include "document/open_save.h"

#include <string>

#include "document/document.h"
#include "document/map_file_report.h"
#include "document/map_file_set.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/window_caption.h"
#include "render/error_report.h"
#include "terrain/terrain_image.h"

namespace tesk {
namespace {
constexpr FileDialogFilter kMapFileFilters[] = {
    {"Tesk Map Files (*.isotiles)", "*.isotiles"},
    {"All Files (*.*)", "*.*"},
};

// Where the file name and its extension start in a chosen path. A name
// without an extension gets one behind a dot: its offset is one past the end.
struct ChosenPathOffsets {
  uint32_t fileOffset;
  uint32_t extensionOffset;
};
ChosenPathOffsets OffsetsOf(std::string_view path) {
  const size_t separator = path.find_last_of("/\\");
  const size_t fileOffset = separator == std::string_view::npos ? 0 : separator + 1;
  const size_t dot = path.find_last_of('.');
  const size_t extensionOffset =
      dot != std::string_view::npos && dot >= fileOffset ? dot + 1 : path.size() + 1;
  return {static_cast<uint32_t>(fileOffset), static_cast<uint32_t>(extensionOffset)};
}

// Stores a chosen path in MapPath. False, with a message, when it does not
// fit.
bool StoreChosenPath(FileDialogKind kind, std::string_view path, ChosenPathOffsets& chosen) {
  if (!SetMapPath(path)) {
    ShowMessageBox("The path is longer than the " + std::to_string(kMapPathCapacity) +
                       " characters a map path may have; nothing was " +
                       (kind == FileDialogKind::kOpen ? "read" : "written") + ":\n\n" +
                       std::string(path),
                   kEditorTitle);
    return false;
  }
  chosen = OffsetsOf(path);
  return true;
}

// Shows the dialog with MapPath as the proposed name and stores the choice
// in MapPath. False when cancelled, or when the path does not fit.
bool ChooseMapPath(FileDialogKind kind, std::string_view title, ChosenPathOffsets& chosen) {
  const FileDialogRequest request{kind, title, kMapFileFilters, 1, MapPathText(), "isotiles"};
  std::string path;
  if (!ShowFileDialog(request, path)) return false;
  return StoreChosenPath(kind, path, chosen);
}

// Reads the set of the path just stored and shows it.
void ReadChosenSet(const ChosenPathOffsets& chosen) {
  ReportErrorValue(chosen.fileOffset);
  Document.ExtensionOffset = chosen.extensionOffset;
  ShowPathInTitle(MapPathText());
  ReadMapFiles();
  DrawTerrainView();
  BuildRadarImage();
  Document.UntitledFlag = 0;
  TellUserOfMapFileFailures(MapFileCommand::kOpen);
}
}  // namespace

void ShowPathInTitle(std::string_view path) {
  SetMainWindowCaption(std::string(kEditorTitle) + " - " + std::string(path));
}

bool OpenMap() {
  ChosenPathOffsets chosen;
  if (!ChooseMapPath(FileDialogKind::kOpen, "Open Tesk Map", chosen)) return false;
  ReadChosenSet(chosen);
  return true;
}

bool OpenMapAt(std::string_view path) {
  ChosenPathOffsets chosen;
  if (!StoreChosenPath(FileDialogKind::kOpen, path, chosen)) return false;
  ReadChosenSet(chosen);
  return true;
}

bool SaveMap() {
  if (Document.UntitledFlag == 1) return SaveMapAs();
  WriteMapFiles();
  TellUserOfMapFileFailures(MapFileCommand::kSave);
  return true;
}

bool SaveMapAs() {
  if (Document.ExtensionOffset == 0) {
    SetMapPath("New Map.isotiles");
  } else {
    ReplaceExtension("isotiles");
  }
  ChosenPathOffsets chosen;
  if (!ChooseMapPath(FileDialogKind::kSave, "Save As ---  Map", chosen)) return false;
  ReportErrorValue(chosen.fileOffset);
  Document.ExtensionOffset = chosen.extensionOffset;
  ReportErrorValue(Document.ExtensionOffset);
  WriteMapFiles();
  Document.UntitledFlag = 0;
  TellUserOfMapFileFailures(MapFileCommand::kSave);
  return true;
}

}  // namespace tesk
