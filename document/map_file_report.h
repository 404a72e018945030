#pragma once
// What became of each file of an open or a save, as values: which files
// were read or written whole, which were missing, short, clamped or refused,
// and why. The debug texts of the readers and writers are written as they
// happen; a report is what the user is told, in one message box after the
// command, and what tesk-map prints.

#include <string>
#include <string_view>
#include <vector>

namespace tesk {

enum class MapFileStatus {
  // Opening:
  kRead,         // every value taken as the file gives it
  kClamped,      // it names more than the map holds (or a side above 256): the first were taken
  kCut,          // it ends before what its header names: what arrived was taken
  kShortHeader,  // shorter than its header fields: its part of the map was kept
  kNotOpened,    // it cannot be opened (missing, unreadable, a folder): its part was kept
  // Opening and saving:
  kNameTooLong,  // its name does not fit in the 511 characters of MapPath
  // Saving:
  kReplaced,     // written whole and put in place of the old file
  kKept,         // written whole but not put in place, as another file failed: the old file stays
  kNotCreated,   // no file could be created (the reason is in the note)
  kWriteFailed,  // a write failed before the file was complete: the old file stays
  kNotReplaced,  // written whole, but it could not be renamed over the old file
};

struct MapFileResult {
  std::string path;  // the file's full name (the one it would have had when too long)
  MapFileStatus status = MapFileStatus::kRead;
  // For the user: what went wrong and what it meant for the map or the file,
  // in the order it arose. Empty when the file was read or written whole.
  std::vector<std::string> notes;
};

enum class MapFileCommand { kOpen, kSave };

struct MapSetReport {
  MapFileCommand command = MapFileCommand::kOpen;
  std::string path;       // the set's path as given
  bool pathTaken = true;  // false: the path is longer than MapPath holds; nothing was touched
  std::vector<MapFileResult> files;  // in the order they were read or written
};

// One file's note, path first, as the message box lists it.
struct MapFileFailure {
  std::string path;
  std::string reason;  // why, and what it meant for the map or the file
};
// Every note of every file, in the order they arose.
std::vector<MapFileFailure> MapFileFailures(const MapSetReport& report);
// A save that put at least one new file in place.
bool FilesReplaced(const MapSetReport& report);

// The text of the one message box that tells the user of the report: the
// path refused, or every failed file and why under a heading that says
// what became of the map. Empty when every file went well.
std::string MapSetReportMessage(const MapSetReport& report);

}  // namespace tesk
