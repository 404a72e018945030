#pragma once
// The symmetry part of `tesk-map analyze --mirror MODE`: what breaks the
// map's symmetry under the mode (analysis/map_symmetry.h), as text and as
// JSON.

#include <QJsonObject>
#include <optional>
#include <string>
#include <vector>

#include "analysis/map_symmetry.h"

namespace tesk::mapcli {

// The mode named as the Mirror list names it, in any case ("left-right",
// "Both"); none for another name or None.
std::optional<MirrorMode> MirrorModeNamed(const std::string& name);

// "symmetry under Left-Right: 2 breaks" and a line for each.
std::string SymmetryText(MirrorMode mode, const std::vector<SymmetryBreak>& breaks);
// {"mode", "count", "breaks": [{"part", "column", "row", "what"}]}
QJsonObject SymmetryJson(MirrorMode mode, const std::vector<SymmetryBreak>& breaks);

}  // namespace tesk::mapcli
