/*
 * Turns the command line into a ParsedCommandLine that either tells the caller to stop with some
 * output or hands it the options and positional arguments. The parser knows the program's own
 * options and, hidden, the toolkit's, and rejects the rest. A rejected line, help and version each
 * end the work early, in that order of precedence. Otherwise option values come from the parser,
 * while Positionals walks the raw arguments a second time and so must agree with the parser on
 * which options take a value.
 */
#include "platform/program_options.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <cstring>

namespace tesk {
namespace {

// The options QGuiApplication and QApplication take from a command line,
// with and without a value. The parser passes over them; the toolkit takes
// them when it starts.
constexpr const char* kToolkitOptionsWithValue[] = {"platform",
                                                    "platformpluginpath",
                                                    "platformtheme",
                                                    "plugin",
                                                    "qwindowgeometry",
                                                    "geometry",
                                                    "qwindowicon",
                                                    "icon",
                                                    "qwindowtitle",
                                                    "title",
                                                    "session",
                                                    "display",
                                                    "name",
                                                    "visual",
                                                    "style",
                                                    "stylesheet",
                                                    "qmljsdebugger"};
constexpr const char* kToolkitFlags[] = {"reverse", "widgetcount", "nograb",
                                         "dograb",  "sync",        "testability"};

QString Text(std::string_view bytes) {
  return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Tells whether an option's value may stand in the next argument. The program's own options are
// looked up first, as they are registered before the toolkit's, so a shared name goes by the own
// valueName. Help, version and the toolkit's flags fall through to false.
bool TakesValue(std::string_view name, const ProgramSyntax& syntax) {
  for (const ProgramOption& option : syntax.options) {
    if (option.name == name) return !option.valueName.empty();
  }
  for (const char* option : kToolkitOptionsWithValue) {
    if (name == option) return true;
  }
  return false;
}

// The arguments that are no option and no option's value, as bytes. The
// parser has accepted the command line, so every option is known.
std::vector<std::string> Positionals(int argc, char** argv, const ProgramSyntax& syntax) {
  std::vector<std::string> positionals;
  bool pathsOnly = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    // A lone "-" is too short to be an option and counts as a positional, as does everything after
    // "--".
    if (pathsOnly || argument.size() < 2 || argument[0] != '-') {
      positionals.emplace_back(argument);
    } else if (argument == "--") {
      pathsOnly = true;
    } else {
      const std::string_view name = argument.substr(argument.starts_with("--") ? 2 : 1);
      // With -platform xcb a.map the name is platform, which takes a value, so xcb is skipped and
      // a.map is kept. With --platform=xcb the value is inside the argument and nothing more is
      // skipped.
      if (name.find('=') == std::string_view::npos && TakesValue(name, syntax)) ++i;
    }
  }
  return positionals;
}

}  // namespace

ParsedCommandLine ParseProgramArguments(int argc, char** argv, const ProgramSyntax& syntax) {
  QCommandLineParser parser;
  // Qt's own options are single words behind one dash (-platform).
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(Text(syntax.description));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  std::vector<QCommandLineOption> own;
  for (const ProgramOption& option : syntax.options) {
    // An empty value name makes the option a flag. The entries keep the order of syntax.options,
    // since the loop that reads the results uses one index for both.
    own.emplace_back(Text(option.name), Text(option.description), Text(option.valueName));
    parser.addOption(own.back());
  }
  const auto addHidden = [&parser](const char* name, bool withValue) {
    QCommandLineOption option(QString::fromLatin1(name), QString(),
                              withValue ? QStringLiteral("value") : QString());
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  };
  for (const char* name : kToolkitOptionsWithValue) addHidden(name, true);
  for (const char* name : kToolkitFlags) addHidden(name, false);
  parser.addPositionalArgument(Text(syntax.positionalName), Text(syntax.positionalHelp),
                               Text(syntax.positionalName));

  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  // The parser takes the first entry for the program's name, so the list needs one even when argc
  // is 0.
  if (arguments.isEmpty()) arguments << Text(syntax.program);

  ParsedCommandLine read;
  const std::string program(syntax.program);
  if (!parser.parse(arguments)) {
    read.stop = true;
    read.toStandardError = true;
    read.exitStatus = 64;
    QString error = parser.errorText();
    // The final period goes so that the hint can follow in the same line.
    if (error.endsWith('.')) error.chop(1);
    read.output = program + ": " + error.toStdString() + "; see " + program + " --help\n";
    return read;
  }
  // --help-all, which the parser offers too, shows the same: Qt's own
  // options are Qt's to describe.
  if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
    read.stop = true;
    // Without a running application the parser cannot name the program.
    QString text = parser.helpText();
    text.replace(QStringLiteral("<executable_name>"), Text(syntax.program));
    read.output = text.toStdString();
    return read;
  }
  if (parser.isSet(version)) {
    read.stop = true;
    read.output = program + " " + std::string(syntax.version) + "\n";
    return read;
  }
  for (size_t i = 0; i < own.size(); ++i) {
    if (!parser.isSet(own[i])) continue;
    // A flag gives one entry with an empty value, however often it was set. An option with a value
    // gives one entry for each time: --x=1 --x=2 yields x with 1, then x with 2. Entries follow
    // the order of syntax.options, not that of the command line.
    for (const QString& value :
         syntax.options[i].valueName.empty() ? QStringList{QString()} : parser.values(own[i])) {
      read.options.emplace_back(std::string(syntax.options[i].name), value.toStdString());
    }
  }
  read.positionals = Positionals(argc, argv, syntax);
  return read;
}

}  // namespace tesk
