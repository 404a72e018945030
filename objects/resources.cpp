/*
 * Keeps the resource fields as a stack in a fixed array, with LastIndex at the top and -1 for
 * empty.
 */
#include "objects/resources.h"

namespace tesk {

ResourceListState ResourceList;

void ResetResourceList() {
  ResourceList = ResourceListState{};
}

void PlaceResource(int32_t x, int32_t y, uint32_t amount, uint32_t maxAmount) {
  if (ResourceList.LastIndex + 1 >= kResourceCapacity) return;
  ResourceList.LastIndex += 1;
  ResourceList.records[static_cast<size_t>(ResourceList.LastIndex)] =
      ResourceRecord{x, y, amount, maxAmount, 64, 64, 1};
}

void RemoveLastResource() {
  // The record stays in the array until the next placement overwrites it.
  if (ResourceList.LastIndex != -1) ResourceList.LastIndex -= 1;
}

}  // namespace tesk
