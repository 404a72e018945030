/*
 * Keeps one surface from frame to frame, lends it out filled with kNothingDrawn, and later has
 * whatever was drawn on it reduced onto the shown frame.
 */
#include "app/overlay_layer.h"

#include <memory>

#include "core/editor_state.h"
#include "render/frame_reduction.h"
#include "render/surface_set.h"

namespace tesk {
namespace {

// What the layer holds where no overlay drew: a colour no overlay uses.
constexpr uint16_t kNothingDrawn = 0x0821;

struct OverlayLayerState {
  std::unique_ptr<Surface> surface;
  // AttachClipper is given this member's address, so it has to last as long as the surface.
  Clipper clipper;
};
OverlayLayerState Layer;

}  // namespace

Surface* EmptyOverlayLayer(const Surface& zoomFrame) {
  if (!Layer.surface || Layer.surface->width != zoomFrame.width ||
      Layer.surface->height != zoomFrame.height) {
    Layer.surface.reset();
    if (CreateSurface(zoomFrame.width, zoomFrame.height, Layer.surface) != kSurfaceOk) {
      Layer.surface.reset();
      return nullptr;
    }
  }
  std::fill(Layer.surface->memory.begin(), Layer.surface->memory.end(), kNothingDrawn);
  // Set on every call, as the visible area may differ even when the surface is reused.
  SetClipList(Layer.clipper, VisibleAreaOf(EditorView()));
  AttachClipper(*Layer.surface, &Layer.clipper);
  return Layer.surface.get();
}

void BringOverlaysOnto(Surface& shown, uint32_t scale, int32_t width, int32_t height) {
  // After a failed creation there is no layer, and the shown frame stays as it is.
  if (!Layer.surface) return;
  ReduceOverlay(*Layer.surface, shown, scale, width, height, kNothingDrawn);
}

}  // namespace tesk
