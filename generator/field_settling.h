#pragma once
// Moves the resource fields of a map without a mirror to where the walking
// distances make them fair, once the terrain is made: a contested field to
// the square its two nearest starts reach at the same cost (a field two
// starts reach alike is safe for neither), a start's own field to the square
// whose safety for its start is nearest to the mean safety of all own
// fields, so that every start's fields are worth as much to it. Fields do
// not change where units walk, so measuring before placing them is exact.

#include <cstdint>
#include <vector>

#include "core/map_data.h"
#include "terrain/mirror.h"

namespace tesk {

struct PlannedField {
  SquarePlace square;
  uint32_t amount;
  bool contested;  // between starts, not one start's own
};

// Each field moves at most this many squares from where it was planned
// (inside the ground the plan keeps free of hills).
inline constexpr int32_t kFieldSettleReach = 2;

// Settles the fields in order, each on an open square at least gap squares
// from the other fields and startGap from the starts; a field with no such
// square stays.
void SettleFieldsByWalking(const MapData& map, const std::vector<SquarePlace>& starts,
                           std::vector<PlannedField>& fields, int32_t gap, int32_t startGap);

}  // namespace tesk
