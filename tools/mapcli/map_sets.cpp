/*
 * Gets a command its map by one of two routes, a whole set or a single file, and turns each
 * failure into a printed reason and an exit status. The single-file route is driven by the
 * kMapFileKinds table: the extension picks the entry, and that entry says how many bytes to read
 * and which decoder takes them.
 */
#include "tools/mapcli/map_sets.h"

#include <algorithm>
#include <vector>

#include "document/map_file_set.h"
#include "platform/files.h"
#include "tools/mapcli/cli_output.h"
#include "tools/mapcli/commands.h"
#include "tools/mapcli/editor_session.h"

namespace tesk::mapcli {

int OpenSetFromStartup(MapData& map, const std::string& argument, bool withArtwork,
                       std::string& path) {
  MapSetReport report;
  if (!withArtwork) {
    if (!OpenMapArgument(map, argument, path, report)) return kExitUnreadable;
    PrintOpenWarnings(report);
    return kExitOk;
  }
  path = AbsolutePath(argument);
  std::string error;
  if (!LoadEditorArtwork(error)) {
    PrintError(error);
    return kExitArtwork;
  }
  MakeStartupMap(map);
  const bool read = OpenSetLikeEditor(map, path, report, error);
  // Printed before read is looked at, so the warnings come out for a failed open too.
  PrintOpenWarnings(report);
  if (!read) {
    PrintError(error);
    return kExitUnreadable;
  }
  return kExitOk;
}

int ReadOneSetFile(MapData& map, const std::string& file, std::string& path,
                   std::string_view& extension) {
  MakeStartupMap(map);
  path = AbsolutePath(file);
  const std::string name = path.substr(path.find_last_of('/') + 1);
  // Searched in the name alone: in /maps.v2/foo the dot belongs to the folder, and the suffix
  // stays empty.
  const size_t dot = name.find_last_of('.');
  const std::string suffix = dot == std::string::npos ? std::string() : name.substr(dot + 1);
  const auto kind = std::ranges::find(kMapFileKinds, suffix, &MapFileKind::extension);
  if (kind == kMapFileKinds.end()) {
    PrintError(path +
               ": not a file of a map set (.terrain, .isotiles, .doads, .resources or "
               ".players)");
    return kExitUsage;
  }
  FileReader input;
  std::string error;
  if (!OpenReadableFile(path, input, error)) {
    PrintError(error);
    return kExitUnreadable;
  }
  // As much of the file as the editor's reader of it reads.
  std::vector<uint8_t> bytes;
  AppendFileBytes(input, bytes, kMapFileHeaderFieldBytes);
  // The total wanted is worked out from the header bytes just read, so the header has to come
  // first; what is already held is taken off.
  AppendFileBytes(input, bytes, kind->bytesWanted(bytes) - bytes.size());
  CloseFile(input);
  // The .isotiles decoder gives a map without cells the altitude range of
  // the editor's start-up.
  const MapFileResult result = kind->decode(map, bytes, kStartupAltitude);
  for (const std::string& note : result.notes) PrintWarning(path + ": " + note);
  // Taken from the table, not from suffix, which is gone when the function returns.
  extension = kind->extension;
  return kExitOk;
}

}  // namespace tesk::mapcli
