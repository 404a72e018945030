#pragma once
// Drawing the map objects into the frame: the resource fields, the doads and
// the current player's start marker (or every player's) over the terrain,
// and after the overlays the preview of the current EditMode at the mouse.

#include <cstdint>

#include "platform/surface.h"

namespace tesk {

// True when an object at map pixel (x, y) of size w x h is near the view:
// x + w/2 > L, x < L + 800 + w/2, and the same vertically, with (L, T) the map
// pixel of the view's top-left corner; every comparison on unsigned values.
bool ObjectVisible(int32_t x, int32_t y, uint32_t w, uint32_t h);

void DrawResourceFields();
void DrawDoads();
// The start marker of CurrentPlayer, from PlayerStartLargeSurface; with
// ShowAllStartPositions every player's in its colour (DrawAllStartMarkers).
void DrawStartMarker();
// The start marker of a player (1 to 8) with the given 160 x 160 marker
// image, keyed as PlayerStartLargeSurface is; nothing for an unset start.
void DrawPlayerStartMarker(uint32_t player, Surface& marker);

// Each only in its own mode: Doads, Resource, Players.
void DrawDoadPreview();
void DrawResourcePreview();
void DrawStartPreview();

}  // namespace tesk
