#pragma once
// The merge of three map sets as tesk-map merge prints it: as lines of text
// and as one JSON object.

#include <QJsonObject>
#include <optional>
#include <string>
#include <vector>

#include "analysis/map_merge.h"

namespace tesk::mapcli {

struct MergedSets {
  std::string base;  // the paths as opened
  std::string ours;
  std::string theirs;
  std::string out;  // the set written, as named
  bool written = false;
  std::optional<MergeSide> taken;  // the side conflicts took
};

std::string MergeText(const MergedSets& sets, const std::vector<MergeConflict>& conflicts);
QJsonObject MergeJson(const MergedSets& sets, const std::vector<MergeConflict>& conflicts);

}  // namespace tesk::mapcli
