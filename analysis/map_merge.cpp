/*
 * Merges two edited maps with the base they came from and lists the conflicts. MergeMaps starts
 * from a copy of base and merges cells while other threads examine the inputs, then merges painted
 * squares and object lists, composes the tiles and checks the rules. Where the sides disagree on a
 * painted square, take picks the side, and without it base stands. MergeMaps does not compare
 * sizes itself, so callers ask MergeRefusal first.
 */
#include "analysis/map_merge.h"

#include <algorithm>
#include <thread>

#include "analysis/map_merge_parts.h"
#include "analysis/painted_squares.h"
#include "terrain/composition.h"

namespace tesk {
namespace {

std::string SizesText(const MapData& map) {
  const MapState& s = map.settings;
  return std::to_string(s.MapWidth) + " x " + std::to_string(s.MapHeight) + " squares (" +
         std::to_string(s.IsoColumns) + " x " + std::to_string(s.IsoRows) + " cells)";
}

bool SameSizes(const MapData& a, const MapData& b) {
  const MapState& s = a.settings;
  const MapState& t = b.settings;
  return s.MapWidth == t.MapWidth && s.MapHeight == t.MapHeight && s.IsoColumns == t.IsoColumns &&
         s.IsoRows == t.IsoRows;
}

std::string SquareText(size_t square) {
  return "square (" + std::to_string(square % kTileStride) + ", " +
         std::to_string(square / kTileStride) + ")";
}

// The findings of the three maps, each on a thread of its own (composition
// and the rules keep their scratch per thread), while meanwhile runs here.
template <typename Work>
MergeFindings FindMergeFindingsWhile(const MergeInputs& in, Work meanwhile) {
  // Each thread writes only its own member of found and reads the inputs, so no lock is needed.
  MergeFindings found;
  auto findSide = [](const MapData& side, MapFindings& findings) {
    findings.painted = FindPaintedSquares(side);
    findings.problems = FindMapProblems(side);
  };
  // Only the painted squares are sought for base; its problems are left at their default.
  std::thread base([&] { found.base.painted = FindPaintedSquares(in.base); });
  std::thread ours([&] { findSide(in.ours, found.ours); });
  std::thread theirs([&] { findSide(in.theirs, found.theirs); });
  // Runs on the calling thread while the others still read the inputs, so it must change neither
  // those maps nor found.
  meanwhile();
  // All three must end before returning, since they hold references to found and to the inputs.
  base.join();
  ours.join();
  theirs.join();
  return found;
}

}  // namespace

std::string_view ConflictKindName(ConflictKind kind) {
  switch (kind) {
    case ConflictKind::kCells:
      return "cells";
    case ConflictKind::kSquare:
      return "square";
    case ConflictKind::kDoad:
      return "doad";
    case ConflictKind::kResourceField:
      return "resource-field";
    case ConflictKind::kStart:
      return "start";
    case ConflictKind::kRule:
      return "rule";
    case ConflictKind::kCapacity:
      return "capacity";
  }
  return "";
}

const char* SideName(MergeSide side) {
  return side == MergeSide::kOurs ? "ours" : "theirs";
}

std::string MergeRefusal(const MapData& base, const MapData& ours, const MapData& theirs) {
  // An empty text means that the maps can be merged.
  if (SameSizes(base, ours) && SameSizes(base, theirs)) return {};
  return "the maps are not of one size: base " + SizesText(base) + ", ours " + SizesText(ours) +
         ", theirs " + SizesText(theirs) + "; only maps of one size are merged";
}

PaintedOverlay MergePaintedSquares(const MergeInputs& in, const MergeFindings& found,
                                   std::vector<MergeConflict>& conflicts) {
  const std::vector<uint8_t>& base = found.base.painted;
  const std::vector<uint8_t>& ours = found.ours.painted;
  const std::vector<uint8_t>& theirs = found.theirs.painted;
  // A square's paint: none, or its word.
  using Paint = std::optional<TileWord>;
  auto paintOf = [](const std::vector<uint8_t>& painted, const MapData& map, size_t square) {
    return painted[square] != 0 ? Paint(map.grids.TileGrid[square]) : Paint();
  };
  PaintedOverlay merged;
  for (size_t square = 0; square < base.size(); ++square) {
    // Squares painted in none of the three maps are left to composition.
    if ((base[square] | ours[square] | theirs[square]) == 0) continue;
    const Paint b = paintOf(base, in.base, square);
    const Paint o = paintOf(ours, in.ours, square);
    const Paint t = paintOf(theirs, in.theirs, square);
    // Ours stands if only ours changed or both sides agree; if ours equals base, theirs is taken.
    // Removing paint counts as a change: painted in base and ours but not in theirs gives no
    // paint.
    Paint paint = o;
    if (o == b) {
      paint = t;
    } else if (t != b && t != o) {
      conflicts.push_back(
          {ConflictKind::kSquare,
           {},
           "both sides painted " + SquareText(square) + " differently",
           {{ConflictPlace::What::kSquare, static_cast<int32_t>(square % kTileStride),
             static_cast<int32_t>(square / kTileStride), 0}}});
      // The conflict is listed even when take settles it.
      paint =
          in.take ? paintOf(in.take == MergeSide::kOurs ? ours : theirs, in.Taken(), square) : b;
    }
    if (paint) merged.emplace_back(square, *paint);
  }
  return merged;
}

void ComposeMergedTiles(MapData& merged, const PaintedOverlay& painted) {
  // The merged squares are the painted ones, not those merged took from base.
  merged.painted = PaintedSquares{};
  // Composing comes before the painted words are written, so that those words stand in the final
  // grid.
  ComposeTerrain(merged);
  for (const auto& [square, word] : painted) {
    merged.grids.TileGrid[square] = word;
    merged.painted.Set(static_cast<int32_t>(square % kTileStride),
                       static_cast<int32_t>(square / kTileStride), true);
  }
}

void MergeMaps(const MapData& base, const MapData& ours, const MapData& theirs,
               std::optional<MergeSide> take, MapData& merged,
               std::vector<MergeConflict>& conflicts) {
  const MergeInputs in{base, ours, theirs, take};
  conflicts.clear();
  const MergeFindings found = FindMergeFindingsWhile(in, [&] {
    // The finding threads are reading the inputs at this moment, so merged must not be one of the
    // three maps.
    merged = base;
    MergeCells(in, merged, conflicts);
  });
  // The merged cells may differ from those of base, so the range is worked out anew once they are
  // in place.
  RecomputeAltitudeRange(merged, base.settings.MinAltitude);
  const PaintedOverlay painted = MergePaintedSquares(in, found, conflicts);
  MergeObjectLists(in, merged, conflicts);
  ComposeMergedTiles(merged, painted);
  // When the rule check returns true the tiles are composed again, with the same paint laid over
  // them once more.
  if (AddRuleConflicts(in, found, merged, conflicts)) ComposeMergedTiles(merged, painted);
}

}  // namespace tesk
