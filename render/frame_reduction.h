#pragma once
// The smaller scales of the view: a frame drawn at full size over scale x
// scale times the view's area, reduced into the frame that is shown.

#include <cstdint>

#include "platform/surface.h"

namespace tesk {

// Writes view pixel (x, y) of the shown frame, for every pixel of the
// kViewWidth x kViewHeight view, from view pixel (scale x, scale y) of the
// large frame: the nearest pixel, so the reduction costs one read a pixel
// whatever the scale and the grid's lines, 32 pixels apart, stay whole. Both
// frames hold their view inside the guard band.
void ReduceFrame(Surface& large, Surface& shown, uint32_t scale);

}  // namespace tesk
