#pragma once
// Guides drawn over a frame while an edit is set up: the mirror's lines,
// the rectangle of squares a Ctrl drag will fill and the outlines of the
// selected objects. Both draw into the frame
// they are given at view positions plus the guard band, inside the view.

#include <cstdint>

#include "platform/surface.h"
#include "terrain/mirror.h"
#include "terrain/object_edits.h"

namespace tesk {

// Dashed lines along the map's centre lines that the mode reflects in (the
// vertical one for Left-Right, the horizontal one for Top-Bottom, both for
// Both) and a cross at the map's centre for Point; nothing for None.
void DrawMirrorLines(Surface& frame, const MapMirror& mirror);

// The outline of the squares from `corner` to `opposite` (both included),
// white or in the colour given.
void DrawSquareRectangleOutline(Surface& frame, SquarePlace corner, SquarePlace opposite);
void DrawSquareRectangleOutline(Surface& frame, SquarePlace corner, SquarePlace opposite,
                                uint16_t colour);

// A two-pixel outline just inside the box of map pixels, in the colour.
void DrawMapBoxOutline(Surface& frame, const MapBox& box, uint16_t colour);

}  // namespace tesk
