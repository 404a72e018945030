/*
 * Makes, replaces and releases the surfaces shared through the global Surfaces, and wraps locking
 * them. InitDisplay builds the start-up set and has to succeed before ClearBackSurface, which uses
 * the back surface untested. EnsureZoomSurfaces prepares the pair that ViewSurfacesAt hands out
 * for scales other than 1, and ResizeViewSurfaces swaps in a shown set of another size. A failed
 * creation is returned as a DisplayStatus, whereas a failed lock or unlock goes to
 * HandleFatalFailure and does not come back.
 */
#include "render/surface_set.h"

#include <utility>

#include "platform/debug_output.h"
#include "render/error_report.h"
#include "render/fatal_failure.h"

namespace tesk {

SurfaceSet Surfaces;

namespace {
// Goes up whenever a new SystemBackSurface is put in place, at start-up or on a resize. It lies
// outside SurfaceSet, so ReleaseDisplay does not reset it and a later display gets a fresh number.
uint64_t ViewSurfacesMade = 0;
}  // namespace

DisplayStatus CreateOffscreenSurface(std::unique_ptr<Surface>& surface, uint32_t width,
                                     uint32_t height) {
  const uint32_t result = CreateSurface(width, height, surface);
  if (result != kSurfaceOk) {
    ReportErrorValue(result);
    OutputDebugText("\r\nFail Create Surface");
    return DisplayFailure{DisplayStep::CreateSurface, result};
  }
  OutputDebugText("\r\nOk Create Surface");
  return std::nullopt;
}

DisplayStatus InitDisplay() {
  // The software display has no driver object to create or query; the
  // progress texts of those steps are kept so the debug output reads the
  // same from start to finish.
  OutputDebugText("Direct Draw Create Object OK");
  OutputDebugText("OK, Got DDraw4 Interface!");
  OutputDebugText("\r\nRelease IDraw1 Ok!");
  OutputDebugText("Set Cooperative Mode OK");

  OutputDebugText("\r\nStart Create Surfaces");
  const uint32_t result = CreateSurface(kPrimaryWidth, kPrimaryHeight, Surfaces.PrimarySurface);
  if (result != kSurfaceOk) {
    ReportErrorValue(result);
    OutputDebugText("Unable to create (primary) surface.");
    return DisplayFailure{DisplayStep::CreateSurface, result};
  }
  OutputDebugText("\r\nCreate Primary Surface OK");
  OutputDebugText("\r\nTeren back surface");
  // A failure from here on returns with the surfaces already made still held in Surfaces;
  // ReleaseDisplay drops them.
  DisplayStatus failed =
      CreateOffscreenSurface(Surfaces.TerrainBackSurface, kTerrainBackWidth, kTerrainBackHeight);
  if (failed) return failed;
  OutputDebugText("\r\nSystem back back surface");
  failed = CreateOffscreenSurface(Surfaces.SystemBackSurface, kSystemBackWidth, kSystemBackHeight);
  if (failed) return failed;
  ++ViewSurfacesMade;
  OutputDebugText("\r\nRadar back surface");
  failed = CreateOffscreenSurface(Surfaces.RadarBackSurface, kRadarBackWidth, kRadarBackHeight);
  if (failed) return failed;
  OutputDebugText("\r\nCreate Dx Surfaces Finished");

  OutputDebugText("\r\nStart Create Clippers");
  SetClipList(Surfaces.BackClipper, kVisibleArea);
  AttachClipper(*Surfaces.SystemBackSurface, &Surfaces.BackClipper);
  OutputDebugText("\r\nCreate Clippers finished");
  OutputDebugText("\r\nDirect Draw init Finished");
  return std::nullopt;
}

namespace {

// A missing surface covers nothing. A larger one is accepted, so a view that shrinks reuses what
// it has.
bool Covers(const std::unique_ptr<Surface>& surface, uint32_t width, uint32_t height) {
  return surface && surface->width >= width && surface->height >= height;
}

// Makes a surface without the progress texts of the start-up's surfaces.
DisplayStatus MakeSurface(std::unique_ptr<Surface>& surface, uint32_t width, uint32_t height) {
  const uint32_t result = CreateSurface(width, height, surface);
  if (result == kSurfaceOk) return std::nullopt;
  return DisplayFailure{DisplayStep::CreateSurface, result};
}

}  // namespace

// The view is measured in squares of 32 pixels: 50 columns by 38 rows need a terrain of 1600 x
// 1216, and a frame with a guard band added on all four sides.
DisplayStatus EnsureZoomSurfaces(const ViewArea& view) {
  const uint32_t width = 32 * view.columns, height = 32 * view.rows;
  if (!Covers(Surfaces.ZoomTerrainSurface, width, height) ||
      !Covers(Surfaces.ZoomFrameSurface, width + 2 * kGuardBand, height + 2 * kGuardBand)) {
    // Both are made in locals first, so a failure leaves the old pair untouched, and terrain and
    // frame are replaced together or not at all.
    std::unique_ptr<Surface> terrain, frame;
    DisplayStatus failed = MakeSurface(terrain, width, height);
    if (!failed) failed = MakeSurface(frame, width + 2 * kGuardBand, height + 2 * kGuardBand);
    if (failed) return failed;
    Surfaces.ZoomTerrainSurface = std::move(terrain);
    Surfaces.ZoomFrameSurface = std::move(frame);
    AttachClipper(*Surfaces.ZoomFrameSurface, &Surfaces.ZoomClipper);
  }
  // Needed even when the surfaces are reused, since they may be larger than the present view and
  // the clip has to follow the view.
  SetClipList(Surfaces.ZoomClipper, VisibleAreaOf(view));
  return std::nullopt;
}

// The pointers are borrowed from Surfaces: they dangle once the surface is replaced or released.
// The zoom pair is null until EnsureZoomSurfaces has succeeded.
ViewSurfaces ViewSurfacesAt(uint32_t scale) {
  if (scale == 1) return {Surfaces.TerrainBackSurface.get(), Surfaces.SystemBackSurface.get()};
  return {Surfaces.ZoomTerrainSurface.get(), Surfaces.ZoomFrameSurface.get()};
}

DisplayStatus ResizeViewSurfaces(uint32_t shownWidth, uint32_t shownHeight) {
  // Terrain and frame are sized in whole squares, while the primary surface takes the exact shown
  // size.
  const ViewArea view{{}, SquaresCovering(shownWidth), SquaresCovering(shownHeight)};
  const uint32_t width = 32 * view.columns, height = 32 * view.rows;
  std::unique_ptr<Surface> primary, terrain, frame;
  DisplayStatus failed = MakeSurface(primary, shownWidth, shownHeight);
  if (!failed) failed = MakeSurface(terrain, width, height);
  if (!failed) failed = MakeSurface(frame, width + 2 * kGuardBand, height + 2 * kGuardBand);
  if (failed) return failed;
  // Nothing in Surfaces changes before all three exist, so a failed resize leaves the former view
  // usable.
  Surfaces.PrimarySurface = std::move(primary);
  Surfaces.TerrainBackSurface = std::move(terrain);
  Surfaces.SystemBackSurface = std::move(frame);
  ++ViewSurfacesMade;
  SetClipList(Surfaces.BackClipper, VisibleAreaOf(view));
  // The clipper was attached to the frame just replaced, so the new one needs it attached again.
  AttachClipper(*Surfaces.SystemBackSurface, &Surfaces.BackClipper);
  return std::nullopt;
}

uint64_t ViewSurfacesGeneration() {
  return ViewSurfacesMade;
}

DisplayStatus ClearBackSurface() {
  const uint32_t result = BltFill(*Surfaces.SystemBackSurface, nullptr, 0);
  if (result == kSurfaceOk) return std::nullopt;
  OutputDebugText("Unable to do the blit.");
  return DisplayFailure{DisplayStep::ClearFrame, result};
}

void ReleaseDisplay() {
  // Assigning an empty set destroys the owned surfaces, so pointers obtained from ViewSurfacesAt
  // must not be used afterwards.
  Surfaces = SurfaceSet{};
}

LockedPixels LockSurface(Surface& surface) {
  LockedPixels locked;
  // The handler does not return, so callers get pixels only from a lock that succeeded, and must
  // pair it with UnlockSurface.
  if (Lock(surface, locked) != kSurfaceOk) HandleFatalFailure("Unable to Lock");
  return locked;
}

void UnlockSurface(Surface& surface) {
  if (Unlock(surface) != kSurfaceOk) HandleFatalFailure("Unable to UNLock");
}

}  // namespace tesk
