#include "document/map_file_set.h"

#include <algorithm>
#include <array>

#include "document/document.h"
#include "document/map_file_readers.h"
#include "document/map_file_report.h"
#include "document/map_file_writers.h"
#include "platform/debug_output.h"

namespace tesk {

bool NameSetFile(std::string_view extension, std::string& path) {
  const bool fits = ReplaceExtension(extension);
  path = fits ? std::string(MapPathText()) : MapPathWithExtension(extension);
  OutputDebugText(path);
  return fits;
}

void ReadMapFiles() {
  ResetMapFileReport();
  ReadTerrainFile();
  ReadIsoTilesFile();
  ReadDoadsFile();
  ReadResourcesFile();
  ReadPlayersFile();
}

void WriteMapFiles() {
  ResetMapFileReport();
  std::array<PendingMapFile, 5> files;
  WriteTerrainFile(files[0]);
  WriteDoadsFile(files[1]);
  WriteResourcesFile(files[2]);
  WriteIsoTilesFile(files[3]);
  WritePlayersFile(files[4]);

  // A set of old and new files would be no map at all: every file is
  // replaced or none is. Should putting one in place fail, the rest stay
  // unreplaced too.
  bool replacing =
      std::all_of(files.begin(), files.end(), [](const PendingMapFile& f) { return f.complete; });
  for (PendingMapFile& file : files) {
    if (!replacing) {
      DiscardFile(file.writer);
      continue;
    }
    std::string error;
    if (CommitFile(file.writer, error)) {
      MapFileReport.filesReplaced = true;
    } else {
      replacing = false;
      OutputDebugText("\r\nSave Error3");
      ReportMapFileFailure(file.path, "could not replace the file on disk: " + error + ".");
    }
  }
}

}  // namespace tesk
