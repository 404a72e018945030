/*
 * Reads tesk-map's command line in two passes and runs the command it names. The outer pass stops
 * at the first word that is not an option, so --help before the command is the program's and
 * --help after it is the command's. The command then gets a list of program, command and
 * arguments, which ParseCommand reads with a parser of the command's own. Commands only return a
 * status; RunCommandLine passes it through FinishOutput, so that a failed write can still change
 * it.
 */
#include <QCoreApplication>
#include <QFileInfo>
#include <filesystem>

#include "platform/debug_output.h"
#include "tools/mapcli/argument_bytes.h"
#include "tools/mapcli/cli_output.h"
#include "tools/mapcli/commands.h"

namespace tesk::mapcli {
namespace {

// The exit statuses in the last paragraph repeat by hand the constants of cli_output.h and those
// of diff_command.cpp, so a change there has to be made here too.
constexpr const char* kDescription =
    "The map file sets of the Tesk Map Editor on the command line: pictures, validity checks,\n"
    "quick facts, new maps, the reach of each start and the changes between two sets, made by\n"
    "the editor's own readers, composition and artwork.\n"
    "\n"
    "Commands:\n"
    "  render MAP [-o out.png] [--radar] [--no-objects] [--scale N | --fit PX]\n"
    "                      the whole map as one PNG, 32 x 32 pixels per square\n"
    "  check MAP [--json]  whether the map is valid for the game, and why not\n"
    "  info MAP [--json]   size, iso size, altitudes, doads, resource fields, starts\n"
    "  new OUT [--size WxH] [--altitude A]\n"
    "                      a new map set, as the New Map dialog makes it\n"
    "  analyze MAP [--json] [-o overlay.png]\n"
    "                      what each start reaches, how far the others are, how fair\n"
    "  diff A B [--json] [-o diff.png]\n"
    "                      what changed between two sets\n"
    "  dump FILE           one file of a set as readable lines (a textconv for git)\n"
    "\n"
    "MAP is any file of a set (foo.isotiles, foo.doads, ...): the five files that share\n"
    "its base name are read, as the editor's Open reads them.\n"
    "\"tesk-map COMMAND --help\" shows the options of a command.\n"
    "\n"
    "Exit status: 0 success (check: the map is valid; diff: the sets are the same); 1 check:\n"
    "the map is not valid, diff: the sets differ, render, new and analyze: the output could\n"
    "not be written; 2 the map cannot be read (no file of its set could be read; render: it\n"
    "has no squares; diff: or its picture cannot be written); 3 render and analyze: the\n"
    "editor's artwork does not load; 64 the command line is wrong.";

QString ProgramName() {
  return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

// The parser's help, its usage line naming the program without its folder
// (and the command, if any), ending in a line break.
std::string HelpText(const QCommandLineParser& parser, const QString& command) {
  // Qt starts its help with a usage line that holds the program as it was called. For the command
  // check, "Usage: /opt/bin/tesk-map [options] MAP" becomes "Usage: tesk-map check [options] MAP".
  QString help = parser.helpText();
  const qsizetype lineEnd = help.indexOf('\n');
  const QString usage = help.left(lineEnd);
  // Searched in the first line only, so the same words in a description are not taken for it. Only
  // the text before the match is replaced, which keeps the options and positional arguments;
  // without a match the help stays as Qt wrote it.
  const qsizetype rest = usage.indexOf(" [options]");
  if (rest >= 0) {
    help.replace(0, rest, "Usage: " + ProgramName() + (command.isEmpty() ? "" : " " + command));
  }
  if (!help.endsWith('\n')) help += '\n';
  return help.toStdString();
}

}  // namespace

std::string AbsolutePath(const std::string& path) {
  namespace fs = std::filesystem;
  // With an error code current_path does not throw. When the working folder cannot be told it
  // gives an empty path, and the result is then the argument still relative.
  std::error_code ec;
  const fs::path whole = path.starts_with('/') ? fs::path(path) : fs::current_path(ec) / path;
  // Works on the words alone and does not look at the disk: "/maps/a/../b/" becomes "/maps/b/",
  // and the next line takes the last slash away. A symbolic link before ".." is therefore not
  // followed. The size test keeps the root "/" from becoming empty.
  std::string clean = whole.lexically_normal().string();
  if (clean.size() > 1 && clean.ends_with('/')) clean.pop_back();
  return clean;
}

bool ParseCommand(QCommandLineParser& parser, const CommandSyntax& syntax,
                  const QStringList& arguments, std::string& positional, int& exitStatus) {
  std::vector<std::string> positionals;
  // True promises exactly `count` elements, here one, so front() has an element to return. On
  // false the caller's positional is left as it was.
  if (!ParseCommand(parser, syntax, arguments, 1, positionals, exitStatus)) return false;
  positional = positionals.front();
  return true;
}

// The caller adds the command's own options to the parser before this call, because parse() below
// refuses option names it does not know.
bool ParseCommand(QCommandLineParser& parser, const CommandSyntax& syntax,
                  const QStringList& arguments, int count, std::vector<std::string>& positionals,
                  int& exitStatus) {
  parser.setApplicationDescription(syntax.description);
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption verbose("verbose",
                                   "Show the editor's debug texts (file names, header values).");
  parser.addOption(verbose);
  parser.addPositionalArgument(syntax.positionalName, syntax.positionalHelp);
  QStringList commandArguments = arguments;
  // Qt skips the first element as the program's name. Were the command left in, it would count as
  // a positional argument: "tesk-map diff a b" has to arrive as "tesk-map a b" to give two.
  commandArguments.removeAt(1);  // the command's name
  // parse() only reports an error, where Qt's process() would print it and end the program itself.
  // That leaves the exit status to this code.
  if (!parser.parse(commandArguments)) {
    PrintError(parser.errorText().toStdString());
    exitStatus = kExitUsage;
    return false;
  }
  // Tested before the positional arguments are counted, so that "tesk-map diff --help" works
  // without naming any set.
  if (parser.isSet(help)) {
    PrintOutput(HelpText(parser, syntax.name));
    exitStatus = kExitOk;
    return false;
  }
  if (parser.positionalArguments().size() != count) {
    // For a count of 1 this reads "dump takes one FILE (see tesk-map dump --help)"; for diff,
    // "diff takes A B (see tesk-map diff --help)".
    PrintError(std::string(syntax.name) + " takes " + (count == 1 ? "one " : "") +
               syntax.positionalName + " (see " + ProgramName().toStdString() + " " + syntax.name +
               " --help)");
    exitStatus = kExitUsage;
    return false;
  }
  positionals.clear();
  for (const QString& positional : parser.positionalArguments()) {
    positionals.push_back(ArgumentBytes(positional));
  }
  if (parser.isSet(verbose)) SetDebugTextToStandardError(true);
  return true;
}

int RunCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(kDescription);
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  parser.addPositionalArgument("command", "render, check, info, new, analyze, diff or dump.",
                               "COMMAND [...]");
  // Everything after the command belongs to the command.
  parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
  if (!parser.parse(arguments)) {
    PrintError(parser.errorText().toStdString());
    return kExitUsage;
  }
  if (parser.isSet(help)) {
    PrintOutput(HelpText(parser, {}));
    // The empty name is neither check nor diff, so output that cannot be written ends with 1 here.
    return FinishOutput({}, kExitOk);
  }
  if (parser.isSet(version)) {
    PrintOutput(
        (ProgramName() + " " + QCoreApplication::applicationVersion() + "\n").toStdString());
    return FinishOutput({}, kExitOk);
  }
  const QStringList rest = parser.positionalArguments();
  // The usage errors skip FinishOutput: nothing was written to standard output, and 64 already
  // tells of a failure.
  if (rest.isEmpty()) {
    PrintError("no command given (see " + ProgramName().toStdString() + " --help)");
    return kExitUsage;
  }
  // The command's own parser sees the program, the command and its arguments.
  QStringList commandArguments{arguments.front()};
  // Options given before the command are not carried over. The command's name lands at index 1,
  // which is where ParseCommand removes it.
  commandArguments += rest;
  const QString command = rest.front();
  // The name given to FinishOutput chooses the status of a failed write, so it has to match the
  // command that ran. Names are compared exactly, including case.
  if (command == "render") return FinishOutput("render", RunRenderCommand(commandArguments));
  if (command == "check") return FinishOutput("check", RunCheckCommand(commandArguments));
  if (command == "info") return FinishOutput("info", RunInfoCommand(commandArguments));
  if (command == "new") return FinishOutput("new", RunNewCommand(commandArguments));
  if (command == "analyze") return FinishOutput("analyze", RunAnalyzeCommand(commandArguments));
  if (command == "diff") return FinishOutput("diff", RunDiffCommand(commandArguments));
  if (command == "dump") return FinishOutput("dump", RunDumpCommand(commandArguments));
  PrintError("unknown command \"" + command.toStdString() + "\" (see " +
             ProgramName().toStdString() + " --help)");
  return kExitUsage;
}

}  // namespace tesk::mapcli
