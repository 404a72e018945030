// tesk-map analyze MAP [--json] [-o overlay.png]
#include <QJsonDocument>

#include "analysis/map_analysis.h"
#include "tools/mapcli/analysis_picture.h"
#include "tools/mapcli/analysis_report.h"
#include "tools/mapcli/argument_bytes.h"
#include "tools/mapcli/cli_output.h"
#include "tools/mapcli/commands.h"
#include "tools/mapcli/map_sets.h"
#include "tools/mapcli/picture_output.h"
#include "tools/mapcli/png_writer.h"

namespace tesk::mapcli {

int RunAnalyzeCommand(const QStringList& arguments) {
  QCommandLineParser parser;
  const QCommandLineOption json("json", "Write the analysis as one JSON object.");
  const QCommandLineOption output(
      QStringList{"o", "output"},
      "Also write the map as a PNG with each player's reach, the paths between the starts "
      "and their narrowest places drawn over it.",
      "overlay.png");
  parser.addOption(json);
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

  std::string path;
  MapData opened;
  status = OpenSetFromStartup(opened, map, parser.isSet(output), path);
  if (status != kExitOk) return status;
  MapAnalysis analysis;
  AnalyzeMap(opened, analysis);
  const std::string out =
      parser.isSet(output) ? PictureOutputPath(ArgumentBytes(parser.value(output))) : "";
  // A picture on standard output takes the report's place there.
  if (out != kStandardOutputName) {
    PrintOutput(parser.isSet(json) ? QJsonDocument(AnalysisJson(opened, path, analysis))
                                         .toJson(QJsonDocument::Indented)
                                         .toStdString()
                                   : AnalysisText(opened, path, analysis));
  }
  if (out.empty()) return kExitOk;
  if (!MapHasSquares(opened, path)) return kExitUnreadable;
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
