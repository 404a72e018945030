#pragma once
// The display: every surface of the editor by name, the two clippers, and
// the routines that create, clear, lock and release them. One set per
// process, on the main thread only: made at start-up (InitDisplay and the
// art loaders fill the artwork), resized with the window and drawn into by
// the frame; no routine that edits, composes, analyses or encodes a map
// touches it.
//
// SystemBackSurface is the frame: the 800 x 608 view with a 224-pixel guard
// band on every side, so sprites and markers can be written whole without
// clipping. View pixel (x, y) is surface pixel (x + 224, y + 224). Copies into
// it are clipped to the VisibleArea by BackClipper; direct pixel writes are not.

#include <cstdint>
#include <memory>

#include "core/editor_state.h"
#include "platform/surface.h"
#include "render/display_failure.h"

namespace tesk {

inline constexpr int32_t kGuardBand = 224;
// The 800 x 608 view inside the guard band.
inline constexpr Rect kVisibleArea = {kGuardBand, kGuardBand, kGuardBand + kViewWidth,
                                      kGuardBand + kViewHeight};

inline constexpr uint32_t kTerrainBackWidth = kViewWidth, kTerrainBackHeight = kViewHeight;
inline constexpr uint32_t kSystemBackWidth = kViewWidth + 2 * kGuardBand,
                          kSystemBackHeight = kViewHeight + 2 * kGuardBand;
// The view pixel area of a view of columns x rows squares inside the guard band.
constexpr Rect VisibleAreaOf(const ViewArea& view) {
  return {kGuardBand, kGuardBand, kGuardBand + static_cast<int32_t>(32 * view.columns),
          kGuardBand + static_cast<int32_t>(32 * view.rows)};
}
inline constexpr uint32_t kRadarBackWidth = 256, kRadarBackHeight = 256;
// The presentation target: the largest part of the frame ever shown.
inline constexpr uint32_t kPrimaryWidth = 800, kPrimaryHeight = 600;

struct SurfaceSet {
  // The size of the view the window shows; the window takes its pixels from
  // SystemBackSurface (render/present_frame.h).
  std::unique_ptr<Surface> PrimarySurface;
  // The sizes at start-up; a larger window makes them larger
  // (ResizeViewSurfaces).
  std::unique_ptr<Surface> TerrainBackSurface;  // 800 x 608, the terrain view
  std::unique_ptr<Surface> SystemBackSurface;   // 1248 x 1056, the frame
  std::unique_ptr<Surface> RadarBackSurface;    // 256 x 256, the radar image
  // The terrain and the frame of the smaller scales, made at the first zoom
  // and grown with the window (EnsureZoomSurfaces); ZoomClipper clips the
  // frame to the view of the current scale.
  std::unique_ptr<Surface> ZoomTerrainSurface;
  std::unique_ptr<Surface> ZoomFrameSurface;
  // Artwork (filled at start-up by the art loaders).
  std::unique_ptr<Surface> TileSurface;              // 32 x 32736: 1023 tile slots
  std::unique_ptr<Surface> ResourceSurface;          // 64 x 704, key 0
  std::unique_ptr<Surface> PlayerStartLargeSurface;  // 160 x 160, key 0
  std::unique_ptr<Surface> BuildGridSurface;         // 32 x 64, key 0
  std::unique_ptr<Surface> RhombusSurface;           // 128 x 320, key 0
  // Clips to the VisibleArea; attached to SystemBackSurface.
  Clipper BackClipper;
  Clipper ZoomClipper;
};

extern SurfaceSet Surfaces;

// Creates PrimarySurface, the three working surfaces and both clippers,
// writing its progress to the debug output; stops at the first surface that
// cannot be created.
[[nodiscard]] DisplayStatus InitDisplay();
// Creates a 565 surface of width x height into surface, writing whether it
// was created to the debug output.
[[nodiscard]] DisplayStatus CreateOffscreenSurface(std::unique_ptr<Surface>& surface,
                                                   uint32_t width, uint32_t height);
// Makes the two zoom surfaces large enough for the view of this many squares
// (they only grow) and clips ZoomFrameSurface to that view.
[[nodiscard]] DisplayStatus EnsureZoomSurfaces(const ViewArea& view);
// The surfaces a view at 1:scale is drawn with: at 1:1 TerrainBackSurface
// and SystemBackSurface; at 1:2 and 1:4 ZoomTerrainSurface and
// ZoomFrameSurface, whose frame is then reduced into SystemBackSurface.
// Null while the display (or the zoom surfaces) does not exist.
struct ViewSurfaces {
  Surface* terrain;
  Surface* frame;
};
ViewSurfaces ViewSurfacesAt(uint32_t scale);
// Makes the primary surface shownWidth x shownHeight and the terrain and the
// frame for the squares that cover it (the start-up sizes at 800 x 600), and
// clips the frame to their view. When a surface cannot be made, the old ones
// stay and the failure is returned.
[[nodiscard]] DisplayStatus ResizeViewSurfaces(uint32_t shownWidth, uint32_t shownHeight);
// Counts the times the 1:1 terrain and frame surfaces were made (InitDisplay,
// ResizeViewSurfaces): what was copied from them holds while it stays.
uint64_t ViewSurfacesGeneration();
// Fills the VisibleArea of SystemBackSurface with black.
[[nodiscard]] DisplayStatus ClearBackSurface();
// Ends every surface; afterwards nothing is drawn or presented.
void ReleaseDisplay();

// The only way to a surface's pixels. A failure is fatal (render/fatal_failure.h),
// with a fail box.
LockedPixels LockSurface(Surface& surface);
void UnlockSurface(Surface& surface);

}  // namespace tesk
