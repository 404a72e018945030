#include "tools/mapcli/editor_session.h"

#include <QCoreApplication>
#include <QDir>

#include "app/startup_map.h"
#include "document/open_save.h"
#include "platform/files.h"
#include "render/art_loading.h"
#include "render/rle_sprite.h"
#include "render/surface_set.h"
#include "tools/mapcli/cli_output.h"
#include "tools/mapcli/commands.h"

namespace tesk::mapcli {

bool StartEditorCore(bool withArtwork, std::string& error) {
  if (withArtwork) {
    // The asset paths are relative ("..\BITMAPS\..."): they are read from
    // the program's own folder, as the editor's launcher starts it there.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    if (KindOfPath(ResolveArtworkPath("..\\BITMAPS")) != PathKind::kFolder) {
      error = "the artwork is missing: " +
              QDir(QCoreApplication::applicationDirPath() + "/..").absolutePath().toStdString() +
              " holds no BITMAPS folder";
      QDir::setCurrent(previous);
      return false;
    }
    InitDisplay();
    LoadDoadSprites();
    LoadBitmapArtwork();
    QDir::setCurrent(previous);
  }
  BuildStartupMap();
  return true;
}

bool OpenSetLikeEditor(const std::string& path, MapSetReport& report, std::string& error) {
  // The open dialog accepts existing files only.
  FileReader probe;
  if (!OpenFileForReading(path, probe)) {
    const bool missing = probe.refusal.empty() && KindOfPath(path) == PathKind::kMissing;
    error = path + (missing ? ": no such file" : ": not a readable file");
    if (!probe.refusal.empty()) error += ": " + probe.refusal;
    return false;
  }
  CloseFile(probe);
  report = OpenMapSet(path);
  if (!report.pathTaken) {
    error = MapSetReportMessage(report);
    return false;
  }
  if (!AnyMapFileRead(report)) {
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

bool SaveSetLikeEditor(const std::string& path, std::string& error) {
  error = MapSetReportMessage(SaveMapSet(path));
  return error.empty();
}

bool OpenMapArgument(const std::string& map, std::string& path, MapSetReport& report) {
  path = AbsolutePath(map);
  std::string error;
  if (StartEditorCore(false, error) && OpenSetLikeEditor(path, report, error)) return true;
  PrintOpenWarnings(report);
  PrintError(error);
  return false;
}

}  // namespace tesk::mapcli
