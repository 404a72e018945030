#include "platform/toolkit.h"

#include <QApplication>
#include <cstring>

namespace tesk {
namespace {

// The command line as the toolkit saw it: QApplication keeps pointers to
// argc and argv for its whole life and removes the options it takes.
struct ToolkitCommandLine {
  int argc = 0;
  std::vector<char*> argv;
  std::vector<std::string> afterSeparator;  // "--" and the arguments after it
};

ToolkitCommandLine& CommandLine() {
  static ToolkitCommandLine commandLine;
  return commandLine;
}

}  // namespace

void StartToolkit(int argc, char** argv) {
  if (QCoreApplication::instance() != nullptr) return;
  static char name[] = "tesk-mapedit";
  ToolkitCommandLine& commandLine = CommandLine();
  commandLine.argv.push_back(argc > 0 ? argv[0] : name);
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0) {
      commandLine.afterSeparator.assign(argv + i, argv + argc);
      break;
    }
    commandLine.argv.push_back(argv[i]);
  }
  commandLine.argc = static_cast<int>(commandLine.argv.size());
  commandLine.argv.push_back(nullptr);
  static QApplication* application = new QApplication(commandLine.argc, commandLine.argv.data());
  (void)application;
}

std::vector<std::string> ProgramArguments() {
  const ToolkitCommandLine& commandLine = CommandLine();
  std::vector<std::string> arguments;
  for (int i = 1; i < commandLine.argc; ++i) arguments.emplace_back(commandLine.argv[i]);
  arguments.insert(arguments.end(), commandLine.afterSeparator.begin(),
                   commandLine.afterSeparator.end());
  return arguments;
}

}  // namespace tesk
