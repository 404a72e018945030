/*
 * Shrinks frames by picking pixels, without averaging them. CopyTerrainSamples lays terrain into
 * the large frame before the drawing, ReduceFrame samples the finished frame, and ReduceOverlay
 * comes after it, because ReduceFrame overwrites the whole shown view. Width and height count
 * shown pixels, so the large surfaces must hold scale times as many each way.
 */
#include "render/frame_reduction.h"

#include <algorithm>
#include <cstring>

#include "render/surface_set.h"

namespace tesk {

void ReduceFrame(Surface& large, Surface& shown, uint32_t scale, int32_t width, int32_t height) {
  const LockedPixels from = LockSurface(large);
  const LockedPixels to = LockSurface(shown);
  const int32_t step = static_cast<int32_t>(scale);
  for (int32_t y = 0; y < height; ++y) {
    const uint16_t* source = PixelAt(from, kGuardBand, kGuardBand + step * y);
    uint16_t* target = PixelAt(to, kGuardBand, kGuardBand + y);
    // At scale 4, shown pixel (3, 2) comes from (12, 8) of the large view.
    for (int32_t x = 0; x < width; ++x) target[x] = source[step * x];
  }
  UnlockSurface(shown);
  UnlockSurface(large);
}

void ReduceOverlay(Surface& layer, Surface& shown, uint32_t scale, int32_t width, int32_t height,
                   uint16_t empty) {
  const LockedPixels from = LockSurface(layer);
  const LockedPixels to = LockSurface(shown);
  const int32_t step = static_cast<int32_t>(scale);
  for (int32_t y = 0; y < height; ++y) {
    uint16_t* target = PixelAt(to, kGuardBand, kGuardBand + y);
    for (int32_t x = 0; x < width; ++x) {
      for (int32_t dy = 0; dy < step; ++dy) {
        const uint16_t* source = PixelAt(from, kGuardBand + step * x, kGuardBand + step * y + dy);
        const uint16_t* drawn =
            std::find_if(source, source + step, [empty](uint16_t pixel) { return pixel != empty; });
        // Ends only the search down the block; a block with nothing drawn leaves the shown pixel
        // as it was. At scale 2, pixel (5, 3) tries columns 10 and 11 of row 6, then of row 7.
        if (drawn != source + step) {
          target[x] = *drawn;
          break;
        }
      }
    }
  }
  UnlockSurface(shown);
  UnlockSurface(layer);
}

void CopyTerrainSamples(Surface& terrain, Surface& large, uint32_t scale, int32_t width,
                        int32_t height) {
  const LockedPixels from = LockSurface(terrain);
  const LockedPixels to = LockSurface(large);
  const int32_t step = static_cast<int32_t>(scale);
  // Whole rows of the rows read: one straight copy each is faster than
  // picking their pixels one by one.
  const size_t rowBytes = sizeof(uint16_t) * static_cast<size_t>(step * width);
  for (int32_t y = 0; y < height; ++y) {
    // The terrain is read from column 0, without a guard band, while the large frame's rows start
    // inside its band.
    std::memcpy(PixelAt(to, kGuardBand, kGuardBand + step * y), PixelAt(from, 0, step * y),
                rowBytes);
  }
  UnlockSurface(large);
  UnlockSurface(terrain);
}

}  // namespace tesk
