/*
 * Moves the view's origin on a scroll event and keeps both bars in step with it. The two scroll
 * functions hand ScrollAxis their half of View.ViewOrigin by reference, so it changes the view
 * itself and then copies the result to the bar. UpdateScrollBars sets both bars whole from Map,
 * ViewExtent and View, and is needed when the map or the extent changes.
 */
#include "app/scroll_bars.h"

#include "app/document_map.h"
#include "app/frame_pace.h"
#include "app/shell_state.h"
#include "app/view_scrolling.h"
#include "core/editor_state.h"
#include "platform/window.h"

namespace tesk {
namespace {

void SetBarPosition(WindowHandle bar, uint32_t position) {
  ScrollInfo info;
  // Only the position is masked in, so range and page stay as UpdateScrollBars set them.
  info.mask = SIF_POS;
  info.position = static_cast<int32_t>(position);
  SetScrollInfo(bar, info, true);
}

// One axis of the view: the new origin, at once a frame while the thumb is
// dragged, then the bar's position and the view redraw of the next frame.
void ScrollAxis(uint32_t code, uint32_t position, uint32_t& origin, uint32_t page, uint32_t mapSize,
                WindowHandle bar) {
  origin = ScrolledOrigin(code, position, origin, page, LargestViewOrigin(mapSize, page));
  if (code == SB_THUMBTRACK) {
    // Marked before ShowFrame, so that this frame already has the new origin to draw.
    View.ViewDirty = true;
    ShowFrame();
  }
  SetBarPosition(bar, origin);
  View.ViewDirty = true;
}

}  // namespace

void UpdateScrollBars() {
  ScrollInfo info;
  info.mask = SIF_RANGE | SIF_PAGE | SIF_POS;
  info.maximum = static_cast<int32_t>(Map.MapWidth);
  info.page = ViewExtent.page.columns;
  info.position = static_cast<int32_t>(View.ViewOrigin.column);
  SetScrollInfo(Shell.HorizontalScrollBar, info, true);
  info.maximum = static_cast<int32_t>(Map.MapHeight);
  info.page = ViewExtent.page.rows;
  info.position = static_cast<int32_t>(View.ViewOrigin.row);
  SetScrollInfo(Shell.VerticalScrollBar, info, true);
}

void ScrollHorizontally(uint32_t code, uint32_t position) {
  ScrollAxis(code, position, View.ViewOrigin.column, ViewExtent.page.columns, Map.MapWidth,
             Shell.HorizontalScrollBar);
}

void ScrollVertically(uint32_t code, uint32_t position) {
  ScrollAxis(code, position, View.ViewOrigin.row, ViewExtent.page.rows, Map.MapHeight,
             Shell.VerticalScrollBar);
}

}  // namespace tesk
