// Call points of the terrain image for the map-building sequence. The
// composition, the view and the radar replace these definitions; until then
// composing only re-applies the doad footprints and nothing is drawn.
#include "objects/doads.h"
#include "terrain/terrain_image.h"

namespace tesk {

RadarState Radar;

void ResetRadarState() {
  Radar = RadarState{};
}

void ComposeTerrain() {
  ReapplyDoadFootprints();
}
void DrawTerrainView() {}
void BuildRadarImage() {}

}  // namespace tesk
