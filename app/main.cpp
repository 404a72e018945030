// The Tesk Map Editor program:
// tesk-mapedit [--continuous] [--autosave-seconds N] [--verbose] [PATH]
// (app/command_line.h).
#include <cstdio>
#include <string>
#include <vector>

#include "app/autosave.h"
#include "app/command_line.h"
#include "app/frame_pace.h"
#include "app/start_editor.h"
#include "platform/artwork_root.h"
#include "platform/debug_output.h"
#include "platform/settings.h"
#include "platform/window.h"

int main(int argc, char** argv) {
  const tesk::EditorCommandLine commandLine = tesk::ReadCommandLine(argc, argv, TESK_VERSION);
  if (commandLine.exitStatus) {
    std::fputs(commandLine.output.c_str(), commandLine.toStandardError ? stderr : stdout);
    return *commandLine.exitStatus;
  }
  if (commandLine.verbose) tesk::SetDebugTextToStandardError(true);
  // The artwork beside the program, whatever the working folder; without
  // one the fixed paths are taken from the working folder, and the first
  // bitmap that is not there is named as the start-up fails.
  std::vector<std::string> searched;
  tesk::SetArtworkRoot(tesk::FindArtworkRootOfProgram(searched));
  tesk::StartWindowSystem(argc, argv);
  tesk::SetDesktopEntryName(TESK_APP_ID);
  if (commandLine.continuous) tesk::SetFramePace(tesk::FramePace::Continuous);
  if (commandLine.autosaveSeconds) tesk::SetAutosaveSeconds(*commandLine.autosaveSeconds);
  tesk::UseUserSettings();
  tesk::StartEditor(commandLine.maps);
}
