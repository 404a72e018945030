// tesk-map render MAP [-o out.png] [--radar] [--no-objects] [--scale N]
#include <QFileInfo>
#include <cmath>

#include "core/grids.h"
#include "tools/mapcli/cli_output.h"
#include "tools/mapcli/commands.h"
#include "tools/mapcli/map_picture.h"
#include "tools/mapcli/map_sets.h"
#include "tools/mapcli/png_writer.h"

namespace tesk::mapcli {
namespace {

constexpr int kLargestSide = 16384;             // pixels, after scaling
constexpr uint32_t kProgressSquares = 64 * 64;  // maps this large show a progress line

// The default output: the set's base name with ".png" (".radar.png" for the
// radar), in the working directory.
QString DefaultOutput(const QString& map, bool radar) {
  return QFileInfo(map).completeBaseName() + (radar ? ".radar.png" : ".png");
}

// The size of a picture of width x height at the scale; false, with the
// reason in error, when a side would be below 1 or above kLargestSide pixels.
bool ScaledSize(int width, int height, double scale, QSize& size, std::string& error) {
  const double w = std::round(width * scale);
  const double h = std::round(height * scale);
  if (w >= 1 && h >= 1 && w <= kLargestSide && h <= kLargestSide) {
    size = QSize(static_cast<int>(w), static_cast<int>(h));
    return true;
  }
  error = "--scale " + QString::number(scale).toStdString() + " gives a picture of " +
          QString::number(w).toStdString() + " x " + QString::number(h).toStdString() +
          " pixels; each side must be 1 to " + std::to_string(kLargestSide);
  return false;
}

// The picture at the size: nearest pixels when enlarged, so the art stays
// sharp; averaged when reduced.
void ScalePicture(QImage& picture, QSize size) {
  if (size == picture.size()) return;
  picture = picture.scaled(
      size, Qt::IgnoreAspectRatio,
      size.width() > picture.width() ? Qt::FastTransformation : Qt::SmoothTransformation);
}

}  // namespace

int RunRenderCommand(const QStringList& arguments) {
  QCommandLineParser parser;
  const QCommandLineOption output(QStringList{"o", "output"},
                                  "The PNG file to write (default: the set's base name with .png, "
                                  "or .radar.png, in the working directory).",
                                  "out.png");
  const QCommandLineOption radar("radar", "Write the radar picture, one pixel per square.");
  const QCommandLineOption noObjects(
      "no-objects", "Leave out the resource fields, doads and start positions: terrain only.");
  const QCommandLineOption scale(
      "scale", "Scale the picture by N (for example 0.25 for a preview); default 1.", "N", "1");
  parser.addOption(output);
  parser.addOption(radar);
  parser.addOption(noObjects);
  parser.addOption(scale);
  const CommandSyntax syntax{
      "render",
      "Writes the whole map as one PNG: MapWidth x MapHeight squares of 32 x 32 pixels, drawn\n"
      "with the editor's tiles and sprites, with the resource fields, doads and the start\n"
      "markers of all eight players (each in its player's colour) unless --no-objects.",
      "MAP", "Any file of the map's set."};
  QString map;
  int status = kExitOk;
  if (!ParseCommand(parser, syntax, arguments, map, status)) return status;
  bool scaleOk = false;
  const double factor = parser.value(scale).toDouble(&scaleOk);
  if (!scaleOk || !(factor > 0) || !std::isfinite(factor)) {
    PrintError("--scale takes a number above 0, for example 0.5");
    return kExitUsage;
  }

  const std::string out = AbsolutePath(
      parser.isSet(output) ? parser.value(output) : DefaultOutput(map, parser.isSet(radar)));
  std::string path;
  status = OpenSetFromStartup(map, true, path);
  if (status != kExitOk) return status;
  std::string error;
  if (Map.MapWidth == 0 || Map.MapHeight == 0) {
    PrintError(path + ": the map has no squares to draw");
    return kExitFailed;
  }

  const bool radarPicture = parser.isSet(radar);
  const int side = radarPicture ? 1 : 32;
  QSize size;
  if (!ScaledSize(side * static_cast<int>(Map.MapWidth), side * static_cast<int>(Map.MapHeight),
                  factor, size, error)) {
    PrintError(error);
    return kExitUsage;
  }
  ProgressLine progress;
  progress.shown = ErrorIsTerminal() && Map.MapWidth * Map.MapHeight >= kProgressSquares;
  auto report = [&progress](const char* step) {
    return [&progress, step](int done, int total) { progress.Report(step, done, total); };
  };
  const bool objects = !parser.isSet(noObjects);
  QImage picture =
      radarPicture ? DrawRadarPicture(objects) : DrawWholeMap(objects, report("drawing"));
  if (picture.isNull()) {
    progress.End();
    PrintError(path + ": not enough memory for the picture");
    return kExitFailed;
  }
  ScalePicture(picture, size);
  const bool written = WritePng(picture, out, error, report("writing"));
  progress.End();
  if (!written) {
    PrintError(error);
    return kExitFailed;
  }
  return kExitOk;
}

}  // namespace tesk::mapcli
