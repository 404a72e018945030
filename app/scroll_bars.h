#pragma once
// The main window's two scroll bars: their range (0 to the map size), page
// (the view's extent) and position (the view's origin), and what their
// notifications, the arrow keys and the wheel do with the view through them.

#include <cstdint>

namespace tesk {

// Range, page and position of both bars.
void UpdateScrollBars();
// The scroll-bar notifications: code and thumb position. While the thumb
// is dragged the view is shown at once, frame by frame.
void ScrollHorizontally(uint32_t code, uint32_t position);
void ScrollVertically(uint32_t code, uint32_t position);

}  // namespace tesk
