// The Tesk Map Editor program: tesk-mapedit [PATH] (app/command_line.h).
#include "app/start_editor.h"
#include "platform/settings.h"
#include "platform/toolkit.h"
#include "platform/window.h"

int main(int argc, char** argv) {
  tesk::StartWindowSystem(argc, argv);
  tesk::UseUserSettings();
  tesk::StartEditor(tesk::ProgramArguments());
}
