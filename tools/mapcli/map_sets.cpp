#include "tools/mapcli/map_sets.h"

#include <array>
#include <span>
#include <vector>

#include "document/map_file_readers.h"
#include "document/map_file_set.h"
#include "platform/files.h"
#include "tools/mapcli/cli_output.h"
#include "tools/mapcli/commands.h"
#include "tools/mapcli/editor_session.h"

namespace tesk::mapcli {
namespace {

struct OneFileDecoder {
  std::string_view extension;
  MapFileResult (*decode)(MapData& map, std::span<const uint8_t> bytes);
};
// The .isotiles decoder gives a map without cells the altitude range of
// the editor's start-up.
MapFileResult DecodeIsoTilesFileAtStartup(MapData& map, std::span<const uint8_t> bytes) {
  return DecodeIsoTilesFile(map, bytes, kStartupAltitude);
}

constexpr std::array<OneFileDecoder, 5> kDecoders = {{
    {kTerrainExtension, &DecodeTerrainFile},
    {kIsoTilesExtension, &DecodeIsoTilesFileAtStartup},
    {kDoadsExtension, &DecodeDoadsFile},
    {kResourcesExtension, &DecodeResourcesFile},
    {kPlayersExtension, &DecodePlayersFile},
}};

}  // namespace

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
  const size_t dot = name.find_last_of('.');
  const std::string suffix = dot == std::string::npos ? std::string() : name.substr(dot + 1);
  const OneFileDecoder* decoder = nullptr;
  for (const OneFileDecoder& candidate : kDecoders) {
    if (candidate.extension == suffix) decoder = &candidate;
  }
  if (decoder == nullptr) {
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
  AppendFileBytes(input, bytes, MapFileBytesWanted(decoder->extension, bytes) - bytes.size());
  CloseFile(input);
  const MapFileResult result = decoder->decode(map, bytes);
  for (const std::string& note : result.notes) PrintWarning(path + ": " + note);
  extension = decoder->extension;
  return kExitOk;
}

}  // namespace tesk::mapcli
