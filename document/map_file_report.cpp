#include "document/map_file_report.h"

#include <utility>

#include "document/document.h"
#include "platform/message_box.h"

namespace tesk {

MapFileReportState MapFileReport;

void ResetMapFileReport() {
  MapFileReport = MapFileReportState{};
}

void ReportMapFileFailure(std::string path, std::string reason) {
  MapFileReport.failures.push_back({std::move(path), std::move(reason)});
}

namespace {
std::string_view Heading(MapFileCommand command) {
  if (command == MapFileCommand::kOpen) {
    return "Not every file of the map could be read as it is:";
  }
  if (MapFileReport.filesReplaced) return "The map was saved only in part:";
  return "The map was not saved. No file on disk was changed:";
}
}  // namespace

void TellUserOfMapFileFailures(MapFileCommand command) {
  if (MapFileReport.failures.empty()) return;
  std::string text(Heading(command));
  text += "\n";
  for (const MapFileFailure& failure : MapFileReport.failures) {
    text += "\n" + failure.path + ": " + failure.reason;
  }
  ShowMessageBox(text, kEditorTitle);
}

}  // namespace tesk
