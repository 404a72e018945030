// The Tesk Map Editor program:
// tesk-mapedit [--continuous] [--autosave-seconds N] [PATH] (app/command_line.h).
#include <cstdio>

#include "app/autosave.h"
#include "app/command_line.h"
#include "app/frame_pace.h"
#include "app/start_editor.h"
#include "platform/settings.h"
#include "platform/toolkit.h"
#include "platform/window.h"

int main(int argc, char** argv) {
  tesk::StartWindowSystem(argc, argv);
  const tesk::EditorCommandLine commandLine = tesk::ReadCommandLine(tesk::ProgramArguments());
  if (!commandLine.error.empty()) {
    std::fprintf(stderr, "tesk-mapedit: %s\n", commandLine.error.c_str());
    return 64;
  }
  if (commandLine.continuous) tesk::SetFramePace(tesk::FramePace::Continuous);
  if (commandLine.autosaveSeconds) tesk::SetAutosaveSeconds(*commandLine.autosaveSeconds);
  tesk::UseUserSettings();
  tesk::StartEditor(commandLine.maps);
}
