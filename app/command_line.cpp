#include "app/command_line.h"

#include <cstdio>
#include <filesystem>

#include "app/autosave.h"
#include "app/edit_steps.h"
#include "app/file_commands.h"
#include "app/recent_maps.h"
#include "app/replaced_map.h"
#include "app/unsaved_question.h"

namespace tesk {

EditorCommandLine ReadCommandLine(const std::vector<std::string>& arguments) {
  EditorCommandLine commandLine;
  bool pathsOnly = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const std::string autosaveWithValue = std::string(kAutosaveOption) + "=";
    if (pathsOnly || argument.empty() || argument[0] != '-') {
      commandLine.maps.push_back(argument);
    } else if (argument == "--") {
      pathsOnly = true;
    } else if (argument == "--continuous") {
      commandLine.continuous = true;
    } else if (argument == kAutosaveOption || argument.starts_with(autosaveWithValue)) {
      std::string_view value;
      if (argument != kAutosaveOption) {
        value = std::string_view(argument).substr(autosaveWithValue.size());
      } else if (i + 1 < arguments.size()) {
        value = arguments[++i];
      } else {
        commandLine.error = std::string(kAutosaveOption) + " needs a number of seconds";
        continue;
      }
      uint32_t seconds = 0;
      if (ReadAutosaveSeconds(value, seconds, commandLine.error)) {
        commandLine.autosaveSeconds = seconds;
      }
    } else {
      std::fprintf(stderr, "tesk-mapedit: unknown option ignored: %s\n", argument.c_str());
    }
  }
  return commandLine;
}

void OpenCommandLineMap(const std::vector<std::string>& maps) {
  if (maps.empty()) return;
  for (size_t i = 1; i < maps.size(); ++i) {
    std::fprintf(stderr, "tesk-mapedit: one map at a time; ignored: %s\n", maps[i].c_str());
  }
  std::error_code error;
  const std::filesystem::path path = std::filesystem::absolute(maps.front(), error);
  // One step of the edit history, as an Open is: Undo brings back the map from
  // before.
  // A map restored from a recovery set has unsaved changes: asked first.
  if (!SettleUnsavedChanges(MapDrop::kOpen)) return;
  const EditStepScope step(EditStepKind::kOpenMap);
  if (!OpenMapAt(error ? maps.front() : path.string())) return;
  ShowReplacedMap();
  NoteRecentMap(CurrentMapSetPath());
}

}  // namespace tesk
