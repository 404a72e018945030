#pragma once
// The smaller scales of the view: a frame drawn at full size over scale x
// scale times the view's area, reduced into the frame that is shown.

#include <cstdint>

#include "platform/surface.h"

namespace tesk {

// Writes view pixel (x, y) of the shown frame, for every pixel of its
// width x height view, from view pixel (scale x, scale y) of the
// large frame: the nearest pixel, so the reduction costs one read a pixel
// whatever the scale and the grid's lines, 32 pixels apart, stay whole. Both
// frames hold their view inside the guard band.
void ReduceFrame(Surface& large, Surface& shown, uint32_t scale, int32_t width, int32_t height);
// The overlays drawn at full size into a layer of the large frame's size
// that holds `empty` where nothing was drawn, onto the shown frame: view
// pixel (x, y) takes the first drawn pixel, row by row, of the scale x scale
// pixels it stands for. So an overlay covers the squares it covers at full
// size, and a line that is connected there stays connected.
void ReduceOverlay(Surface& layer, Surface& shown, uint32_t scale, int32_t width, int32_t height,
                   uint16_t empty);
// Copies into the large frame's view only the terrain rows that ReduceFrame
// reads: rows scale y for the height of the shown view, each whole. Every
// drawing step after it writes or blends pixel by pixel, so the pixels the
// reduction reads come out as a full copy would leave them, for a quarter of
// the copy at 1:4 and a half at 1:2.
void CopyTerrainSamples(Surface& terrain, Surface& large, uint32_t scale, int32_t width,
                        int32_t height);

}  // namespace tesk
