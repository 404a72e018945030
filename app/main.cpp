// The Tesk Map Editor program. It takes no command line; everything starts
// from fixed values.
#include "app/start_editor.h"
#include "platform/window.h"

int main() {
  tesk::StartWindowSystem();
  tesk::StartEditor();
}
