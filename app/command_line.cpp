#include "app/command_line.h"

#include <cstdio>
#include <filesystem>

#include "app/edit_steps.h"
#include "app/file_commands.h"
#include "app/menu_commands.h"
#include "app/recent_maps.h"

namespace tesk {

EditorCommandLine ReadCommandLine(const std::vector<std::string>& arguments) {
  EditorCommandLine commandLine;
  bool pathsOnly = false;
  for (const std::string& argument : arguments) {
    if (pathsOnly || argument.empty() || argument[0] != '-') {
      commandLine.maps.push_back(argument);
    } else if (argument == "--") {
      pathsOnly = true;
    } else if (argument == "--continuous") {
      commandLine.continuous = true;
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
  const EditStepScope step(EditStepKind::kOpenMap);
  if (!OpenMapAt(error ? maps.front() : path.string())) return;
  ShowReplacedMap();
  NoteRecentMap(CurrentMapSetPath());
}

}  // namespace tesk
