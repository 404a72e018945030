#pragma once
// Drawing the map objects into a frame: the resource fields, the doads and a
// player's start marker (or every player's) over the terrain, and after the overlays the preview
// of the current EditMode at the mouse. A frame is a surface that holds a
// view with the guard band on every side: view pixel (x, y) is its pixel
// (x + kGuardBand, y + kGuardBand). The routines without a view argument
// draw the editor's view (EditorView) into the frame they are given.

#include <cstdint>

#include "core/editor_state.h"
#include "core/map_data.h"
#include "platform/surface.h"
#include "terrain/mirror.h"

namespace tesk {

// True when an object at map pixel (x, y) of size w x h is near the view:
// x + w/2 > L, x < L + width + w/2, and the same vertically, with (L, T) the
// map pixel of the view's top-left corner and width x height its size in
// pixels; every comparison on unsigned values.
bool ObjectVisible(const ViewArea& view, int32_t x, int32_t y, uint32_t w, uint32_t h);

// The map's objects near the view, each into the frame that shows the
// view. The start marker is the one of a player (1 to 8) with the given
// 160 x 160 marker image, keyed as PlayerStartLargeSurface is; nothing for
// an unset start.
void DrawResourceFieldsTo(const MapData& map, Surface& frame, const ViewArea& view);
void DrawDoadsTo(const MapData& map, Surface& frame, const ViewArea& view);
void DrawPlayerStartMarkerTo(const MapData& map, Surface& frame, const ViewArea& view,
                             uint32_t player, Surface& marker);

// The start marker of CurrentPlayer, from PlayerStartLargeSurface; with
// ShowAllStartPositions every player's in its colour (DrawAllStartMarkersTo).
void DrawStartMarker(const MapData& map, Surface& frame);

// Frame 0 of the kind's sprite with its record's origin at frame pixel
// (x, y); a kind whose sprite was not loaded, or one that would not fit the
// frame whole, is not drawn.
void DrawDoadSprite(Surface& frame, uint32_t kind, int32_t x, int32_t y);
// A resource field's 64 x 64 image centred on frame pixel (x, y).
void DrawResourceImage(Surface& frame, int32_t x, int32_t y);

// Each only in its own mode: Doads, Resource, Players. The squares a
// placement there with the mirror would be refused at are outlined red: the
// doad's block, the field's square, the start's 5 x 5 block. A ramp that
// would be placed has its 5 x 4 block outlined green when it would join two
// levels and yellow when not.
void DrawDoadPreview(const MapData& map, Surface& frame, const MapMirror& mirror);
void DrawResourcePreview(const MapData& map, Surface& frame, const MapMirror& mirror);
void DrawStartPreview(const MapData& map, Surface& frame, const MapMirror& mirror);

}  // namespace tesk
