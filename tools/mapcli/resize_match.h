#pragma once
// Two sets of different sizes, as a resize: of the moves that Resize Map's
// nine anchors give for the two sizes (the top-left one is no move), the
// one under which the most iso cells of A land on equal cells of B, ties to
// the smaller move. The diff then lists the changes of the content at that
// move.

#include <cstdint>
#include <optional>

#include "core/map_data.h"
#include "region/region.h"

namespace tesk::mapcli {

struct ResizeMatch {
  SquareSpot shift;     // the squares A's content moves by
  uint32_t equalCells;  // B's iso cells in use that A's moved cells equal
};

// None when the sizes are the same; else the match, and A resized by it
// into `moved` (B's size, A's content at the move).
std::optional<ResizeMatch> MatchResize(const MapData& before, const MapData& after, MapData& moved);

}  // namespace tesk::mapcli
