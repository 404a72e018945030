/*
 * Answers questions about a finished open or save and builds the text the user gets for it.
 * MapSetReportMessage leads: a refused path ends the message at once; otherwise the account of an
 * interrupted earlier save comes first, then a heading and one line per note. The heading after a
 * save depends on which files were replaced, so the statuses must be final before the text is
 * asked for. Nothing here changes the report.
 */
#include "document/map_file_report.h"

#include <algorithm>

#include "document/document.h"

namespace tesk {

// A file with two notes gives two entries with the same path; a file without notes gives none,
// whatever its status.
std::vector<MapFileFailure> MapFileFailures(const MapSetReport& report) {
  std::vector<MapFileFailure> failures;
  for (const MapFileResult& file : report.files) {
    for (const std::string& note : file.notes) failures.push_back({file.path, note});
  }
  return failures;
}

bool FilesReplaced(const MapSetReport& report) {
  // One replaced file is enough. kKept does not count, since the old file is then still in place.
  return std::any_of(report.files.begin(), report.files.end(), [](const MapFileResult& file) {
    return file.status == MapFileStatus::kReplaced;
  });
}

bool WholeSetDone(const MapSetReport& report) {
  // What counts as done depends on the command: an open needs kRead, so a kClamped or kCut file
  // already makes the answer false.
  const MapFileStatus done =
      report.command == MapFileCommand::kOpen ? MapFileStatus::kRead : MapFileStatus::kReplaced;
  // all_of is true for an empty list, so the number of files is checked before it.
  return report.pathTaken && report.setRead && report.files.size() == 5 &&
         std::all_of(report.files.begin(), report.files.end(),
                     [done](const MapFileResult& file) { return file.status == done; });
}

namespace {
// Whether the files are mixed, and what the save left beside them.
std::string LeftFilesText(const FileSetRecoveryReport& recovery, std::string_view listHeading) {
  std::string text;
  if (recovery.mixed) text += " Its files are a mix of the map before and after that save.";
  // The heading brings its own leading space because it continues a sentence; each file after it
  // brings its own line break.
  if (!recovery.left.empty()) text += std::string(listHeading);
  for (const LeftFile& file : recovery.left) {
    text += "\n" + file.path + (file.isNew ? " (the new " : " (the old ") + file.target + ")";
  }
  return text;
}

std::string FoundSaveText(const FileSetRecoveryReport& recovery) {
  std::string text = "The last save of this map was interrupted, and it was left as it is";
  // An empty error means the command only looked; otherwise the error is the reason the save was
  // left alone.
  text += recovery.error.empty() ? ": this command changes no file. Opening the map in the editor "
                                   "or saving it puts the files in order."
                                 : " (" + recovery.error + ").";
  text += " The files were read as they are.";
  return text + LeftFilesText(recovery, " The save left these files:");
}
}  // namespace

std::string InterruptedSaveText(const FileSetRecoveryReport& recovery) {
  switch (recovery.outcome) {
    case FileSetRecovery::kNone:
      return {};
    case FileSetRecovery::kDiscarded:
      return "The last save of this map was interrupted before it replaced any file. The map is "
             "as it was before that save; the save's temporary files were removed.";
    case FileSetRecovery::kFinished:
      return "The last save of this map was interrupted while it replaced the files. It has been "
             "finished: the map is as that save wrote it.";
    case FileSetRecovery::kRolledBack:
      return "The last save of this map was interrupted while it replaced the files and could "
             "not be finished. It has been undone: the map is as it was before that save.";
    case FileSetRecovery::kBusy:
      return "Another program is saving this map right now: the files were read as they were "
             "at that moment.";
    case FileSetRecovery::kMismatched:
      return "A journal of an interrupted save was found beside this map, but it does not "
             "match the files (" +
             recovery.error + "). The files were read as they are.";
    case FileSetRecovery::kFound:
      return FoundSaveText(recovery);
    case FileSetRecovery::kUnfinished:
      // Leaves the switch for the text below, which adds the leftover files to the reason.
      break;
  }
  std::string text =
      "The last save of this map was interrupted, and its files could not be put "
      "in order (" +
      recovery.error + ").";
  return text + LeftFilesText(recovery, " The save left these files; the next open tries again:");
}

namespace {
// Called only when there is a failure to list, so it has no wording for a complete success.
std::string_view Heading(const MapSetReport& report) {
  if (report.command == MapFileCommand::kOpen) {
    if (!report.setRead) return "No file of this map could be read as a map file; nothing changed:";
    return "Not every file of the map could be read as it is:";
  }
  if (FilesReplaced(report)) return "The map was saved only in part:";
  return "The map was not saved. No file on disk was changed:";
}
}  // namespace

std::string MapSetReportMessage(const MapSetReport& report) {
  if (!report.pathTaken) {
    return "The path is longer than the " + std::to_string(kMapPathCapacity) +
           " characters a map path may have; nothing was " +
           (report.command == MapFileCommand::kOpen ? "read" : "written") + ":\n\n" + report.path;
  }
  const std::vector<MapFileFailure> failures = MapFileFailures(report);
  std::string text = InterruptedSaveText(report.interruptedSave);
  // Without failures the interrupted save's account is the whole message, and it is empty when
  // there was no such save.
  if (failures.empty()) return text;
  if (!text.empty()) text += "\n\n";
  text += Heading(report);
  text += "\n";
  for (const MapFileFailure& failure : failures) {
    text += "\n" + failure.path + ": " + failure.reason;
  }
  return text;
}

}  // namespace tesk
