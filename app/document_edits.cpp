/*
 * Wraps the document's map operations with the editor's settings and a redraw. New and generated
 * maps set the altitude and radar scale before the map is made and always draw; opens draw
 * according to their report.
 */
#include "app/document_edits.h"

#include "app/document_map.h"
#include "core/editor_state.h"
#include "document/new_map.h"
#include "document/open_save.h"
#include "generator/candidate.h"
#include "terrain/radar.h"
#include "terrain/terrain_view.h"

namespace tesk {
namespace {
void DrawDocumentMap() {
  DrawTerrainView(DocumentMap);
  BuildRadarImage(DocumentMap);
}

// The view and the radar of a map an open has read.
MapSetReport DrawnWhenRead(MapSetReport report) {
  // Both flags are needed; otherwise the view and radar keep their last drawing and the caller
  // still gets the report.
  if (report.pathTaken && report.setRead) DrawDocumentMap();
  return report;
}
}  // namespace

void StartNewMap(uint32_t width, uint32_t height, uint32_t baseAltitude) {
  Tool.CurrentAltitude = baseAltitude;
  Radar.RadarScaleMode = 0;
  // The map argument selects the document's overload, so this is no recursion.
  StartNewMap(DocumentMap, width, height, baseAltitude);
  DrawDocumentMap();
}

void StartGeneratedMap(const MapData& generated) {
  Tool.CurrentAltitude = kGeneratorBaseAltitude;
  Radar.RadarScaleMode = 0;
  StartMadeMap(DocumentMap, generated);
  DrawDocumentMap();
}

MapSetReport OpenMapSet(std::string_view path) {
  return DrawnWhenRead(OpenMapSet(DocumentMap, path, Tool.CurrentAltitude));
}

MapSetReport OpenMapSetCopy(std::string_view path) {
  return DrawnWhenRead(OpenMapSetCopy(DocumentMap, path, Tool.CurrentAltitude));
}

}  // namespace tesk
