// The Tesk Map Editor program. Everything starts from fixed values; the one
// option, --continuous, keeps the loop that runs frames without pause
// instead of only when something may have changed.
#include <cstdio>
#include <cstring>

#include "app/frame_pace.h"
#include "app/start_editor.h"
#include "platform/window.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--continuous") == 0) {
      tesk::SetFramePace(tesk::FramePace::Continuous);
    } else {
      std::fprintf(stderr, "usage: tesk-mapedit [--continuous]\n");
      return 64;
    }
  }
  tesk::StartWindowSystem();
  tesk::StartEditor();
}
