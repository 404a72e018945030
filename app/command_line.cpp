/*
 * Turns the argument list into an EditorCommandLine and later opens the map it names.
 * ReadCommandLine gives the option table to ParseProgramArguments and copies the parsed values
 * over; once exitStatus is set, output holds the text to print and maps stays empty.
 * OpenCommandLineMap settles unsaved changes first, then opens, shows and notes the map, leaving
 * early when the question or the open fails.
 */
#include "app/command_line.h"

#include <cstdio>
#include <filesystem>

#include "app/autosave.h"
#include "app/edit_steps.h"
#include "app/file_commands.h"
#include "app/recent_maps.h"
#include "app/replaced_map.h"
#include "app/unsaved_question.h"
#include "platform/program_options.h"

namespace tesk {

namespace {

constexpr std::string_view kContinuous = "continuous";
constexpr std::string_view kVerbose = "verbose";
// The option table holds names without their two leading dashes, so "--autosave-seconds" becomes
// "autosave-seconds" here.
constexpr std::string_view kAutosave = kAutosaveOption.substr(2);

constexpr ProgramOption kOptions[] = {
    {kContinuous, "",
     "Draw frames one after another as fast as the machine allows, also while nothing "
     "changes (keeps one processor core busy)."},
    {kAutosave, "N",
     "While the map has unsaved changes, write it every N seconds (default 120) into this "
     "editor's recovery folder; 0 turns the autosave off."},
    {kVerbose, "", "Write the editor's debug texts to standard error (as TESK_DEBUG=1 does)."},
};

constexpr std::string_view kDescription =
    "The map editor of an isometric real-time strategy game. Qt's own options (-display, "
    "-platform, -style ...) are taken too; after -- every argument is a path.";

void StopWith(EditorCommandLine& commandLine, std::string text) {
  commandLine.exitStatus = 64;
  commandLine.toStandardError = true;
  commandLine.output = "tesk-mapedit: " + text + "\n";
}

}  // namespace

EditorCommandLine ReadCommandLine(int argc, char** argv, std::string_view version) {
  const ProgramSyntax syntax{"tesk-mapedit", version,
                             kDescription,   kOptions,
                             "[PATH]",       "The map set to open: any of its five files."};
  const ParsedCommandLine parsed = ParseProgramArguments(argc, argv, syntax);
  EditorCommandLine commandLine;
  if (parsed.stop) {
    commandLine.exitStatus = parsed.exitStatus;
    commandLine.output = parsed.output;
    commandLine.toStandardError = parsed.toStandardError;
    return commandLine;
  }
  // Taken in the parser's order: a later autosave value overwrites an earlier one, and the first
  // bad value ends the reading.
  for (const auto& [name, value] : parsed.options) {
    if (name == kContinuous) commandLine.continuous = true;
    if (name == kVerbose) commandLine.verbose = true;
    if (name != kAutosave) continue;
    uint32_t seconds = 0;
    std::string error;
    if (!ReadAutosaveSeconds(value, seconds, error)) {
      StopWith(commandLine, error);
      return commandLine;
    }
    commandLine.autosaveSeconds = seconds;
  }
  commandLine.maps = parsed.positionals;
  return commandLine;
}

void OpenCommandLineMap(const std::vector<std::string>& maps) {
  if (maps.empty()) return;
  for (size_t i = 1; i < maps.size(); ++i) {
    std::fprintf(stderr, "tesk-mapedit: one map at a time; ignored: %s\n", maps[i].c_str());
  }
  std::error_code error;
  // This overload reports failure through error instead of throwing; the path is then opened as it
  // was typed.
  const std::filesystem::path path = std::filesystem::absolute(maps.front(), error);
  // One step of the edit history, as an Open is: Undo brings back the map from
  // before.
  // A map restored from a recovery set has unsaved changes: asked first.
  if (!SettleUnsavedChanges(MapDrop::kOpen)) return;
  // Begun only after the question is settled, so a refusal begins no step. The scope lives to the
  // end of the function, so its destructor ends the step also when the open fails.
  const EditStepScope step(EditStepKind::kOpenMap);
  if (!OpenMapAt(error ? maps.front() : path.string())) return;
  ShowReplacedMap();
  NoteRecentMap(CurrentMapSetPath());
}

}  // namespace tesk
