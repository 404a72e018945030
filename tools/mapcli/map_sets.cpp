#include "tools/mapcli/map_sets.h"

#include <QFileInfo>
#include <array>

#include "app/startup_map.h"
#include "app/startup_state.h"
#include "document/document.h"
#include "document/map_file_readers.h"
#include "document/map_file_report.h"
#include "document/map_file_set.h"
#include "tools/mapcli/cli_output.h"
#include "tools/mapcli/commands.h"
#include "tools/mapcli/editor_session.h"

namespace tesk::mapcli {
namespace {

void WarnOfFailures(const std::vector<MapFileFailure>& failures) {
  for (const MapFileFailure& failure : failures) {
    PrintWarning(failure.path + ": " + failure.reason);
  }
}

struct OneFileReader {
  std::string_view extension;
  void (*read)();
};
constexpr std::array<OneFileReader, 5> kReaders = {{
    {kTerrainExtension, &ReadTerrainFile},
    {kIsoTilesExtension, &ReadIsoTilesFile},
    {kDoadsExtension, &ReadDoadsFile},
    {kResourcesExtension, &ReadResourcesFile},
    {kPlayersExtension, &ReadPlayersFile},
}};

}  // namespace

int OpenSetFromStartup(const QString& map, bool withArtwork, std::string& path) {
  ResetEditorToStartupState();
  std::vector<MapFileFailure> failures;
  if (!withArtwork) {
    if (!OpenMapArgument(map, path, failures)) return kExitUnreadable;
    WarnOfFailures(failures);
    return kExitOk;
  }
  path = AbsolutePath(map);
  std::string error;
  if (!StartEditorCore(true, error)) {
    PrintError(error);
    return kExitFailed;
  }
  if (!OpenSetLikeEditor(path, failures, error)) {
    PrintError(error);
    return kExitUnreadable;
  }
  WarnOfFailures(failures);
  return kExitOk;
}

int ReadOneSetFile(const QString& file, std::string& path, std::string_view& extension) {
  ResetEditorToStartupState();
  BuildStartupMap();
  path = AbsolutePath(file);
  const std::string suffix = QFileInfo(file).suffix().toStdString();
  const OneFileReader* reader = nullptr;
  for (const OneFileReader& candidate : kReaders) {
    if (candidate.extension == suffix) reader = &candidate;
  }
  if (reader == nullptr) {
    PrintError(path +
               ": not a file of a map set (.terrain, .isotiles, .doads, .resources or "
               ".players)");
    return kExitUsage;
  }
  const QFileInfo info(QString::fromStdString(path));
  if (!info.isFile() || !info.isReadable()) {
    PrintError(path + (info.exists() ? ": not a readable file" : ": no such file"));
    return kExitUnreadable;
  }
  if (!SetMapPath(path)) {
    PrintError(path + ": the path is longer than the editor takes");
    return kExitUnreadable;
  }
  Document.ExtensionOffset = static_cast<uint32_t>(path.size() - suffix.size());
  ResetMapFileReport();
  reader->read();
  extension = reader->extension;
  WarnOfFailures(MapFileReport.failures);
  return kExitOk;
}

}  // namespace tesk::mapcli
