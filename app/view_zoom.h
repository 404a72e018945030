#pragma once
// The view's scale: 1:1, 1:2 and 1:4 (View.ViewScale). The keys and the
// menu keep the view's top-left square where the map allows, Ctrl and the
// wheel the map point under the pointer; the scroll bars' pages, the
// keys and the wheel that scroll and the mini-map's rectangle follow the
// squares the view shows.

#include <cstdint>

namespace tesk {

// Shows the view at 1:scale (1, 2 or 4). A scale whose frame cannot be made
// leaves the scale as it was.
void SetViewScale(uint32_t scale);
// One step towards 1:1, and one away from it.
void ZoomViewIn();
void ZoomViewOut();
// Ctrl and the wheel at window pixel (x, y): a notch away from the user
// zooms in, towards the user out, keeping the map point under the pointer
// in place to the square as far as the map's edges allow; a fine wheel's
// turns add up to a notch.
void ZoomViewByWheel(int32_t turn, uint32_t x, uint32_t y);
// Forgets the part of a notch turned so far (a new session).
void ResetViewZoom();

}  // namespace tesk
