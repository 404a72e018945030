#include "document/open_save.h"

#include <string>

#include "document/document.h"
#include "document/map_file_set.h"
#include "render/error_report.h"
#include "terrain/terrain_image.h"

namespace tesk {
namespace {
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

MapSetReport RefusedPath(MapFileCommand command, std::string_view path) {
  return {command, std::string(path), false, {}};
}
}  // namespace

bool TakeMapPath(std::string_view path) {
  if (!SetMapPath(path)) return false;
  const ChosenPathOffsets chosen = OffsetsOf(path);
  ReportErrorValue(chosen.fileOffset);
  Document.ExtensionOffset = chosen.extensionOffset;
  return true;
}

MapSetReport OpenMapSet(std::string_view path) {
  if (!TakeMapPath(path)) return RefusedPath(MapFileCommand::kOpen, path);
  MapSetReport report = ReadMapFiles();
  report.path = path;
  DrawTerrainView();
  BuildRadarImage();
  Document.UntitledFlag = 0;
  return report;
}

MapSetReport SaveMapSet(std::string_view path) {
  if (!TakeMapPath(path)) return RefusedPath(MapFileCommand::kSave, path);
  ReportErrorValue(Document.ExtensionOffset);
  MapSetReport report = WriteMapFiles();
  report.path = path;
  Document.UntitledFlag = 0;
  return report;
}

}  // namespace tesk
