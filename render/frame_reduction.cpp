#include "render/frame_reduction.h"

#include "core/editor_state.h"
#include "render/surface_set.h"

namespace tesk {

void ReduceFrame(Surface& large, Surface& shown, uint32_t scale) {
  const LockedPixels from = LockSurface(large);
  const LockedPixels to = LockSurface(shown);
  const int32_t step = static_cast<int32_t>(scale);
  for (int32_t y = 0; y < kViewHeight; ++y) {
    const uint16_t* source = PixelAt(from, kGuardBand, kGuardBand + step * y);
    uint16_t* target = PixelAt(to, kGuardBand, kGuardBand + y);
    for (int32_t x = 0; x < kViewWidth; ++x) target[x] = source[step * x];
  }
  UnlockSurface(shown);
  UnlockSurface(large);
}

}  // namespace tesk
