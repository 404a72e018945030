#pragma once
// Whether a frame draws every pixel of the view: two frames run over
// different leftovers in the view must give the same picture.

#include <cstdint>
#include <vector>

#include "app/frame_pipeline.h"
#include "render/surface_set.h"

namespace tesk {

// The VisibleArea of SystemBackSurface, row by row.
inline std::vector<uint16_t> VisibleAreaPixels() {
  const Surface& frame = *Surfaces.SystemBackSurface;
  std::vector<uint16_t> pixels;
  for (int32_t y = kVisibleArea.top; y < kVisibleArea.bottom; ++y) {
    const auto row = frame.memory.begin() + y * (frame.pitch / 2);
    pixels.insert(pixels.end(), row + kVisibleArea.left, row + kVisibleArea.right);
  }
  return pixels;
}

// Runs two frames, the view filled with another colour before each; false
// when a fill failed or the frames differ. Frames that show the frame time
// (the text overlay) differ anyway: switch it off first.
inline bool FramesDrawTheWholeView() {
  std::vector<uint16_t> frames[2];
  const uint16_t leftovers[2] = {0x1234, 0xEDCB};
  for (int i = 0; i < 2; ++i) {
    if (BltFill(*Surfaces.SystemBackSurface, &kVisibleArea, leftovers[i]) != kSurfaceOk) {
      return false;
    }
    RunFrame();
    frames[i] = VisibleAreaPixels();
  }
  return frames[0] == frames[1];
}

}  // namespace tesk
