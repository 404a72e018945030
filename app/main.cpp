// The Tesk Map Editor program. Everything starts from fixed values; the one
// option, --autosave-seconds N, sets how often unsaved changes are written
// for recovery (0: never).
#include <cstdio>
#include <string>

#include "app/autosave.h"
#include "app/start_editor.h"
#include "platform/window.h"

int main(int argc, char** argv) {
  std::string error;
  if (!tesk::ReadAutosaveOption(argc, argv, error)) {
    std::fprintf(stderr, "tesk-mapedit: %s\n", error.c_str());
    return 64;
  }
  tesk::StartWindowSystem();
  tesk::StartEditor();
}
