#include "app/command_line.h"

#include <cstdio>
#include <filesystem>

#include "app/edit_steps.h"
#include "app/file_commands.h"
#include "app/menu_commands.h"
#include "app/recent_maps.h"

namespace tesk {

void OpenCommandLineMap(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return;
  for (size_t i = 1; i < arguments.size(); ++i) {
    std::fprintf(stderr, "tesk-mapedit: one map at a time; ignored: %s\n", arguments[i].c_str());
  }
  std::error_code error;
  const std::filesystem::path path = std::filesystem::absolute(arguments.front(), error);
  // One step of the edit history, as an Open is: Undo brings back the new map.
  const EditStepScope step(EditStepKind::kOpenMap);
  if (!OpenMapAt(error ? arguments.front() : path.string())) return;
  ShowReplacedMap();
  NoteRecentMap(CurrentMapSetPath());
}

}  // namespace tesk
