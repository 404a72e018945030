#pragma once
// The layers of the view that stay from frame to frame (the terrain, the
// resource fields, the doads, the start markers, the walk and altitude maps
// and the grid lines) are kept at 1:1 in a surface of their own, and drawn
// again only when what they show changes: the map and its lists, the view,
// the overlays shown, the current altitude or player, or the terrain view
// redrawn. A frame that changes none of that copies them instead.

#include "core/map_data.h"
#include "platform/surface.h"

namespace tesk {

// Copies the kept layers into the frame's view and returns true when they
// show `map` as this frame would draw them; false when the frame must draw
// them (`terrainDrawn`: the terrain view was drawn again for this frame).
bool RestoreKeptViewLayers(const MapData& map, Surface& frame, bool terrainDrawn);
// After a frame drew those layers: keeps them when they showed the same as
// the last frame's (a frame of a held stroke, which changes them every time,
// does not pay for keeping them).
void KeepViewLayersIfSteady(const Surface& frame);

}  // namespace tesk
