#include "app/view_zoom.h"

#include "app/view_size.h"
#include "core/editor_state.h"
#include "platform/window.h"
#include "render/surface_set.h"

namespace tesk {
namespace {

// Turns of a fine wheel too small for a whole notch yet.
int32_t ZoomWheelRest = 0;

}  // namespace

void SetViewScale(uint32_t scale) {
  if (scale == View.ViewScale) return;
  if (scale != 1) {
    const ViewArea full = EditorViewAtFullSize();
    const ViewArea view{full.origin, full.columns * scale, full.rows * scale};
    if (Surfaces.SystemBackSurface && EnsureZoomSurfaces(view)) return;
  }
  View.ViewScale = scale;
  FollowViewSize();
}

void ZoomViewIn() {
  SetViewScale(View.ViewScale > 1 ? View.ViewScale / 2 : 1);
}

void ZoomViewOut() {
  SetViewScale(View.ViewScale < kLargestViewScale ? View.ViewScale * 2 : kLargestViewScale);
}

void ZoomViewByWheel(int32_t turn) {
  if ((ZoomWheelRest > 0 && turn < 0) || (ZoomWheelRest < 0 && turn > 0)) ZoomWheelRest = 0;
  ZoomWheelRest += turn;
  for (; ZoomWheelRest >= WHEEL_DELTA; ZoomWheelRest -= WHEEL_DELTA) ZoomViewIn();
  for (; ZoomWheelRest <= -WHEEL_DELTA; ZoomWheelRest += WHEEL_DELTA) ZoomViewOut();
}

void ResetViewZoom() {
  ZoomWheelRest = 0;
}

}  // namespace tesk
