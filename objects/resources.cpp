/*
 * Keeps the resource fields as a stack whose top is LastIndex, with -1 for an empty one.
 */
#include "objects/resources.h"

namespace tesk {

void ResetResourceList(MapData& map) {
  map.resources = ResourceListState{};
}

void PlaceResource(MapData& map, int32_t x, int32_t y, uint32_t amount, uint32_t maxAmount) {
  ResourceListState& fields = map.resources;
  if (fields.LastIndex + 1 >= kResourceCapacity) return;
  fields.LastIndex += 1;
  fields.records[static_cast<size_t>(fields.LastIndex)] =
      ResourceRecord{x, y, amount, maxAmount, 64, 64, 1};
}

void RemoveLastResource(MapData& map) {
  // The record itself stays; the next PlaceResource overwrites it.
  if (map.resources.LastIndex != -1) map.resources.LastIndex -= 1;
}

}  // namespace tesk
