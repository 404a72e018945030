#pragma once
// Presentation of the frame: which part of SystemBackSurface the main
// window's view shows. The window widens those pixels straight from the back
// surface into its picture, in one pass.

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

// That part for a client area of this size, cut to the client area (whose
// top-left corner its top-left corner meets); empty when there is no
// display, or nothing fits.
Rect PresentFrame(uint32_t clientWidth, uint32_t clientHeight);

}  // namespace tesk
