#pragma once
// At 1:2 and 1:4 the overlays (the mirror's lines, the paint rectangle, the
// hill and brush cursor, the outlines of the selected objects, of the
// selection and of a floating copy) are drawn at full size into a layer of
// the zoom frame's size and brought onto the shown frame after its
// reduction, each shown pixel taking what was drawn under it (ReduceOverlay):
// so they come out whole at every scale instead of sampled away.

#include "platform/surface.h"

namespace tesk {

// The layer for the zoom frame, emptied, with its clip to the view; null
// when it cannot be made.
Surface* EmptyOverlayLayer(const Surface& zoomFrame);
// The layer onto the shown frame at the scale.
void BringOverlaysOnto(Surface& shown, uint32_t scale, int32_t width, int32_t height);

}  // namespace tesk
