#pragma once
// A program's command line, read by the toolkit's parser before the toolkit
// starts, so that --help, --version and a wrong command line need no
// display. The toolkit's own options (-platform NAME, -display NAME,
// -style NAME, -reverse ...) are known to it and passed over, with their
// values; they stay in the arguments for the toolkit to take when it starts.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tesk {

struct ProgramOption {
  std::string_view name;         // without dashes: "autosave-seconds"
  std::string_view valueName;    // empty for an option without a value
  std::string_view description;  // for --help
};

struct ProgramSyntax {
  std::string_view program;  // "tesk-mapedit"
  std::string_view version;  // "0.07"
  std::string_view description;
  std::span<const ProgramOption> options;
  std::string_view positionalName;  // "[PATH]"
  std::string_view positionalHelp;
};

struct ParsedCommandLine {
  // What the program prints and its exit status when it must not go on:
  // --help and --version (standard output, 0), a wrong command line
  // (standard error, 64). Empty output: go on.
  std::string output;
  bool toStandardError = false;
  int exitStatus = 0;
  bool stop = false;
  // The program's options given, by name, each with its value ("" for one
  // without): one entry each time an option is given.
  std::vector<std::pair<std::string, std::string>> options;
  // The other arguments, byte for byte; after "--" every argument is one.
  std::vector<std::string> positionals;
};

ParsedCommandLine ParseProgramArguments(int argc, char** argv, const ProgramSyntax& syntax);

}  // namespace tesk
