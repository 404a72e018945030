#include "app/view_navigation.h"

#include <cstdlib>

#include "app/scroll_bars.h"
#include "app/view_scrolling.h"
#include "platform/key_state.h"
#include "platform/window.h"

namespace tesk {

ViewNavigationState ViewNavigation;

void ResetViewNavigation() {
  ViewNavigation = ViewNavigationState{};
}

namespace {

constexpr int32_t kSquarePixels = 32;
constexpr int32_t kTurnPerSquare = WHEEL_DELTA / kSquaresPerWheelNotch;

// Squares the drag has moved the mouse from where it started along one
// axis; whole squares only, so the map moves as far as the mouse.
uint32_t DraggedOrigin(uint32_t origin, uint32_t from, uint32_t to) {
  const int64_t moved = (static_cast<int64_t>(from) - static_cast<int64_t>(to)) / kSquarePixels;
  const int64_t target = static_cast<int64_t>(origin) + moved;
  return target < 0 ? 0 : static_cast<uint32_t>(target);
}

}  // namespace

bool ScrollViewByKey(uint32_t virtualKey) {
  const bool page = IsKeyHeld(vk::kShift);
  switch (virtualKey) {
    case vk::kLeft:
      ScrollHorizontally(page ? SB_PAGELEFT : SB_LINELEFT, 0);
      return true;
    case vk::kRight:
      ScrollHorizontally(page ? SB_PAGERIGHT : SB_LINERIGHT, 0);
      return true;
    case vk::kUp:
      ScrollVertically(page ? SB_PAGEUP : SB_LINEUP, 0);
      return true;
    case vk::kDown:
      ScrollVertically(page ? SB_PAGEDOWN : SB_LINEDOWN, 0);
      return true;
    default:
      return false;
  }
}

void ScrollViewByWheel(int32_t turn, bool sideways, uint32_t keyFlags) {
  if (keyFlags & MK_CONTROL) return;
  const bool across = sideways || (keyFlags & MK_SHIFT) != 0;
  int32_t& rest = ViewNavigation.wheelRest[across ? 0 : 1];
  // A turn the other way drops what was left of the last one.
  if ((rest > 0 && turn < 0) || (rest < 0 && turn > 0)) rest = 0;
  rest += turn;
  const int32_t squares = rest / kTurnPerSquare;
  rest -= squares * kTurnPerSquare;
  // Away from the user (or to the left) the view moves up (or left).
  const uint32_t code = squares > 0 ? SB_LINEUP : SB_LINEDOWN;
  for (int32_t i = 0; i < std::abs(squares); ++i) {
    if (across) {
      ScrollHorizontally(code, 0);
    } else {
      ScrollVertically(code, 0);
    }
  }
}

void StartViewDrag(uint32_t x, uint32_t y) {
  ViewNavigation.dragging = true;
  ViewNavigation.dragX = x;
  ViewNavigation.dragY = y;
  ViewNavigation.dragOrigin = View.ViewOrigin;
}

void DragView(uint32_t x, uint32_t y, uint32_t keyFlags) {
  if (!ViewNavigation.dragging) return;
  // The release happened where the view does not see it.
  if ((keyFlags & MK_MBUTTON) == 0) {
    EndViewDrag();
    return;
  }
  const uint32_t column = DraggedOrigin(ViewNavigation.dragOrigin.column, ViewNavigation.dragX, x);
  const uint32_t row = DraggedOrigin(ViewNavigation.dragOrigin.row, ViewNavigation.dragY, y);
  if (column != View.ViewOrigin.column || row != View.ViewOrigin.row) {
    MoveViewOrigin(column, row);
  }
}

void EndViewDrag() {
  ViewNavigation.dragging = false;
}

}  // namespace tesk
