/*
 * Sets up without a window what the editor has at its start, and opens and saves map sets through
 * the editor's own functions. A map is first filled as the startup map and then a set is read over
 * it. Failures come back as false with a text in `error`, and files that failed within a set stay
 * in the report for PrintOpenWarnings. OpenMapArgument joins these steps for a path from the
 * command line.
 */
#include "tools/mapcli/editor_session.h"

#include <vector>

#include "document/new_map.h"
#include "document/open_save.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "platform/artwork_root.h"
#include "platform/debug_output.h"
#include "platform/files.h"
#include "platform/toolkit.h"
#include "render/art_loading.h"
#include "terrain/terrain_image.h"
#include "tools/mapcli/cli_output.h"
#include "tools/mapcli/commands.h"
#include "tools/mapcli/display_report.h"

namespace tesk::mapcli {

bool LoadEditorArtwork(std::string& error) {
  // The asset paths are relative ("..\BITMAPS\..."): they are read from
  // the artwork beside the program, whatever the working folder.
  std::vector<std::string> searched;
  // `searched` receives the folders that were looked in. The message below names the first and the
  // last, so it counts on at least one entry when no root is found.
  const std::string root = FindArtworkRootOfProgram(searched);
  if (root.empty()) {
    error = "the artwork is missing: neither " + searched.front() + " nor " + searched.back() +
            " holds a BITMAPS folder";
    return false;
  }
  // Has to come before the display is set up, since the bitmaps' relative paths are resolved
  // against this root.
  SetArtworkRoot(root);
  // The status holds a value only on failure, so true here means that something went wrong.
  const DisplayStatus failed = InitDisplayWithArtwork(&DecodeBitmap);
  if (failed) {
    error = DescribeDisplayFailure(*failed);
    return false;
  }
  AllocateRadarImages();
  return true;
}

void MakeStartupMap(MapData& map) {
  FillStartupMap(map, kStartupAltitude);
  OutputDebugText("\r\n--Ok Here3--");
}

bool OpenReadableFile(const std::string& path, FileReader& reader, std::string& error) {
  if (OpenFileForReading(path, reader)) return true;
  // "No such file" is said only if the reader gave no reason of its own; a reason is otherwise
  // added after "not a readable file".
  const bool missing = reader.refusal.empty() && KindOfPath(path) == PathKind::kMissing;
  error = path + (missing ? ": no such file" : ": not a readable file");
  if (!reader.refusal.empty()) error += ": " + reader.refusal;
  return false;
}

bool OpenSetLikeEditor(MapData& map, const std::string& path, MapSetReport& report,
                       std::string& error) {
  FileReader probe;
  // The named file is opened once just to test it and closed again before the set is read. A
  // mistyped name is thus refused even when other files of that set exist.
  if (!OpenReadableFile(path, probe, error)) return false;
  CloseFile(probe);
  // A command that reads a set leaves an interrupted save of it as it is.
  report = OpenMapSet(map, path, kStartupAltitude, FileSetRecoveryMode::kReportOnly);
  if (!report.pathTaken) {
    error = MapSetReportMessage(report);
    return false;
  }
  // Some missing files are not an error: one file read is enough, and the others are left to the
  // warnings.
  if (!report.setRead) {
    error = path + ": no file of the map's set could be read";
    return false;
  }
  return true;
}

void PrintOpenWarnings(const MapSetReport& report) {
  const std::string interrupted = InterruptedSaveText(report.interruptedSave);
  if (!interrupted.empty()) PrintWarning(report.path + ": " + interrupted);
  for (const MapFileFailure& failure : MapFileFailures(report)) {
    PrintWarning(failure.path + ": " + failure.reason);
  }
}

bool SaveSetLikeEditor(const MapData& map, const std::string& path, std::string& error) {
  // An empty message stands for success, so the text alone decides the result.
  error = MapSetReportMessage(SaveMapSet(map, path));
  return error.empty();
}

bool OpenMapArgument(MapData& map, const std::string& argument, std::string& path,
                     MapSetReport& report) {
  path = AbsolutePath(argument);
  // Fills the map before the set is read, so there is startup content for files that cannot be
  // read.
  MakeStartupMap(map);
  std::string error;
  if (OpenSetLikeEditor(map, path, report, error)) return true;
  // Warnings for single files come before the error that sums them up. On success nothing is
  // printed, and the caller has the report to pass to PrintOpenWarnings.
  PrintOpenWarnings(report);
  PrintError(error);
  return false;
}

}  // namespace tesk::mapcli
