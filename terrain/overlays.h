#pragma once
// The editing aids drawn over the terrain and the objects of each frame: the
// walk map, the altitude map, the grid of square tiles and, in Terrain mode,
// the rhombus cursor on every cell of the brush under the mouse and of its
// mirror images, each rhombus's colour saying whether the held hill key
// would succeed at that cell. All draw the editor's view into the frame they
// are given (a surface with the view inside the guard band, as
// terrain/object_drawing.h says) at view positions plus the guard band.

#include <cstdint>

#include "core/map_data.h"
#include "platform/surface.h"

namespace tesk {

// A keyed copy of build grid square `slot` (0 green, 1 red) to the square
// whose top-left corner is at view pixel (x, y).
void BlitGridSquare(Surface& frame, uint32_t slot, int32_t x, int32_t y);

// Each draws only when its switch is on. The walk and altitude maps cover
// the top 18 square rows of the view.
void DrawWalkOverlay(const MapData& map, Surface& frame);
void DrawAltitudeOverlay(const MapData& map, Surface& frame);
void DrawGridLines(Surface& frame);

// The first pixel row in RhombusSurface of the cursor image for this hill
// direction (-1 none, 0 lower, 1 raise) at this cell of the map, by the
// hill test at the tool's CurrentAltitude and CurrentTileset.
int32_t RhombusImageRow(const MapData& map, int32_t hillDirection, int32_t column, int32_t row);
// Only in Terrain mode; one rhombus for a brush of 1 without a mirror.
void DrawRhombusCursor(const MapData& map, Surface& frame);

}  // namespace tesk
