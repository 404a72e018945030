#pragma once
// What went wrong with the files of the last open or save, for the one
// message box that tells the user after the command. The debug texts of the
// readers and writers are written as they happen; this is the user's view.

#include <string>
#include <string_view>
#include <vector>

namespace tesk {

struct MapFileFailure {
  std::string path;
  std::string reason;  // why, and what it meant for the map or the file
};

struct MapFileReportState {
  std::vector<MapFileFailure> failures;
  bool filesReplaced = false;  // a save put at least one new file in place
};

extern MapFileReportState MapFileReport;

void ResetMapFileReport();
void ReportMapFileFailure(std::string path, std::string reason);

enum class MapFileCommand { kOpen, kSave };
// One message box naming every failed file of the command and why; nothing
// when every file went well.
void TellUserOfMapFileFailures(MapFileCommand command);

}  // namespace tesk
