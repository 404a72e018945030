/*
 * Fills DocumentMap at the tool's current altitude, so Tool must be set beforehand, and draws it
 * only after composing it.
 */
#include "app/startup_map.h"

#include "app/document_map.h"
#include "core/editor_state.h"
#include "core/map_data.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "platform/debug_output.h"
#include "terrain/terrain_image.h"

namespace tesk {

void BuildStartupMap() {
  FillNewTerrain(DocumentMap, Tool.CurrentAltitude);
  RecomputeAltitudeRange(DocumentMap, Tool.CurrentAltitude);
  ComposeTerrain(DocumentMap);
  // An index, not a count: -1 means empty, 0 would mean one entry.
  DoadList.LastIndex = -1;
  ResourceList.LastIndex = -1;
  ResetPlayerStarts(DocumentMap);
  DrawTerrainView(DocumentMap);
  OutputDebugText("\r\n--Ok Here3--");
  AllocateRadarImages();
  BuildRadarImage(DocumentMap);
}

}  // namespace tesk
