/*
 * Turns a MapSetReport into message text, in which each note becomes one line under a heading that
 * fits the command and its outcome.
 */
#include "document/map_file_report.h"

#include <algorithm>

#include "document/document.h"

namespace tesk {

// A file with two notes gives two entries, and one without notes gives none.
std::vector<MapFileFailure> MapFileFailures(const MapSetReport& report) {
  std::vector<MapFileFailure> failures;
  for (const MapFileResult& file : report.files) {
    for (const std::string& note : file.notes) failures.push_back({file.path, note});
  }
  return failures;
}

bool FilesReplaced(const MapSetReport& report) {
  return std::any_of(report.files.begin(), report.files.end(), [](const MapFileResult& file) {
    return file.status == MapFileStatus::kReplaced;
  });
}

namespace {
std::string_view Heading(const MapSetReport& report) {
  if (report.command == MapFileCommand::kOpen) {
    return "Not every file of the map could be read as it is:";
  }
  // A save that replaced even one file can no longer claim that the disk is unchanged.
  if (FilesReplaced(report)) return "The map was saved only in part:";
  return "The map was not saved. No file on disk was changed:";
}
}  // namespace

std::string MapSetReportMessage(const MapSetReport& report) {
  // A refused path is reported alone, before the file results are looked at.
  if (!report.pathTaken) {
    return "The path is longer than the " + std::to_string(kMapPathCapacity) +
           " characters a map path may have; nothing was " +
           (report.command == MapFileCommand::kOpen ? "read" : "written") + ":\n\n" + report.path;
  }
  const std::vector<MapFileFailure> failures = MapFileFailures(report);
  // An empty string tells the caller that there is nothing to report.
  if (failures.empty()) return {};
  std::string text(Heading(report));
  text += "\n";
  for (const MapFileFailure& failure : failures) {
    text += "\n" + failure.path + ": " + failure.reason;
  }
  return text;
}

}  // namespace tesk
