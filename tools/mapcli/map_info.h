#pragma once
// The quick facts of a map: size, iso size, altitude range, doads by kind,
// resource fields with their amounts, start positions.

#include <QJsonObject>
#include <cstdint>
#include <string>

#include "core/map_data.h"

namespace tesk::mapcli {

std::string MapInfoText(const MapData& map, const std::string& mapPath);

// A map pixel and the square tile that holds it, also left of or above the
// map: "tile (1, 2), map pixel (48, 80)", and {"x", "y", "column", "row"}.
std::string PositionText(int32_t x, int32_t y);
QJsonObject PositionJson(int32_t x, int32_t y);
QJsonObject MapInfoJson(const MapData& map, const std::string& mapPath);

}  // namespace tesk::mapcli
