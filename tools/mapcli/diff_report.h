#pragma once
// The diff of two map sets as tesk-map diff prints it: as lines of text and
// as one JSON object.

#include <QJsonObject>
#include <string>

#include "analysis/map_diff.h"

namespace tesk::mapcli {

struct DiffedSets {
  std::string before;  // the paths as opened
  std::string after;
};

std::string DiffText(const DiffedSets& sets, const MapDiff& diff);
QJsonObject DiffJson(const DiffedSets& sets, const MapDiff& diff);

}  // namespace tesk::mapcli
