// The Tesk Map Editor program. Everything starts from fixed values; two
// options: --continuous keeps the loop that runs frames without pause
// instead of only when something may have changed, --autosave-seconds N sets
// how often unsaved changes are written for recovery (0: never). Other
// arguments (the desktop passes a chosen file) are ignored.
#include <cstdio>
#include <cstring>
#include <string>

#include "app/autosave.h"
#include "app/frame_pace.h"
#include "app/start_editor.h"
#include "platform/window.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--continuous") == 0) tesk::SetFramePace(tesk::FramePace::Continuous);
  }
  std::string error;
  if (!tesk::ReadAutosaveOption(argc, argv, error)) {
    std::fprintf(stderr, "tesk-mapedit: %s\n", error.c_str());
    return 64;
  }
  tesk::StartWindowSystem();
  tesk::StartEditor();
}
