#pragma once
// The parts of the merge of map revisions (map_merge.h), one file each: the
// iso cells, the painted squares, the object lists and the validity rules.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "analysis/map_merge.h"
#include "analysis/map_rules.h"
#include "core/map_data.h"

namespace tesk {

struct MergeInputs {
  const MapData& base;
  const MapData& ours;
  const MapData& theirs;
  std::optional<MergeSide> take;

  // The map of the side a conflict takes.
  const MapData& Taken() const { return take == MergeSide::kOurs ? ours : theirs; }
};

// The merged cells into merged, whose cells are the base's.
void MergeCells(const MergeInputs& in, MapData& merged, std::vector<MergeConflict>& conflicts);

// What the merge needs to know of each of the three maps apart from the
// others: its painted squares (painted_squares.h) and, for the two sides,
// the rules it breaks. Each takes a composition or a run of the rules, so
// the merge finds them on threads while it merges the cells.
struct MapFindings {
  std::vector<uint8_t> painted;
  std::vector<MapProblem> problems;  // empty for the base
};
struct MergeFindings {
  MapFindings base, ours, theirs;
};

// The merged painted squares: each square's grid index and word.
using PaintedOverlay = std::vector<std::pair<size_t, TileWord>>;

// The painted squares of the three maps, merged square by square.
PaintedOverlay MergePaintedSquares(const MergeInputs& in, const MergeFindings& found,
                                   std::vector<MergeConflict>& conflicts);

// Composes merged's tile grid from its cells and doads and writes the
// painted squares over it.
void ComposeMergedTiles(MapData& merged, const PaintedOverlay& painted);

// The doad and resource field lists and the start positions into merged.
void MergeObjectLists(const MergeInputs& in, MapData& merged,
                      std::vector<MergeConflict>& conflicts);

// A conflict for each rule the merged map breaks where neither side does;
// with a side to take, the other side's changes of the objects named are
// undone in merged's lists. True when something was undone (the tiles are
// then to be composed again).
bool AddRuleConflicts(const MergeInputs& in, const MergeFindings& found, MapData& merged,
                      std::vector<MergeConflict>& conflicts);

}  // namespace tesk
