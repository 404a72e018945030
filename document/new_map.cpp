/*
 * Overwrites the shared map, list and document state in place, then draws the view and radar image
 * last, from the finished state.
 */
#include "document/new_map.h"

#include "core/grids.h"
#include "document/document.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "terrain/terrain_image.h"

namespace tesk {

void StartNewMap(uint32_t width, uint32_t height, uint32_t baseAltitude) {
  Map.CurrentAltitude = baseAltitude;
  Document.UntitledFlag = 1;
  Map.MapWidth = width;
  Map.MapHeight = height;
  Radar.RadarScaleMode = 0;
  FillNewTerrain();
  RecomputeAltitudeRange();
  ComposeTerrain();
  // Emptied only after ComposeTerrain, which still works with the previous map's doads; an earlier
  // reset could change the composed terrain.
  DoadList.LastIndex = -1;
  ResourceList.LastIndex = -1;
  ResetPlayerStarts();
  DrawTerrainView();
  BuildRadarImage();
}

}  // namespace tesk
