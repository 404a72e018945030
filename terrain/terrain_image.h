#pragma once
// The terrain image: the square tile layer composed from the iso cells, the
// view drawn from it and the radar's base image.

#include <cstdint>

namespace tesk {

struct RadarState {
  uint32_t RadarScaleMode = 0;  // 0: one pixel per square tile
};

extern RadarState Radar;

void ResetRadarState();

// Rewrites the TileGrid inside the map from the TerrainGrid, then re-applies
// the doad footprints.
void ComposeTerrain();
// Draws the visible square tiles into the terrain view surface.
void DrawTerrainView();
// Rebuilds the radar base image from the TileGrid.
void BuildRadarImage();

}  // namespace tesk
