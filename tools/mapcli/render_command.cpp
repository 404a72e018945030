// tesk-map render MAP [-o out.png] [--radar] [--no-objects] [--scale N | --fit PX]
#include <algorithm>
#include <cmath>

#include "core/map_data.h"
#include "tools/mapcli/argument_bytes.h"
#include "tools/mapcli/cli_output.h"
#include "tools/mapcli/commands.h"
#include "tools/mapcli/map_picture.h"
#include "tools/mapcli/map_sets.h"
#include "tools/mapcli/picture_output.h"
#include "tools/mapcli/picture_scaler.h"
#include "tools/mapcli/png_writer.h"

namespace tesk::mapcli {
namespace {

constexpr int kLargestSide = 16384;             // pixels, after scaling
constexpr uint32_t kProgressSquares = 64 * 64;  // maps this large show a progress line

// The default output: the set's base name with ".png" (".radar.png" for the
// radar), in the working directory.
std::string DefaultOutput(const std::string& map, bool radar) {
  const std::string name = map.substr(map.find_last_of('/') + 1);
  return name.substr(0, name.find_last_of('.')) + (radar ? ".radar.png" : ".png");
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

// Draws the picture (the radar's, or the whole map's), scales it to size as
// ScalePicture does and writes it to out. The whole map's picture goes from
// drawing through scaling into the PNG one row of views at a time; only a
// picture that is small already (the radar, or a map that Qt would scale by
// painting) is drawn whole first. False, with the reason in error.
bool RenderPicture(const MapData& map, bool radar, bool objects, QSize size, const std::string& out,
                   const std::string& mapPath, const PictureProgress& progress,
                   std::string& error) {
  const std::string noMemory = mapPath + ": not enough memory for the picture";
  const QSize source = radar ? QSize(static_cast<int>(map.settings.MapWidth),
                                     static_cast<int>(map.settings.MapHeight))
                             : WholeMapPictureSize(map);
  QImage whole;
  if (radar || !PictureScaler::ScalesLikeQt(source, size)) {
    whole = radar ? DrawRadarPicture(map, objects) : DrawWholeMap(map, objects, progress);
    if (whole.isNull()) {
      error = noMemory;
      return false;
    }
    if (!PictureScaler::ScalesLikeQt(whole.size(), size)) ScalePicture(whole, size);
  }
  PngStream png(out, size.width(), size.height());
  PictureScaler scaler(whole.isNull() ? source : whole.size(), size,
                       [&png](const uint8_t* rgb) { return png.AddRow(rgb); });
  bool drawn = true;
  if (whole.isNull()) {
    drawn = DrawWholeMapInBands(
        map, objects,
        [&scaler](const uint16_t* pixels, size_t stride, int rows) {
          return scaler.AddRows(pixels, stride, rows);
        },
        progress);
  } else {
    scaler.AddRows(reinterpret_cast<const uint16_t*>(whole.constBits()),
                   static_cast<size_t>(whole.bytesPerLine()) / sizeof(uint16_t), whole.height());
  }
  if ((drawn && scaler.Complete()) || png.Failed()) return png.Finish(error);
  error = noMemory;
  return false;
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
  const QCommandLineOption fit(
      "fit", "Scale the picture so that its larger side is PX pixels (a thumbnail).", "PX");
  parser.addOption(scale);
  parser.addOption(fit);
  const CommandSyntax syntax{
      "render",
      "Writes the whole map as one PNG: MapWidth x MapHeight squares of 32 x 32 pixels, drawn\n"
      "with the editor's tiles and sprites, with the resource fields, doads and the start\n"
      "markers of all eight players (each in its player's colour) unless --no-objects.",
      "MAP", "Any file of the map's set."};
  std::string map;
  int status = kExitOk;
  if (!ParseCommand(parser, syntax, arguments, map, status)) return status;
  bool scaleOk = false;
  const double factor = parser.value(scale).toDouble(&scaleOk);
  if (!scaleOk || !(factor > 0) || !std::isfinite(factor)) {
    PrintError("--scale takes a number above 0, for example 0.5");
    return kExitUsage;
  }
  bool fitOk = !parser.isSet(fit);
  const int largestSide = parser.isSet(fit) ? parser.value(fit).toInt(&fitOk) : 0;
  if (!fitOk || largestSide < 0 || (parser.isSet(fit) && largestSide == 0) ||
      (parser.isSet(fit) && parser.isSet(scale))) {
    PrintError("--fit takes a number of pixels from 1, for example 256, in place of --scale");
    return kExitUsage;
  }

  const std::string out =
      PictureOutputPath(parser.isSet(output) ? ArgumentBytes(parser.value(output))
                                             : DefaultOutput(map, parser.isSet(radar)));
  std::string error = PictureOutputRefusal(out);
  if (!error.empty()) {
    PrintError(error);
    return kExitFailed;
  }
  std::string path;
  MapData opened;
  status = OpenSetFromStartup(opened, map, true, path);
  if (status != kExitOk) return status;
  if (!MapHasSquares(opened, path)) return kExitUnreadable;
  const MapState& settings = opened.settings;

  const bool radarPicture = parser.isSet(radar);
  const int side = radarPicture ? 1 : 32;
  const int width = side * static_cast<int>(settings.MapWidth);
  const int height = side * static_cast<int>(settings.MapHeight);
  QSize size;
  if (!ScaledSize(
          width, height,
          largestSide > 0 ? largestSide / static_cast<double>(std::max(width, height)) : factor,
          size, error)) {
    PrintError(error);
    return kExitUsage;
  }
  ProgressLine progress;
  progress.shown = ProgressLineFits() && settings.MapWidth * settings.MapHeight >= kProgressSquares;
  auto report = [&progress](const char* step) {
    return [&progress, step](int done, int total) { progress.Report(step, done, total); };
  };
  const bool objects = !parser.isSet(noObjects);
  const bool written =
      RenderPicture(opened, radarPicture, objects, size, out, path, report("drawing"), error);
  progress.End();
  if (!written) {
    PrintError(error);
    return kExitFailed;
  }
  return kExitOk;
}

}  // namespace tesk::mapcli
