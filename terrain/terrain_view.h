#pragma once
// The terrain view: square tiles of the TileGrid drawn from the tile strip
// into a surface, the editor's view at ViewOrigin into the terrain surface,
// and that surface copied into every frame.

#include "core/editor_state.h"
#include "core/map_data.h"
#include "platform/surface.h"

namespace tesk {

// Draws the view's columns x rows squares of the map into the target, square (c, r) of
// the view at pixel (32 c, 32 r); the target must hold them all. Squares past
// the grid draw as slot 0. A failed copy ends the editor.
void DrawTerrainViewTo(const MapData& map, Surface& target, ViewArea view);
// The surface that holds the terrain of the editor's view at full size:
// TerrainBackSurface at 1:1, ZoomTerrainSurface at 1:2 and 1:4.
Surface* ViewTerrainSurface();
// The editor's view of the map into the whole ViewTerrainSurface, whenever
// an edit or a frame asks for it. Nothing is drawn while the display does
// not exist (map commands run in tests and before start-up has made it).
void DrawTerrainView(const MapData& map);
// How many times DrawTerrainView has drawn: what a frame made from the
// terrain surface still shows it while the count stays.
uint64_t TerrainViewDrawCount();
// Copies the terrain of the editor's view (drawn by DrawTerrainViewTo) into
// the visible area of the frame; at 1:2 and 1:4, where the frame is the zoom
// frame, only the pixels that its reduction reads.
void CopyTerrainToFrame(Surface& terrain, Surface& frame);

}  // namespace tesk
