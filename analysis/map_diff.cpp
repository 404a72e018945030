/*
 * Compares two map snapshots and collects the differences in a MapDiff. Cells, starts and squares
 * are compared place by place, while doads and fields go through MatchLists, which pairs records
 * by key so that a mere reordering of a list is no change. The square comparison runs last because
 * it reads the cell and doad changes already found and leaves out the squares they explain.
 */
#include "analysis/map_diff.h"

#include <algorithm>
#include <numeric>
#include <tuple>

#include "terrain/geometry.h"

namespace tesk {
namespace {

// The indices of a list sorted by a key, to match two lists as multisets.
template <typename Record, typename Key>
std::vector<int32_t> SortedIndices(const std::vector<Record>& records, Key key) {
  // Sorts indices instead of records, so the callbacks of MatchLists can report places in the
  // original lists. The stable sort keeps records with equal keys in list order.
  std::vector<int32_t> order(records.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
    return key(records[static_cast<size_t>(a)]) < key(records[static_cast<size_t>(b)]);
  });
  return order;
}

// Walks both sorted lists: matched(a, b) for records with equal keys (in
// sorted order within a key), onlyBefore(a) and onlyAfter(b) for the rest.
template <typename Record, typename Key, typename Matched, typename Only, typename OnlyAfter>
void MatchLists(const std::vector<Record>& before, const std::vector<Record>& after, Key key,
                Matched matched, Only onlyBefore, OnlyAfter onlyAfter) {
  const std::vector<int32_t> a = SortedIndices(before, key);
  const std::vector<int32_t> b = SortedIndices(after, key);
  size_t i = 0, j = 0;
  // A merge of the two orders that uses each record once, so duplicates pair off one to one. Keys
  // 1, 2, 2 before and 2, 3 after give onlyBefore for 1, a match for 2, onlyBefore for the second
  // 2 and onlyAfter for 3.
  while (i < a.size() || j < b.size()) {
    // The end tests come before the key comparisons so that neither list is read past its end.
    if (j == b.size() || (i < a.size() && key(before[static_cast<size_t>(a[i])]) <
                                              key(after[static_cast<size_t>(b[j])]))) {
      onlyBefore(a[i++]);
    } else if (i == a.size() ||
               key(after[static_cast<size_t>(b[j])]) < key(before[static_cast<size_t>(a[i])])) {
      onlyAfter(b[j++]);
    } else {
      matched(a[i++], b[j++]);
    }
  }
}

void DiffDoads(const MapSnapshot& before, const MapSnapshot& after, MapDiff& diff) {
  // The key is all that is compared, so a doad that moved or changed kind shows up as one removed
  // and one added.
  auto key = [](const DoadRecord& d) { return std::tuple(d.kind, d.x, d.y); };
  MatchLists(
      before.doads, after.doads, key, [](int32_t, int32_t) {},
      [&](int32_t i) {
        diff.doads.push_back({ListChange::kRemoved, i, before.doads[static_cast<size_t>(i)]});
      },
      [&](int32_t j) {
        diff.doads.push_back({ListChange::kAdded, j, after.doads[static_cast<size_t>(j)]});
      });
  // MatchLists reports in key order. This puts removals first, by old index, then additions, by
  // new index, relying on the order of the values in ListChange.
  std::stable_sort(diff.doads.begin(), diff.doads.end(),
                   [](const DoadChange& a, const DoadChange& b) {
                     return std::tuple(a.change, a.index) < std::tuple(b.change, b.index);
                   });
}

void DiffFields(const MapSnapshot& before, const MapSnapshot& after, MapDiff& diff) {
  // Fields are matched by where they are; among fields on one square, by
  // their amounts.
  auto key = [](const ResourceRecord& f) { return std::tuple(f.x, f.y); };
  auto amounts = [](const ResourceRecord& f) { return std::tuple(f.amount, f.maxAmount); };
  std::vector<FieldChange> changes;
  MatchLists(
      before.fields, after.fields, key,
      [&](int32_t i, int32_t j) {
        const ResourceRecord& a = before.fields[static_cast<size_t>(i)];
        const ResourceRecord& b = after.fields[static_cast<size_t>(j)];
        // A pair with equal amounts leaves no entry. A changed field keeps both records and takes
        // its index from the new list.
        if (amounts(a) != amounts(b)) changes.push_back({ListChange::kChanged, j, a, b});
      },
      [&](int32_t i) {
        // The side that does not exist is a default record; the change kind tells which side to
        // read.
        changes.push_back({ListChange::kRemoved, i, before.fields[static_cast<size_t>(i)], {}});
      },
      [&](int32_t j) {
        changes.push_back({ListChange::kAdded, j, {}, after.fields[static_cast<size_t>(j)]});
      });
  std::stable_sort(changes.begin(), changes.end(), [](const FieldChange& a, const FieldChange& b) {
    return std::tuple(a.change, a.index) < std::tuple(b.change, b.index);
  });
  diff.fields = std::move(changes);
}

void DiffStarts(const MapSnapshot& before, const MapSnapshot& after, MapDiff& diff) {
  for (int player = 1; player <= kPlayerCount; ++player) {
    const PlayerStart& a = before.starts[static_cast<size_t>(player - 1)];
    const PlayerStart& b = after.starts[static_cast<size_t>(player - 1)];
    // Position and start amount decide, so one entry can stand for a move, a new amount or both.
    if (std::tuple(a.x, a.y, a.startAmount) != std::tuple(b.x, b.y, b.startAmount)) {
      diff.starts.push_back({player, a, b});
    }
  }
}

void DiffCells(const MapSnapshot& before, const MapSnapshot& after, MapDiff& diff) {
  // Runs to the larger of the two counts, so cells in use in only one of the maps are compared as
  // well.
  const uint32_t cells = std::max(before.CellsInUse(), after.CellsInUse());
  for (uint32_t i = 0; i < cells; ++i) {
    if (before.cells[i] == after.cells[i]) continue;
    // Cells are stored row by row: index kIsoStride + 3 is column 3 of row 1.
    diff.cells.push_back({static_cast<int32_t>(i % kIsoStride),
                          static_cast<int32_t>(i / kIsoStride), before.cells[i], after.cells[i]});
  }
}

// The squares a change of cells or doads rewrites: the boxes of the changed
// cells and the footprints of the doads added or removed.
std::vector<uint8_t> SquaresAccountedFor(const MapDiff& diff) {
  std::vector<uint8_t> accounted(kTileSide * kTileStride, 0);
  auto mark = [&accounted](int32_t column, int32_t row) {
    // Boxes and footprints may hang over the edge of the grid, so squares outside it are dropped
    // before indexing.
    if (column >= 0 && row >= 0 && column < kTileSide && row < kTileSide) {
      accounted[static_cast<size_t>(row * kTileStride + column)] = 1;
    }
  };
  for (const CellChange& cell : diff.cells) {
    const PixelPoint box = IsoCellToMap(cell.column, cell.row);
    // A cell's box is 4 squares wide and 2 high: the low two bits of i give the column, the rest
    // the row, so i = 6 is column 2, row 1.
    for (int32_t i = 0; i < 8; ++i) mark(box.x / 32 + (i & 3), box.y / 32 + (i >> 2));
  }
  for (const DoadChange& change : diff.doads) {
    const DoadFootprint& footprint = *DoadKindTable(change.doad.kind).footprint;
    for (int32_t i = 0; i < 64; ++i) {
      // Footprints are 8 by 8, row by row: entry 19 is column 3, row 2. Squares marked kFootLeave
      // are not accounted for, so a change there is still listed.
      if (footprint[static_cast<size_t>(i)] == kFootLeave) continue;
      mark(change.doad.x / 32 + i % 8, change.doad.y / 32 + i / 8);
    }
  }
  return accounted;
}

void DiffSquares(const MapSnapshot& before, const MapSnapshot& after, MapDiff& diff) {
  const std::vector<uint8_t> accounted = SquaresAccountedFor(diff);
  // Covers the larger of both maps in each direction, capped at the grid's side so the index stays
  // within the tile arrays.
  const auto columns = static_cast<int32_t>(
      std::min<uint32_t>(std::max(before.map.MapWidth, after.map.MapWidth), kTileSide));
  const auto rows = static_cast<int32_t>(
      std::min<uint32_t>(std::max(before.map.MapHeight, after.map.MapHeight), kTileSide));
  for (int32_t r = 0; r < rows; ++r) {
    for (int32_t c = 0; c < columns; ++c) {
      const auto square = static_cast<size_t>(r * kTileStride + c);
      if (before.tiles[square] == after.tiles[square] || accounted[square] != 0) continue;
      diff.squares.push_back({c, r, before.tiles[square], after.tiles[square]});
    }
  }
}

}  // namespace

bool MapDiff::Empty() const {
  return !size.Changed() && !isoSize.Changed() && cells.empty() && squares.empty() &&
         doads.empty() && fields.empty() && starts.empty();
}

void DiffMaps(const MapSnapshot& before, const MapSnapshot& after, MapDiff& diff) {
  // The helpers only append, so results of an earlier call must be cleared first.
  diff = MapDiff{};
  diff.size = {before.map.MapWidth, before.map.MapHeight, after.map.MapWidth, after.map.MapHeight};
  diff.isoSize = {before.map.IsoColumns, before.map.IsoRows, after.map.IsoColumns,
                  after.map.IsoRows};
  DiffCells(before, after, diff);
  DiffDoads(before, after, diff);
  DiffFields(before, after, diff);
  DiffStarts(before, after, diff);
  // Must follow DiffCells and DiffDoads: without their lists, the squares they rewrote would be
  // reported as painted.
  DiffSquares(before, after, diff);
}

}  // namespace tesk
