#include "app/view_zoom.h"

#include <algorithm>

#include "app/view_scrolling.h"
#include "app/view_size.h"
#include "core/editor_state.h"
#include "platform/window.h"
#include "render/surface_set.h"

namespace tesk {
namespace {

// Turns of a fine wheel too small for a whole notch yet.
int32_t ZoomWheelRest = 0;

// The origin, in whole squares, that puts the map pixel at full size under
// the window pixel at the current scale; the map's top and left edges stop it.
uint32_t OriginKeeping(int64_t mapPixel, uint32_t windowPixel) {
  const int64_t origin = (mapPixel - int64_t{windowPixel} * View.ViewScale + 16) / 32;
  return static_cast<uint32_t>(std::max<int64_t>(origin, 0));
}

// One zoom step that keeps the map point under window pixel (x, y).
void ZoomAbout(void (*step)(), uint32_t x, uint32_t y) {
  const uint32_t scale = View.ViewScale;
  const int64_t mapX = int64_t{View.ViewOrigin.column} * 32 + int64_t{x} * scale;
  const int64_t mapY = int64_t{View.ViewOrigin.row} * 32 + int64_t{y} * scale;
  step();
  if (View.ViewScale == scale) return;
  MoveViewOrigin(OriginKeeping(mapX, x), OriginKeeping(mapY, y));
}

}  // namespace

void SetViewScale(uint32_t scale) {
  if (scale == View.ViewScale) return;
  if (scale != 1) {
    const ViewArea full = EditorViewAtFullSize();
    const ViewArea view{full.origin, full.columns * scale, full.rows * scale};
    if (Surfaces.SystemBackSurface && EnsureZoomSurfaces(view)) return;
  }
  // The pointer stays on the same window pixel: its full-size view pixel,
  // which the cursor and the brush are drawn at, follows the scale at once.
  InputLatch.MouseX = InputLatch.MouseX / View.ViewScale * scale;
  InputLatch.MouseY = InputLatch.MouseY / View.ViewScale * scale;
  View.ViewScale = scale;
  FollowViewSize();
}

void ZoomViewIn() {
  SetViewScale(View.ViewScale > 1 ? View.ViewScale / 2 : 1);
}

void ZoomViewOut() {
  SetViewScale(View.ViewScale < kLargestViewScale ? View.ViewScale * 2 : kLargestViewScale);
}

void ZoomViewByWheel(int32_t turn, uint32_t x, uint32_t y) {
  if ((ZoomWheelRest > 0 && turn < 0) || (ZoomWheelRest < 0 && turn > 0)) ZoomWheelRest = 0;
  ZoomWheelRest += turn;
  for (; ZoomWheelRest >= WHEEL_DELTA; ZoomWheelRest -= WHEEL_DELTA) ZoomAbout(&ZoomViewIn, x, y);
  for (; ZoomWheelRest <= -WHEEL_DELTA; ZoomWheelRest += WHEEL_DELTA) ZoomAbout(&ZoomViewOut, x, y);
}

void ResetViewZoom() {
  ZoomWheelRest = 0;
}

}  // namespace tesk
