/*
 * Fills a map with flat ground or with a finished one; the two Start functions also write the open
 * document's global flags, which the Fill functions leave alone.
 */
#include "document/new_map.h"

#include "core/map_data.h"
#include "document/document.h"
#include "document/modified_flag.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "terrain/composition.h"

namespace tesk {

void FillNewMap(MapData& map, uint32_t width, uint32_t height, uint32_t baseAltitude) {
  map.settings.MapWidth = width;
  map.settings.MapHeight = height;
  FillNewTerrain(map, baseAltitude);
  RecomputeAltitudeRange(map, baseAltitude);
  map.painted = PaintedSquares{};
  ComposeTerrain(map);
  // Emptied after composing, so the previous map's doads still mark the new terrain;
  // FillStartupMap empties its lists first. A last index of -1 means no records.
  map.doads.LastIndex = -1;
  map.resources.LastIndex = -1;
  ResetPlayerStarts(map);
}

void FillStartupMap(MapData& map, uint32_t altitude) {
  ClearGridsAndSettings(map);
  ResetDoadList(map);
  ResetResourceList(map);
  ResetPlayerStarts(map);
  FillNewTerrain(map, altitude);
  RecomputeAltitudeRange(map, altitude);
  ComposeTerrain(map);
}

void StartNewMap(MapData& map, uint32_t width, uint32_t height, uint32_t baseAltitude) {
  Document.UntitledFlag = 1;
  FillNewMap(map, width, height, baseAltitude);
  ClearMapModified();
}

void StartMadeMap(MapData& map, const MapData& made) {
  Document.UntitledFlag = 1;
  map = made;
  SetMapModified();
}

}  // namespace tesk
