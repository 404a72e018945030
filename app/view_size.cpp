#include "app/view_size.h"

#include <algorithm>

#include "app/main_window_proc.h"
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
  if (width == Editor.ShownWidth && height == Editor.ShownHeight) return;
  if (ResizeViewSurfaces(width, height)) {
    OutputDebugText("\r\nUnable to resize the view");
    return;
  }
  Editor.ShownWidth = width;
  Editor.ShownHeight = height;
  if (Editor.ViewScale != 1 && EnsureZoomSurfaces(EditorView())) {
    Editor.ViewScale = 1;
  }
  FollowViewSize();
}

void FollowViewSize() {
  ViewExtent.page = {Editor.ViewScale * Editor.ShownWidth / 32,
                     Editor.ViewScale * Editor.ShownHeight / 32};
  UpdateScrollBars();
  MoveViewOrigin(Editor.ViewOrigin.column, Editor.ViewOrigin.row);
}

}  // namespace tesk
