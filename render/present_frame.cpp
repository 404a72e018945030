#include "render/present_frame.h"

#include <algorithm>
#include <limits>

#include "platform/debug_output.h"
#include "render/fatal_failure.h"
#include "render/surface_set.h"

namespace tesk {
namespace {
// The strips of the client area that the scroll bar and the status bar take.
constexpr uint32_t kScrollBarStrip = 18;
constexpr uint32_t kStatusBarStrip = 38;

int32_t ClientExtent(uint32_t size) {
  return static_cast<int32_t>(std::min<uint32_t>(size, std::numeric_limits<int32_t>::max()));
}
}  // namespace

Rect PresentSourceRect(uint32_t clientWidth, uint32_t clientHeight, uint32_t shownWidth,
                       uint32_t shownHeight) {
  // Unsigned on purpose: a client area smaller than the strips wraps to a
  // huge size and is capped, and WindowClipper keeps the copy in the window.
  const uint32_t w = std::min(clientWidth - kScrollBarStrip, shownWidth);
  const uint32_t h = std::min(clientHeight - kStatusBarStrip, shownHeight);
  return {kGuardBand, kGuardBand, kGuardBand + static_cast<int32_t>(w),
          kGuardBand + static_cast<int32_t>(h)};
}

Rect PresentFrame(uint32_t clientWidth, uint32_t clientHeight) {
  if (!Surfaces.SystemBackSurface || !Surfaces.PrimarySurface) return {};
  const Surface& primary = *Surfaces.PrimarySurface;
  const Rect source = PresentSourceRect(clientWidth, clientHeight, primary.width, primary.height);
  const Rect dest = {0, 0, source.right - source.left, source.bottom - source.top};
  const Rect client = {0, 0, ClientExtent(clientWidth), ClientExtent(clientHeight)};
  SetClipList(Surfaces.WindowClipper, client);
  if (Blt(*Surfaces.PrimarySurface, &dest, *Surfaces.SystemBackSurface, &source) != kSurfaceOk) {
    OutputDebugText("\r\nError Blt sys to primary");
    HandleFatalFailure();
  }
  return {0, 0, std::min(dest.right, client.right), std::min(dest.bottom, client.bottom)};
}

}  // namespace tesk
