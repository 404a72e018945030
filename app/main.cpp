// The Tesk Map Editor program: tesk-mapedit [--continuous] [PATH]
// (app/command_line.h).
#include "app/command_line.h"
#include "app/frame_pace.h"
#include "app/start_editor.h"
#include "platform/settings.h"
#include "platform/toolkit.h"
#include "platform/window.h"

int main(int argc, char** argv) {
  tesk::StartWindowSystem(argc, argv);
  const tesk::EditorCommandLine commandLine = tesk::ReadCommandLine(tesk::ProgramArguments());
  if (commandLine.continuous) tesk::SetFramePace(tesk::FramePace::Continuous);
  tesk::UseUserSettings();
  tesk::StartEditor(commandLine.maps);
}
