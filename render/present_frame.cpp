#include "render/present_frame.h"

#include <algorithm>
#include <limits>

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
  // huge size and is capped, and PresentFrame cuts it to the window.
  const uint32_t w = std::min(clientWidth - kScrollBarStrip, shownWidth);
  const uint32_t h = std::min(clientHeight - kStatusBarStrip, shownHeight);
  return {kGuardBand, kGuardBand, kGuardBand + static_cast<int32_t>(w),
          kGuardBand + static_cast<int32_t>(h)};
}

Rect PresentFrame(uint32_t clientWidth, uint32_t clientHeight) {
  if (!Surfaces.SystemBackSurface || !Surfaces.PrimarySurface) return {};
  const Surface& primary = *Surfaces.PrimarySurface;
  const Rect source = PresentSourceRect(clientWidth, clientHeight, primary.width, primary.height);
  return {source.left, source.top, std::min(source.right, source.left + ClientExtent(clientWidth)),
          std::min(source.bottom, source.top + ClientExtent(clientHeight))};
}

}  // namespace tesk
