#include "app/view_size.h"

#include <algorithm>

#include "app/scroll_bars.h"
#include "app/view_scrolling.h"
#include "core/editor_state.h"
#include "platform/debug_output.h"
#include "render/surface_set.h"

namespace tesk {
namespace {

// The strips of the client area that the vertical scroll bar and the
// horizontal one with the status bar take (as the presentation cuts them).
constexpr int32_t kScrollBarStrip = 18;
constexpr int32_t kStatusBarStrip = 38;

uint32_t ShownExtent(int32_t client, int32_t strip, uint32_t least) {
  return std::max(static_cast<uint32_t>(std::max(client - strip, 0)), least);
}

}  // namespace

void FitViewToWindow(int32_t clientWidth, int32_t clientHeight) {
  const uint32_t width = ShownExtent(clientWidth, kScrollBarStrip, kStartupShownWidth);
  const uint32_t height = ShownExtent(clientHeight, kStatusBarStrip, kStartupShownHeight);
  if (!Surfaces.SystemBackSurface) return;
  if (width == View.ShownWidth && height == View.ShownHeight) return;
  if (ResizeViewSurfaces(width, height)) {
    OutputDebugText("\r\nUnable to resize the view");
    return;
  }
  View.ShownWidth = width;
  View.ShownHeight = height;
  if (View.ViewScale != 1 && EnsureZoomSurfaces(EditorView())) {
    View.ViewScale = 1;
  }
  FollowViewSize();
}

void FollowViewSize() {
  ViewExtent.page = {View.ViewScale * View.ShownWidth / 32, View.ViewScale * View.ShownHeight / 32};
  UpdateScrollBars();
  MoveViewOrigin(View.ViewOrigin.column, View.ViewOrigin.row);
}

}  // namespace tesk
