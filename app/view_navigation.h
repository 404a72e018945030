#pragma once
// Moving the view from the keyboard and the mouse, the way the scroll bars
// move it (their line, page and thumb actions, so the view stays inside the
// map as it does with the bars, and the bars follow): the arrow keys by one
// square (with Shift by a page), the wheel up and down (with Shift or a
// sideways turn left and right), and the middle button, which drags the map
// along with the mouse.

#include <cstdint>

#include "core/editor_state.h"

namespace tesk {

// Squares the view moves for one notch of the wheel.
inline constexpr int32_t kSquaresPerWheelNotch = 3;

struct ViewNavigationState {
  // A drag of the middle button: where it started, and the origin then.
  bool dragging = false;
  uint32_t dragX = 0;
  uint32_t dragY = 0;
  ViewOriginPoint dragOrigin;
  // Turns of a fine wheel too small for a whole square yet: across, down.
  int32_t wheelRest[2] = {0, 0};
};
extern ViewNavigationState ViewNavigation;

void ResetViewNavigation();

// An arrow key scrolls the view; false for any other key.
bool ScrollViewByKey(uint32_t virtualKey);
// A wheel message's turn (WheelTurn) and key flags; sideways for
// WM_MOUSEHWHEEL. With Ctrl held the wheel does not scroll.
void ScrollViewByWheel(int32_t turn, bool sideways, uint32_t keyFlags);
// The middle button went down at view pixel (x, y).
void StartViewDrag(uint32_t x, uint32_t y);
// The mouse moved to (x, y) with these key flags: while the middle button is
// held the map square under the mouse stays under it, square by square.
void DragView(uint32_t x, uint32_t y, uint32_t keyFlags);
void EndViewDrag();

}  // namespace tesk
