#pragma once
// The resource field list: a stack of fields, each centred on a square tile.

#include <cstdint>

#include "core/map_data.h"

namespace tesk {

inline constexpr uint32_t kResourceClickAmount = 2500;

void ResetResourceList(MapData& map);
// Appends a field; at full capacity nothing is placed.
void PlaceResource(MapData& map, int32_t x, int32_t y, uint32_t amount, uint32_t maxAmount);
void RemoveLastResource(MapData& map);

}  // namespace tesk
