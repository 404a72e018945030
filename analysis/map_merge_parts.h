#pragma once
// The parts of the merge of map revisions (map_merge.h), one file each: the
// iso cells, the painted squares, the object lists and the validity rules.

#include <optional>
#include <utility>
#include <vector>

#include "analysis/map_merge.h"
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

// The merged painted squares: each square's grid index and word.
using PaintedOverlay = std::vector<std::pair<size_t, TileWord>>;

// The painted squares of the three maps (painted_squares.h), merged square
// by square.
PaintedOverlay MergePaintedSquares(const MergeInputs& in, std::vector<MergeConflict>& conflicts);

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
bool AddRuleConflicts(const MergeInputs& in, MapData& merged,
                      std::vector<MergeConflict>& conflicts);

}  // namespace tesk
