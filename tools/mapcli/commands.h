#pragma once
// The commands of tesk-map and the parsing they share. Each takes the
// whole argument list (program, command, the command's arguments) and
// returns the exit status.

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace tesk::mapcli {

int RunCommandLine(const QStringList& arguments);

int RunRenderCommand(const QStringList& arguments);
int RunCheckCommand(const QStringList& arguments);
int RunInfoCommand(const QStringList& arguments);
int RunNewCommand(const QStringList& arguments);
int RunGenerateCommand(const QStringList& arguments);
int RunAnalyzeCommand(const QStringList& arguments);
int RunDiffCommand(const QStringList& arguments);
int RunMergeCommand(const QStringList& arguments);
int RunDumpCommand(const QStringList& arguments);

struct CommandSyntax {
  const char* name;            // "render"
  const char* description;     // what the command does, for --help
  const char* positionalName;  // "MAP"
  const char* positionalHelp;
};

// Adds --help, --verbose and the one positional argument, then parses the
// command's arguments (argument_bytes.h). False when the command is not to
// run: --help was given (the help is printed, exitStatus 0) or the arguments
// are wrong (an error is printed, exitStatus kExitUsage). --verbose lets the
// editor's debug texts through to standard error; without it they are
// dropped. positional is the argument's bytes.
bool ParseCommand(QCommandLineParser& parser, const CommandSyntax& syntax,
                  const QStringList& arguments, std::string& positional, int& exitStatus);
// The same for a command of `count` positional arguments, all required
// (positionalName names them all: "A B").
bool ParseCommand(QCommandLineParser& parser, const CommandSyntax& syntax,
                  const QStringList& arguments, int count, std::vector<std::string>& positionals,
                  int& exitStatus);

// The absolute form of a path named on the command line, "." and ".."
// taken away as the words they are, as bytes.
std::string AbsolutePath(const std::string& path);

}  // namespace tesk::mapcli
