// tesk-map analyze MAP [--json] [--mirror MODE] [-o overlay.png]
#include <QJsonDocument>
#include <optional>
#include <vector>

#include "analysis/map_analysis.h"
#include "tools/mapcli/analysis_picture.h"
#include "tools/mapcli/analysis_report.h"
#include "tools/mapcli/argument_bytes.h"
#include "tools/mapcli/cli_output.h"
#include "tools/mapcli/commands.h"
#include "tools/mapcli/map_sets.h"
#include "tools/mapcli/picture_output.h"
#include "tools/mapcli/png_writer.h"
#include "tools/mapcli/symmetry_report.h"

namespace tesk::mapcli {

// Runs in an order that fails early: arguments first, then the map, then whether the mirror fits
// it, and only then the analysis. The report is printed before the picture is attempted, so a
// picture that fails still leaves the report behind, with a failing status.
int RunAnalyzeCommand(const QStringList& arguments) {
  QCommandLineParser parser;
  const QCommandLineOption json("json", "Write the analysis as one JSON object.");
  const QCommandLineOption output(
      QStringList{"o", "output"},
      "Also write the map as a PNG with each player's reach, the paths between the starts "
      "and their narrowest places drawn over it.",
      "overlay.png");
  const QCommandLineOption mirror(
      "mirror",
      "Also list what breaks the map's symmetry under MODE (Left-Right, Top-Bottom, Both, "
      "Point): cells, doads, resource fields and starts without their image, and the squares "
      "(Left-Right) or starts (the others) whose walk map differs from their image's.",
      "MODE");
  parser.addOption(json);
  parser.addOption(mirror);
  parser.addOption(output);
  const CommandSyntax syntax{
      "analyze",
      "For each start position: the squares a unit walking from it reaches, the resource\n"
      "fields it reaches with their amounts within 16, 32 and 64 squares of walking, and the\n"
      "walking distance to every other start with the narrowest passage (in squares) on the\n"
      "shortest path; the resource fields and starts no start reaches; and the spread of each\n"
      "figure across the players. Units step to the eight neighbouring squares that can be\n"
      "walked on, at the same altitude, and from level to level only over ramps.",
      "MAP", "Any file of the map's set."};
  std::string map;
  int status = kExitOk;
  if (!ParseCommand(parser, syntax, arguments, map, status)) return status;

  // Stays empty when --mirror is not given; every later step that concerns symmetry tests this.
  std::optional<MirrorMode> mode;
  if (parser.isSet(mirror)) {
    // The name is checked before the map is opened, so a mistyped mode is refused without reading
    // any file.
    mode = MirrorModeNamed(ArgumentBytes(parser.value(mirror)));
    if (!mode) {
      PrintError("--mirror takes Left-Right, Top-Bottom, Both or Point");
      return kExitUsage;
    }
  }

  std::string path;
  MapData opened;
  status = OpenSetFromStartup(opened, map, parser.isSet(output), path);
  if (status != kExitOk) return status;
  const MapExtent extent{opened.settings.MapWidth, opened.settings.MapHeight};
  // Whether a mirror fits depends on the map's width and height, so this test has to wait until
  // the map is open. It still counts as a usage error.
  if (mode && !MirrorIsExact(*mode, extent)) {
    PrintError(std::string(kMirrorModeNames[static_cast<size_t>(*mode)]) +
               " does not fit the map: " + MirrorInexactReason(*mode, extent));
    return kExitUsage;
  }
  MapAnalysis analysis;
  AnalyzeMap(opened, analysis);
  const std::vector<SymmetryBreak> breaks =
      mode ? FindSymmetryBreaks(opened, {*mode, extent}) : std::vector<SymmetryBreak>{};
  // An empty path means that no picture was asked for.
  const std::string out =
      parser.isSet(output) ? PictureOutputPath(ArgumentBytes(parser.value(output))) : "";
  // A picture on standard output takes the report's place there.
  if (out != kStandardOutputName) {
    if (parser.isSet(json)) {
      QJsonObject report = AnalysisJson(opened, path, analysis);
      // Tests the mode and not the list of breaks, so a symmetric map still gets its symmetry
      // entry, with no breaks to name.
      if (mode) report["symmetry"] = SymmetryJson(*mode, breaks);
      PrintOutput(QJsonDocument(report).toJson(QJsonDocument::Indented).toStdString());
    } else {
      PrintOutput(AnalysisText(opened, path, analysis) +
                  (mode ? SymmetryText(*mode, breaks) : std::string()));
    }
  }
  if (out.empty()) return kExitOk;
  // Comes after the report on purpose of order: a map without squares is still reported on, but
  // asking for its picture ends with kExitUnreadable.
  if (!MapHasSquares(opened, path)) return kExitUnreadable;
  // A refusal leaves its reason in error, and the || then skips the drawing. Otherwise
  // WriteMapPictureWith fills the same string when it fails, so one PrintError serves both.
  std::string error = PictureOutputRefusal(out);
  if (!error.empty() ||
      !WriteMapPictureWith(
          opened, out, [&analysis](QImage& picture) { DrawAnalysisOverlay(picture, analysis); },
          error)) {
    PrintError(error);
    return kExitFailed;
  }
  return kExitOk;
}

}  // namespace tesk::mapcli
