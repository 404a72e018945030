#include "render/surface_set.h"

#include "platform/debug_output.h"
#include "render/error_report.h"
#include "render/fatal_failure.h"

namespace tesk {

SurfaceSet Surfaces;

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
  DisplayStatus failed =
      CreateOffscreenSurface(Surfaces.TerrainBackSurface, kTerrainBackWidth, kTerrainBackHeight);
  if (failed) return failed;
  OutputDebugText("\r\nSystem back back surface");
  failed = CreateOffscreenSurface(Surfaces.SystemBackSurface, kSystemBackWidth, kSystemBackHeight);
  if (failed) return failed;
  OutputDebugText("\r\nRadar back surface");
  failed = CreateOffscreenSurface(Surfaces.RadarBackSurface, kRadarBackWidth, kRadarBackHeight);
  if (failed) return failed;
  OutputDebugText("\r\nCreate Dx Surfaces Finished");

  OutputDebugText("\r\nStart Create Clippers");
  // WindowClipper gets the client area at each presentation.
  Surfaces.WindowClipper = Clipper{};
  AttachClipper(*Surfaces.PrimarySurface, &Surfaces.WindowClipper);
  SetClipList(Surfaces.BackClipper, kVisibleArea);
  AttachClipper(*Surfaces.SystemBackSurface, &Surfaces.BackClipper);
  OutputDebugText("\r\nCreate Clippers finished");
  OutputDebugText("\r\nDirect Draw init Finished");
  return std::nullopt;
}

DisplayStatus EnsureZoomSurfaces(const ViewArea& view) {
  if (!Surfaces.ZoomFrameSurface) {
    constexpr uint32_t width = kLargestViewScale * kViewWidth;
    constexpr uint32_t height = kLargestViewScale * kViewHeight;
    DisplayStatus failed = CreateOffscreenSurface(Surfaces.ZoomTerrainSurface, width, height);
    if (failed) return failed;
    failed = CreateOffscreenSurface(Surfaces.ZoomFrameSurface, width + 2 * kGuardBand,
                                    height + 2 * kGuardBand);
    if (failed) return failed;
    AttachClipper(*Surfaces.ZoomFrameSurface, &Surfaces.ZoomClipper);
  }
  SetClipList(Surfaces.ZoomClipper, VisibleAreaOf(view));
  return std::nullopt;
}

DisplayStatus ClearBackSurface() {
  const uint32_t result = BltFill(*Surfaces.SystemBackSurface, nullptr, 0);
  if (result == kSurfaceOk) return std::nullopt;
  OutputDebugText("Unable to do the blit.");
  return DisplayFailure{DisplayStep::ClearFrame, result};
}

void ReleaseDisplay() {
  Surfaces = SurfaceSet{};
}

LockedPixels LockSurface(Surface& surface) {
  LockedPixels locked;
  if (Lock(surface, locked) != kSurfaceOk) HandleFatalFailure("Unable to Lock");
  return locked;
}

void UnlockSurface(Surface& surface) {
  if (Unlock(surface) != kSurfaceOk) HandleFatalFailure("Unable to UNLock");
}

}  // namespace tesk
