// Call points of the terrain view and of the radar's tile colours until the
// display surfaces exist: nothing is drawn yet.
#include "terrain/terrain_image.h"

namespace tesk {

void DrawTerrainView() {}
void CopyTerrainToFrame() {}
void BuildRadarImage() {}

}  // namespace tesk
