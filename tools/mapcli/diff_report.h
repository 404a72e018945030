#pragma once
// The diff of two map sets as tesk-map diff prints it: as lines of text and
// as one JSON object.

#include <QJsonObject>
#include <optional>
#include <string>

#include "analysis/map_diff.h"
#include "tools/mapcli/resize_match.h"

namespace tesk::mapcli {

struct DiffedSets {
  std::string before;  // the paths as opened
  std::string after;
};

// With a resize, the sizes and the move are one change, and the rest of the
// diff is that of A's content at the move.
std::string DiffText(const DiffedSets& sets, const MapDiff& diff,
                     const std::optional<ResizeMatch>& resize);
QJsonObject DiffJson(const DiffedSets& sets, const MapDiff& diff,
                     const std::optional<ResizeMatch>& resize);

}  // namespace tesk::mapcli
