#include "platform/toolkit.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace tesk {
namespace {

// The command line as the toolkit saw it: QApplication keeps pointers to
// argc and argv for its whole life and removes the options it takes.
struct ToolkitCommandLine {
  int argc = 0;
  std::vector<char*> argv;
};

ToolkitCommandLine& CommandLine() {
  static ToolkitCommandLine commandLine;
  return commandLine;
}

// While the application starts: Qt's messages wait, and a fatal one (no
// display could be reached, no platform plugin started) ends the program
// with one line and status 1 instead of Qt's abort.
struct StartUpMessages {
  const char* program = "tesk-mapedit";
  std::vector<std::pair<QtMsgType, QString>> held;
  QtMessageHandler previous = nullptr;
};

StartUpMessages& HeldMessages() {
  static StartUpMessages messages;
  return messages;
}

void HoldStartUpMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  StartUpMessages& messages = HeldMessages();
  if (type != QtFatalMsg) {
    messages.held.emplace_back(type, message);
    return;
  }
  std::string reason = "no display could be reached";
  for (const auto& [kind, text] : messages.held) {
    if (kind == QtWarningMsg || kind == QtCriticalMsg) {
      reason = text.trimmed().toStdString();
      break;
    }
  }
  if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
    reason += " (neither DISPLAY nor WAYLAND_DISPLAY is set)";
  }
  std::fprintf(stderr, "%s: cannot open a window: %s\n", messages.program, reason.c_str());
  std::fflush(stderr);
  std::_Exit(1);
}

}  // namespace

void StartToolkit(int argc, char** argv) {
  if (QCoreApplication::instance() != nullptr) return;
  static char name[] = "tesk-mapedit";
  ToolkitCommandLine& commandLine = CommandLine();
  commandLine.argv.push_back(argc > 0 ? argv[0] : name);
  // The toolkit takes no option after "--".
  for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    commandLine.argv.push_back(argv[i]);
  }
  commandLine.argc = static_cast<int>(commandLine.argv.size());
  commandLine.argv.push_back(nullptr);
  StartUpMessages& messages = HeldMessages();
  if (argc > 0) {
    const char* slash = std::strrchr(argv[0], '/');
    messages.program = slash != nullptr ? slash + 1 : argv[0];
  }
  messages.previous = qInstallMessageHandler(HoldStartUpMessage);
  static QApplication* application = new QApplication(commandLine.argc, commandLine.argv.data());
  (void)application;
  qInstallMessageHandler(messages.previous);
  if (messages.previous != nullptr) {
    for (const auto& [type, text] : messages.held) {
      messages.previous(type, QMessageLogContext(), text);
    }
  }
  messages.held.clear();
}

}  // namespace tesk
