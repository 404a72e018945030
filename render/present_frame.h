#pragma once
// Presentation of the frame: the visible part of SystemBackSurface is
// copied into PrimarySurface, which the main window's view shows.

#include <cstdint>

#include "platform/surface.h"

namespace tesk {

// The part of SystemBackSurface that a client area of this size shows: the
// client size less the scroll bar (18) and status bar (38) strips, computed
// unsigned (so a smaller client area wraps to the cap), capped at the shown
// view's size (the primary surface's: 800 x 600 at start-up), from the
// VisibleArea's top-left corner.
Rect PresentSourceRect(uint32_t clientWidth, uint32_t clientHeight, uint32_t shownWidth,
                       uint32_t shownHeight);

// Copies that part into PrimarySurface at (0, 0), cut by WindowClipper to
// the client area. Returns the rectangle of PrimarySurface that now holds
// the frame (empty when there is no display, or nothing fits). A failed copy
// ends the process.
Rect PresentFrame(uint32_t clientWidth, uint32_t clientHeight);

}  // namespace tesk
