#pragma once
// The writers of the five map files. Each names its file by replacing the
// extension of MapPath, writes the path to the debug output and writes its
// bytes into a temporary file beside the target; the caller puts the
// complete set in place (map_file_set.h).

#include <string>

#include "platform/files.h"

namespace tesk {

struct PendingMapFile {
  std::string path;
  FileWriter writer;
  bool complete = false;  // created, and every byte accepted
};

void WriteTerrainFile(PendingMapFile& file);
void WriteDoadsFile(PendingMapFile& file);
void WriteResourcesFile(PendingMapFile& file);
void WriteIsoTilesFile(PendingMapFile& file);
void WritePlayersFile(PendingMapFile& file);

}  // namespace tesk
