/*
 * Draws editing guides straight into a 16-bit frame: dashed mirror lines and solid box outlines.
 * The drawing functions turn map pixels into view pixels with ViewX and ViewY, then hold a
 * LockedView for the rest of their scope, and its Put does the clipping and the pixel write. The
 * view origin and the view's size are read from shared editor state at the time of the call, so
 * guides must be redrawn after a scroll or a zoom.
 */
#include "terrain/edit_guides.h"

#include <algorithm>

#include "core/editor_state.h"
#include "platform/debug_output.h"
#include "render/fatal_failure.h"
#include "render/surface_set.h"

namespace tesk {
namespace {

constexpr uint16_t kGuideLight = 0x07FF;  // cyan
constexpr uint16_t kGuideDark = 0x0000;
constexpr int32_t kDash = 8;
constexpr int32_t kCrossArm = 48;
constexpr uint16_t kRectangleColour = 0xFFFF;

// The frame, locked for the guide, with its pixels in view coordinates,
// clipped to the squares the editor's view draws (at 1:2 and 1:4 the zoom
// frame's larger view, in a larger window more squares).
class LockedView {
 public:
  // The clip size is fixed here from the squares in view at 32 pixels each, so 20 columns give a
  // width of 640. The frame is held by reference and must outlive this object.
  explicit LockedView(Surface& frame)
      : frame_(frame),
        width_(static_cast<int32_t>(32 * EditorView().columns)),
        height_(static_cast<int32_t>(32 * EditorView().rows)) {
    if (Lock(frame_, pixels_) != kSurfaceOk) Fail("Unable to Lock");
  }
  // Unlocking in the destructor covers the early returns inside DrawMirrorLines' switch.
  ~LockedView() {
    if (Unlock(frame_) != kSurfaceOk) Fail("Unable to UNLock");
  }
  // A copy would unlock the same frame a second time.
  LockedView(const LockedView&) = delete;
  LockedView& operator=(const LockedView&) = delete;

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }

  void Put(int32_t x, int32_t y, uint16_t colour) const {
    // Clipping is done in view coordinates, before the guard band is added, so callers may pass
    // positions that lie outside the view.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    *PixelAt(pixels_, x + kGuardBand, y + kGuardBand) = colour;
  }
  // Dashed runs two pixels wide down a column and along a row, clipped to
  // the view.
  void DashedVertical(int32_t x, int32_t top, int32_t bottom) const {
    for (int32_t y = std::max(top, 0); y < std::min(bottom, height_); ++y) {
      // Dashes are fixed to the view, not the map: y 0 to 7 gives 128, even and light, and y 8 to
      // 15 gives 129, dark.
      const uint16_t colour = ((y + 1024) / kDash) % 2 == 0 ? kGuideLight : kGuideDark;
      Put(x - 1, y, colour);
      Put(x, y, colour);
    }
  }
  void DashedHorizontal(int32_t y, int32_t left, int32_t right) const {
    for (int32_t x = std::max(left, 0); x < std::min(right, width_); ++x) {
      const uint16_t colour = ((x + 1024) / kDash) % 2 == 0 ? kGuideLight : kGuideDark;
      Put(x, y - 1, colour);
      Put(x, y, colour);
    }
  }

 private:
  static void Fail(const char* text) {
    OutputDebugText(text);
    HandleFatalFailure();
  }
  Surface& frame_;
  int32_t width_;
  int32_t height_;
  LockedPixels pixels_;
};

// The view position of a map pixel coordinate.
int32_t ViewX(int64_t mapX) {
  // The subtraction is done in 64 bits and narrowed afterwards. With the origin at column 10, map
  // x 400 becomes view x 80.
  return static_cast<int32_t>(mapX - 32 * int64_t{View.ViewOrigin.column});
}
int32_t ViewY(int64_t mapY) {
  return static_cast<int32_t>(mapY - 32 * int64_t{View.ViewOrigin.row});
}

}  // namespace

void DrawMirrorLines(Surface& frame, const MapMirror& mirror) {
  if (mirror.mode == MirrorMode::kNone) return;
  // Half of the map's 32 pixels per square: a width of 256 puts the line at map x 4096, and the
  // dashes cover 4095 and 4096, one pixel on either side of it.
  const int32_t x = ViewX(16 * int64_t{mirror.extent.width});
  const int32_t y = ViewY(16 * int64_t{mirror.extent.height});
  const LockedView view(frame);
  switch (mirror.mode) {
    case MirrorMode::kLeftRight:
      view.DashedVertical(x, 0, view.Height());
      return;
    case MirrorMode::kTopBottom:
      view.DashedHorizontal(y, 0, view.Width());
      return;
    case MirrorMode::kBoth:
      view.DashedVertical(x, 0, view.Height());
      view.DashedHorizontal(y, 0, view.Width());
      return;
    case MirrorMode::kPoint:
      view.DashedVertical(x, y - kCrossArm, y + kCrossArm);
      view.DashedHorizontal(y, x - kCrossArm, x + kCrossArm);
      return;
    case MirrorMode::kNone:
      return;
  }
}

void DrawSquareRectangleOutline(Surface& frame, SquarePlace corner, SquarePlace opposite) {
  DrawSquareRectangleOutline(frame, corner, opposite, kRectangleColour);
}

void DrawSquareRectangleOutline(Surface& frame, SquarePlace corner, SquarePlace opposite,
                                uint16_t colour) {
  // The corners may come in either order. The + 1 makes the far edges exclusive, so columns 3 to 5
  // become map pixels 96 to 192.
  DrawMapBoxOutline(
      frame,
      {32 * std::min(corner.column, opposite.column), 32 * std::min(corner.row, opposite.row),
       32 * (std::max(corner.column, opposite.column) + 1),
       32 * (std::max(corner.row, opposite.row) + 1)},
      colour);
}

void DrawMapBoxOutline(Surface& frame, const MapBox& box, uint16_t colour) {
  const int32_t left = ViewX(box.left);
  // The box's right edge is exclusive, so the last pixel drawn is one before it: a box from 96 to
  // 192 gets columns 96, 97, 190 and 191 when the origin is 0.
  const int32_t right = ViewX(box.right) - 1;
  const int32_t top = ViewY(box.top);
  const int32_t bottom = ViewY(box.bottom) - 1;
  const LockedView view(frame);
  // Only the run along the edge is clamped. The edges keep their true positions and Put drops
  // those out of view, so a box that is partly scrolled off does not gain a false edge at the
  // view's border.
  for (int32_t x = std::max(left, 0); x <= std::min(right, view.Width() - 1); ++x) {
    for (const int32_t y : {top, top + 1, bottom - 1, bottom}) view.Put(x, y, colour);
  }
  for (int32_t y = std::max(top, 0); y <= std::min(bottom, view.Height() - 1); ++y) {
    for (const int32_t x : {left, left + 1, right - 1, right}) view.Put(x, y, colour);
  }
}

}  // namespace tesk
