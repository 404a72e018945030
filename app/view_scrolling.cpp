/*
 * Turns scroll-bar codes into a new view origin and applies origins to the view. ScrolledOrigin
 * only calculates; MoveViewOrigin clamps, stores the result and moves both thumbs, so they agree
 * with the view.
 */
#include "app/view_scrolling.h"

#include <algorithm>

#include "app/document_map.h"
#include "app/shell_state.h"
#include "core/editor_state.h"
#include "core/grids.h"
#include "platform/window.h"

namespace tesk {

ViewExtentState ViewExtent;

void ResetViewExtent() {
  ViewExtent = ViewExtentState{};
}

uint32_t ScrolledOrigin(uint32_t code, uint32_t thumbPosition, uint32_t origin, uint32_t page,
                        uint32_t largest) {
  switch (code) {
    case SB_LINEUP:
      return origin == 0 ? 0 : origin - 1;
    case SB_LINEDOWN:
      // An origin already past the largest stays where it is here.
      return origin >= largest ? origin : origin + 1;
    case SB_PAGEUP:
      // Compared before subtracting, as unsigned values would wrap: origin 10 with page 18 gives
      // 0.
      return origin > page ? origin - page : 0;
    case SB_PAGEDOWN:
      return std::min(origin + page, largest);
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
      return std::min(thumbPosition, largest);
    default:
      return origin;
  }
}

void MoveViewOrigin(uint32_t column, uint32_t row) {
  // A map 64 columns wide with a page of 25 stops at column 39.
  column = std::min(column, LargestViewOrigin(Map.MapWidth, ViewExtent.page.columns));
  row = std::min(row, LargestViewOrigin(Map.MapHeight, ViewExtent.page.rows));
  View.ViewOrigin = {column, row};
  View.ViewDirty = true;
  SetScrollInfo(Shell.HorizontalScrollBar, {SIF_POS, 0, 0, 0, static_cast<int32_t>(column)}, true);
  SetScrollInfo(Shell.VerticalScrollBar, {SIF_POS, 0, 0, 0, static_cast<int32_t>(row)}, true);
}

}  // namespace tesk
