/*
 * Defines the map before the references to its parts, so both names reach the same storage.
 */
#include "app/document_map.h"

namespace tesk {

MapData DocumentMap;

MapGrids& Grids = DocumentMap.grids;
MapState& Map = DocumentMap.settings;
DoadListState& DoadList = DocumentMap.doads;
ResourceListState& ResourceList = DocumentMap.resources;
PlayerStartState& PlayerStarts = DocumentMap.starts;

}  // namespace tesk
