#pragma once
// How far the view scrolls: the view's extent in squares, the largest origin
// of an axis and the effect of each scroll-bar code on the origin.
// Comparisons are unsigned.

#include <cstdint>

#include "core/editor_state.h"

namespace tesk {

// The view's extent in whole squares: one page of each scroll bar, and what
// the largest origin leaves in view.
struct ViewPageSize {
  uint32_t columns;
  uint32_t rows;
};
// The 800 x 600 view: its 25 columns and 18 whole rows (the 19th row of the
// editor's view is cut to 24 pixels).
inline constexpr ViewPageSize kStartupViewPage = {kViewColumns, kViewRows - 1};

// The page of the view as it is shown now. The scroll bars, their actions,
// the keys and the wheel that scroll, and the mini-map all read it.
struct ViewExtentState {
  ViewPageSize page = kStartupViewPage;
};
extern ViewExtentState ViewExtent;

void ResetViewExtent();

// The map size less one page; 0 for a map smaller than a page, so that the
// view of a small map stays at its top-left corner.
constexpr uint32_t LargestViewOrigin(uint32_t mapSize, uint32_t page) {
  return mapSize > page ? mapSize - page : 0;
}

// The origin after a scroll-bar code; codes other than the six line, page
// and thumb codes leave it as it is.
uint32_t ScrolledOrigin(uint32_t code, uint32_t thumbPosition, uint32_t origin, uint32_t page,
                        uint32_t largest);

// Moves the view's origin to (column, row), each kept within its largest
// origin, for the next frame's view, and the scroll bars' thumbs with it.
void MoveViewOrigin(uint32_t column, uint32_t row);

}  // namespace tesk
