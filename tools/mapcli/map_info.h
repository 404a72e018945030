#pragma once
// The quick facts of the opened map: size, iso size, altitude range, doads
// by kind, resource fields with their amounts, start positions.

#include <QJsonObject>
#include <string>

namespace tesk::mapcli {

std::string MapInfoText(const std::string& mapPath);
QJsonObject MapInfoJson(const std::string& mapPath);

}  // namespace tesk::mapcli
