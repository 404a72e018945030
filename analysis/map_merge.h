#pragma once
// The three-way merge of map revisions: what two sides (ours and theirs)
// changed against their common base, put together into one map, with a
// conflict wherever the two changes cannot both be kept.
//
// - Iso cells: the changed cells of each side are grouped into 8-connected
//   components, each with a ring of one cell around it. Components that
//   only one side touched are taken whole from that side; components of the
//   two sides whose rings overlap are one conflict unless both sides made
//   the same cells there. So the merged cells are always a pattern that the
//   hill edits could have made.
// - Painted squares (painted_squares.h) are merged square by square and kept
//   over the recomposition of the merged cells.
// - Doads and resource fields are matched as the diff matches them (doads by
//   kind and place, fields by place); a place both sides changed
//   differently is a conflict. Start positions are merged player by player.
// - A validity rule (map_rules.h) that the merged map breaks where neither
//   side does is a conflict naming the objects of both sides it is about.
//
// With a side to take, each conflict takes that side's version and is still
// listed; without one, the conflicting parts keep the base's version.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/map_data.h"

namespace tesk {

enum class MergeSide { kOurs, kTheirs };

// "ours" or "theirs".
const char* SideName(MergeSide side);

enum class ConflictKind { kCells, kSquare, kDoad, kResourceField, kStart, kRule, kCapacity };

// "cells", "square", "doad", "resource-field", "start", "rule", "capacity".
std::string_view ConflictKindName(ConflictKind kind);

// Where a conflict is: a cell or a square by its column and row, an object
// by its map pixel (a doad's anchor, a field's or a start's centre).
struct ConflictPlace {
  enum class What { kCell, kSquare, kDoad, kResourceField, kStart };
  What what = What::kCell;
  int32_t x = 0;
  int32_t y = 0;
  uint32_t doadKind = 0;  // for a doad
  friend bool operator==(const ConflictPlace&, const ConflictPlace&) = default;
};

struct MergeConflict {
  ConflictKind kind = ConflictKind::kCells;
  std::string rule;     // the broken rule's name, for kRule
  std::string message;  // what the two sides did, in a sentence
  std::vector<ConflictPlace> places;
};

// Why three maps cannot be merged (their sizes or iso sizes differ), in a
// sentence; empty when they can.
std::string MergeRefusal(const MapData& base, const MapData& ours, const MapData& theirs);

// Merges ours and theirs against base (three maps of one size, MergeRefusal
// empty) into merged; the conflicts in the order cells, squares, doads,
// fields, starts, rules.
void MergeMaps(const MapData& base, const MapData& ours, const MapData& theirs,
               std::optional<MergeSide> take, MapData& merged,
               std::vector<MergeConflict>& conflicts);

}  // namespace tesk
