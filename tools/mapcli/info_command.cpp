// tesk-map info MAP [--json]
#include <QJsonDocument>

#include "tools/mapcli/cli_output.h"
#include "tools/mapcli/commands.h"
#include "tools/mapcli/editor_session.h"
#include "tools/mapcli/map_info.h"

namespace tesk::mapcli {

// Reads the set into a fresh MapData and prints it in one of two forms; nothing is written back to
// the set.
int RunInfoCommand(const QStringList& arguments) {
  QCommandLineParser parser;
  const QCommandLineOption json("json", "Write the facts as one JSON object.");
  parser.addOption(json);
  const CommandSyntax syntax{
      "info",
      "Shows the map's size, iso size, altitude range, doads by kind, resource\n"
      "fields with their amounts and the start positions of the eight players.",
      "MAP", "Any file of the map's set."};
  std::string map;
  int status = kExitOk;
  if (!ParseCommand(parser, syntax, arguments, map, status)) return status;

  std::string path;
  MapSetReport report;
  MapData opened;
  // The reason has already been printed when this fails, so just the exit code is left to return.
  if (!OpenMapArgument(opened, map, path, report)) return kExitUnreadable;
  // Warnings do not change the exit code: a set that was read only in part is still shown and ends
  // in kExitOk.
  PrintOpenWarnings(report);
  if (parser.isSet(json)) {
    PrintOutput(
        QJsonDocument(MapInfoJson(opened, path)).toJson(QJsonDocument::Indented).toStdString());
  } else {
    PrintOutput(MapInfoText(opened, path));
  }
  return kExitOk;
}

}  // namespace tesk::mapcli
