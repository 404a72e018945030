/*
 * Builds the default map: terrain first, then empty object lists, then the images.
 */
#include "app/startup_map.h"

#include "core/grids.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "platform/debug_output.h"
#include "terrain/terrain_image.h"

namespace tesk {

void BuildStartupMap() {
  FillNewTerrain();
  RecomputeAltitudeRange();
  ComposeTerrain();
  // Index -1 means empty, since 0 would be the first entry.
  DoadList.LastIndex = -1;
  ResourceList.LastIndex = -1;
  ResetPlayerStarts();
  DrawTerrainView();
  OutputDebugText("\r\n--Ok Here3--");
  AllocateRadarImages();
  BuildRadarImage();
}

}  // namespace tesk
