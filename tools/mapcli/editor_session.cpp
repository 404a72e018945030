/*
 * Runs the editor's start-up, open and save without its window, for the commands to call. Start-up
 * comes first, because it builds the default map that a set is then opened over. Failures come
 * back as false with a text in error; OpenMapArgument chains start-up and open and prints that
 * text itself.
 */
#include "tools/mapcli/editor_session.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "app/startup_map.h"
#include "document/open_save.h"
#include "platform/files.h"
#include "platform/toolkit.h"
#include "render/art_loading.h"
#include "render/fatal_failure.h"
#include "tools/mapcli/cli_output.h"
#include "tools/mapcli/commands.h"
#include "tools/mapcli/display_report.h"

namespace tesk::mapcli {

bool StartEditorCore(bool withArtwork, std::string& error) {
  // Set before the display starts, so the handler is in place for the first surface call.
  SetFatalFailureHandler(&EndOnFailedDrawing);
  if (withArtwork) {
    // The asset paths are relative ("..\BITMAPS\..."): they are read from
    // the program's own folder, as the editor's launcher starts it there.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    // Checked ahead of the loading, so that a missing folder is named as such and not as the first
    // bitmap that fails.
    if (!QFileInfo(QString::fromStdString(ResolvePath("..\\BITMAPS"))).isDir()) {
      error = "the artwork is missing: " +
              QDir(QCoreApplication::applicationDirPath() + "/..").absolutePath().toStdString() +
              " holds no BITMAPS folder";
      QDir::setCurrent(previous);
      return false;
    }
    const DisplayStatus failed = InitDisplayWithArtwork(&DecodeBitmap);
    // Has to come before the folder is put back: the description makes the bitmap's relative path
    // absolute against the current folder.
    if (failed) error = DescribeDisplayFailure(*failed);
    QDir::setCurrent(previous);
    if (failed) return false;
  }
  BuildStartupMap();
  return true;
}

bool OpenSetLikeEditor(const std::string& path, std::vector<MapFileFailure>& failures,
                       std::string& error) {
  const QFileInfo file(QString::fromStdString(path));
  // The open dialog accepts existing files only.
  if (!file.exists()) {
    error = path + ": no such file";
    return false;
  }
  // A folder passes the test above but is turned away here.
  if (!file.isFile() || !file.isReadable()) {
    error = path + ": not a readable file";
    return false;
  }
  const MapSetReport report = OpenMapSet(file.absoluteFilePath().toStdString());
  if (!report.pathTaken) {
    error = MapSetReportMessage(report);
    return false;
  }
  failures = MapFileFailures(report);
  return true;
}

bool SaveSetLikeEditor(const std::string& path, std::string& error) {
  // An empty message is the sign of success.
  error = MapSetReportMessage(SaveMapSet(path));
  return error.empty();
}

bool OpenMapArgument(const QString& map, std::string& path, std::vector<MapFileFailure>& failures) {
  path = AbsolutePath(map);
  std::string error;
  // If start-up fails, the set is not opened, and error holds the start-up's reason.
  if (StartEditorCore(false, error) && OpenSetLikeEditor(path, failures, error)) return true;
  PrintError(error);
  return false;
}

}  // namespace tesk::mapcli
