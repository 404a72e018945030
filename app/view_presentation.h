#pragma once
// The frame into the main window's view: PresentFrame's part of the frame,
// copied into the client area's top-left corner and shown at once.

namespace tesk {

// Nothing while the display does not exist.
void PresentFrameToWindow();

}  // namespace tesk
