#pragma once
// The editor's start-up and its message loop.

#include <string>
#include <vector>

namespace tesk {

// Start-up up to the loop: the main window class and window, the display,
// all artwork, the default map and the radar, the window shown.
void PrepareEditor();
// One pass of the loop: every pending message, then, when the queue is
// empty, one frame, its presentation, the mini-map and the problem refresh.
// False once the quit message has come.
bool RunLoopPass();
// The loop until the quit message; then, 50 milliseconds later, the end of
// the process with exit code 0.
[[noreturn]] void RunMessageLoop();
// The program: start-up, the map of the command line (app/command_line),
// then the loop.
[[noreturn]] void StartEditor(const std::vector<std::string>& arguments);

}  // namespace tesk
