#pragma once
// The contents of a floating copy, drawn where it floats: its squares
// translucent over the frame (each pixel the average of the copy's tile and
// what the frame shows there) and the sprites of its doads and the images
// of its resource fields that lie whole in the view, so that the copy can
// be seen before it is placed (its starts show once it is placed). At 1:2 and 1:4 it is drawn at
// full size into the zoom frame, as the view is, before the reduction.

#include "platform/surface.h"
#include "region/region.h"

namespace tesk {

// Draws into the frame (the view inside the guard band) at the editor's
// view, the copy's origin at the square.
void DrawRegionContents(Surface& frame, const Region& region, SquareSpot origin);

}  // namespace tesk
