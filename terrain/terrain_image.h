#pragma once
// The terrain image as a whole: the square tile layer composed from the iso
// cells, the view drawn from it and the radar. After a change of the
// TerrainGrid: ComposeTerrain, DrawTerrainView, BuildRadarImage, in this
// order; after painting a square only the last two.

#include "terrain/composition.h"
#include "terrain/radar.h"
#include "terrain/terrain_view.h"
