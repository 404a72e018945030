// tesk-map check MAP [--json]
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "tools/mapcli/cli_output.h"
#include "tools/mapcli/commands.h"
#include "tools/mapcli/editor_session.h"
#include "tools/mapcli/map_check.h"

namespace tesk::mapcli {

// The list of findings decides everything: empty means valid, and the output and the exit status
// both follow from it, with or without --json.
int RunCheckCommand(const QStringList& arguments) {
  QCommandLineParser parser;
  const QCommandLineOption json("json", "Write the result as one JSON object.");
  parser.addOption(json);
  // Kept in a named string so that the pointer from c_str() below stays valid while the parser
  // uses it. A temporary would be gone after its statement.
  const std::string description =
      "Says whether the map is valid for the game and why not, naming each rule it\n"
      "breaks. A valid map has, rule by rule:\n" +
      RuleListText() +
      "Exit status: 0 valid, 1 not valid, 2 the map cannot be read (no file of its set\n"
      "could be read).";
  const CommandSyntax syntax{"check", description.c_str(), "MAP", "Any file of the map's set."};
  std::string map;
  int status = kExitOk;
  if (!ParseCommand(parser, syntax, arguments, map, status)) return status;

  std::string path;
  MapSetReport report;
  MapData opened;
  // A map that cannot be opened ends here with its own status and no result on standard output, so
  // it is not mistaken for an invalid one.
  if (!OpenMapArgument(opened, map, path, report)) return kExitUnreadable;
  const std::string interrupted = InterruptedSaveText(report.interruptedSave);
  // The warning goes to standard error, which keeps the JSON on standard output parseable.
  if (!interrupted.empty()) PrintWarning(report.path + ": " + interrupted);
  const std::vector<MapProblem> findings = CheckOpenedMap(opened, report);
  if (parser.isSet(json)) {
    QJsonArray reasons;
    for (const MapProblem& finding : findings) {
      reasons.append(QJsonObject{{"rule", QString::fromStdString(finding.rule)},
                                 {"message", QString::fromStdString(finding.message)}});
    }
    const QJsonObject result{
        {"map", QString::fromStdString(path)}, {"valid", findings.empty()}, {"reasons", reasons}};
    PrintOutput(QJsonDocument(result).toJson(QJsonDocument::Indented).toStdString());
  } else if (findings.empty()) {
    PrintOutput(path + ": valid\n");
  } else {
    std::string text = path + ": not valid\n";
    for (const MapProblem& finding : findings) {
      text += "  " + finding.rule + ": " + finding.message + "\n";
    }
    PrintOutput(text);
  }
  // An invalid map is a normal outcome with its own status, not a failure of the command.
  return findings.empty() ? kExitOk : kExitInvalid;
}

}  // namespace tesk::mapcli
