// The Tesk Map Editor program. Everything starts from fixed values; the one
// option, --continuous, keeps the loop that runs frames without pause
// instead of only when something may have changed. Other arguments (the
// desktop passes a chosen file) are ignored.
#include <cstring>

#include "app/frame_pace.h"
#include "app/start_editor.h"
#include "platform/window.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--continuous") == 0) tesk::SetFramePace(tesk::FramePace::Continuous);
  }
  tesk::StartWindowSystem();
  tesk::StartEditor();
}
