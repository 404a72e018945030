#pragma once
// What breaks a map's symmetry under a mirror mode: cells, doads, resource
// fields and starts without their image, and the walk map: under
// Left-Right the squares whose walk flags differ from their image's, under
// the other modes (where a level's rock faces, drawn below it, keep the
// squares from mirroring top to bottom) the starts whose reach or walking
// distances differ from their image's by more than 2 %.

#include <cstdint>
#include <string>
#include <vector>

#include "core/map_data.h"
#include "terrain/mirror.h"

namespace tesk {

enum class SymmetryPart { kCell, kDoad, kField, kStart, kWalkFlag, kReach };

struct SymmetryBreak {
  SymmetryPart part = SymmetryPart::kCell;
  // The square it lies on (for a cell, the top-left square of its box).
  int32_t column = 0;
  int32_t row = 0;
  std::string what;  // "cell 3,20 and its Left-Right image 28,20 differ"
};

// The breaks in the order of the parts above, each part row by row.
std::vector<SymmetryBreak> FindSymmetryBreaks(const MapData& map, const MapMirror& mirror);

// "cell", "doad", "field", "start", "walk flag", "reach".
const char* SymmetryPartName(SymmetryPart part);

}  // namespace tesk
