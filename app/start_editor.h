#pragma once
// The editor's start-up and its message loop.

namespace tesk {

// Start-up up to the loop: the main window class and window, the display,
// all artwork, the default map and the radar, the window shown.
void PrepareEditor();
// One pass of the loop: every pending message, then, when the queue is
// empty and the frame pace wants one (app/frame_pace.h), one frame, its
// presentation, the mini-map and the problem refresh. False once the quit
// message has come.
bool RunLoopPass();
// When no frame is wanted, sleep until a message comes; then a pass. False
// once the quit message has come.
bool RunLoopTurn();
// Turns of the loop until the quit message; then, 50 milliseconds later, the
// end of the process with exit code 0.
[[noreturn]] void RunMessageLoop();
// The program: start-up, then the loop.
[[noreturn]] void StartEditor();

}  // namespace tesk
