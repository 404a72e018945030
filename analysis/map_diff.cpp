/*
 * Compares two maps and fills a MapDiff with the changed sizes, iso cells, squares, doads,
 * resource fields and starts. DiffMaps empties the diff and then runs one pass for each kind, each
 * appending to its own list. Doads and fields go through MatchLists, which pairs records by key,
 * so a mere reordering of a list shows no change. The pass over squares reads the cells and doads
 * already found, to leave out squares that those changes explain, and so has to follow them.
 */
#include "analysis/map_diff.h"

#include <algorithm>
#include <numeric>
#include <span>
#include <tuple>

#include "objects/doads.h"
#include "terrain/geometry.h"

namespace tesk {
namespace {

// The records of a list in use: those up to its last index.
template <typename List>
auto RecordsInUse(const List& list) {
  // A LastIndex of -1 gives an empty span. The span views the map's own records, so the map must
  // outlive it.
  return std::span(list.records.data(), static_cast<size_t>(list.LastIndex + 1));
}

// The indices of a list sorted by a key, to match two lists as multisets.
template <typename Record, typename Key>
std::vector<int32_t> SortedIndices(std::span<const Record> records, Key key) {
  std::vector<int32_t> order(records.size());
  std::iota(order.begin(), order.end(), 0);
  // Stable, so records with equal keys stay in list order and duplicates are paired first with
  // first.
  std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
    return key(records[static_cast<size_t>(a)]) < key(records[static_cast<size_t>(b)]);
  });
  return order;
}

// Walks both sorted lists: matched(a, b) for records with equal keys (in
// sorted order within a key), onlyBefore(a) and onlyAfter(b) for the rest.
template <typename Record, typename Key, typename Matched, typename Only, typename OnlyAfter>
void MatchLists(std::span<const Record> before, std::span<const Record> after, Key key,
                Matched matched, Only onlyBefore, OnlyAfter onlyAfter) {
  const std::vector<int32_t> a = SortedIndices(before, key);
  const std::vector<int32_t> b = SortedIndices(after, key);
  size_t i = 0, j = 0;
  while (i < a.size() || j < b.size()) {
    // The end tests come first so that neither list is read past its end. Keys 1, 2, 2 before and
    // 2, 3 after give: 1 only before, one 2 matched, the other 2 only before, 3 only after.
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

void DiffDoads(const MapData& before, const MapData& after, MapDiff& diff) {
  // The kind is part of the key, so a doad replaced by another kind on the same spot is listed as
  // one removed and one added. Matched pairs are not compared further.
  auto key = [](const DoadRecord& d) { return std::tuple(d.kind, d.x, d.y); };
  const std::span<const DoadRecord> a = RecordsInUse(before.doads);
  const std::span<const DoadRecord> b = RecordsInUse(after.doads);
  MatchLists(
      a, b, key, [](int32_t, int32_t) {},
      [&](int32_t i) {
        diff.doads.push_back({ListChange::kRemoved, i, a[static_cast<size_t>(i)]});
      },
      [&](int32_t j) {
        diff.doads.push_back({ListChange::kAdded, j, b[static_cast<size_t>(j)]});
      });
  // Matching reports in key order. This sorts by the order of ListChange, removals before
  // additions, and then by list index.
  std::stable_sort(diff.doads.begin(), diff.doads.end(),
                   [](const DoadChange& a, const DoadChange& b) {
                     return std::tuple(a.change, a.index) < std::tuple(b.change, b.index);
                   });
}

void DiffFields(const MapData& before, const MapData& after, MapDiff& diff) {
  // Fields are matched by where they are; among fields on one square, by
  // their amounts.
  auto key = [](const ResourceRecord& f) { return std::tuple(f.x, f.y); };
  auto amounts = [](const ResourceRecord& f) { return std::tuple(f.amount, f.maxAmount); };
  const std::span<const ResourceRecord> a = RecordsInUse(before.resources);
  const std::span<const ResourceRecord> b = RecordsInUse(after.resources);
  std::vector<FieldChange> changes;
  MatchLists(
      a, b, key,
      [&](int32_t i, int32_t j) {
        const ResourceRecord& was = a[static_cast<size_t>(i)];
        const ResourceRecord& is = b[static_cast<size_t>(j)];
        // The pair shares its position, so only the amounts can make it a change. The index is the
        // one in the new list.
        if (amounts(was) != amounts(is)) changes.push_back({ListChange::kChanged, j, was, is});
      },
      [&](int32_t i) {
        // The side that does not exist is left as a default record, so change must be read before
        // using before or after.
        changes.push_back({ListChange::kRemoved, i, a[static_cast<size_t>(i)], {}});
      },
      [&](int32_t j) {
        changes.push_back({ListChange::kAdded, j, {}, b[static_cast<size_t>(j)]});
      });
  std::stable_sort(changes.begin(), changes.end(), [](const FieldChange& a, const FieldChange& b) {
    return std::tuple(a.change, a.index) < std::tuple(b.change, b.index);
  });
  diff.fields = std::move(changes);
}

void DiffStarts(const MapData& before, const MapData& after, MapDiff& diff) {
  for (int player = 1; player <= kPlayerCount; ++player) {
    const PlayerStart& a = before.starts.PlayerStartTable[static_cast<size_t>(player - 1)];
    const PlayerStart& b = after.starts.PlayerStartTable[static_cast<size_t>(player - 1)];
    // Only the position and the starting amount are compared; a difference in any other member is
    // not listed.
    if (std::tuple(a.x, a.y, a.startAmount) != std::tuple(b.x, b.y, b.startAmount)) {
      diff.starts.push_back({player, a, b});
    }
  }
}

void DiffCells(const MapData& before, const MapData& after, MapDiff& diff) {
  // The larger count is used so that cells in use in only one of the maps are compared too.
  const uint32_t cells = std::max(IsoCellsInUse(before), IsoCellsInUse(after));
  const auto& a = before.grids.TerrainGrid;
  const auto& b = after.grids.TerrainGrid;
  for (uint32_t i = 0; i < cells; ++i) {
    if (a[i] == b[i]) continue;
    // The grid is stored row by row, kIsoStride cells to a row: index 2 * kIsoStride + 3 is column
    // 3, row 2.
    diff.cells.push_back(
        {static_cast<int32_t>(i % kIsoStride), static_cast<int32_t>(i / kIsoStride), a[i], b[i]});
  }
}

// The squares a change of cells or doads rewrites: the boxes of the changed
// cells and the footprints of the doads added or removed.
std::vector<uint8_t> SquaresAccountedFor(const MapDiff& diff) {
  std::vector<uint8_t> accounted(kTileSide * kTileStride, 0);
  auto mark = [&accounted](int32_t column, int32_t row) {
    // Boxes and footprints may reach over the edge. Without this check a column of -1 would mark
    // the last entry of the row above, or fall before the grid.
    if (column >= 0 && row >= 0 && column < kTileSide && row < kTileSide) {
      accounted[static_cast<size_t>(row * kTileStride + column)] = 1;
    }
  };
  for (const CellChange& cell : diff.cells) {
    const PixelPoint box = IsoCellToMap(cell.column, cell.row);
    // A cell covers four squares across and two down. The low two bits of i give the column and
    // the rest the row, so i = 6 marks column 2, row 1 of the box.
    for (int32_t i = 0; i < 8; ++i) mark(box.x / 32 + (i & 3), box.y / 32 + (i >> 2));
  }
  for (const DoadChange& change : diff.doads) {
    // A footprint is eight by eight entries, row by row: entry 19 is column 3, row 2. Entries of
    // kFootLeave are not accounted for, so a change there is still listed.
    const DoadFootprint& footprint = *DoadKindTable(change.doad.kind).footprint;
    for (int32_t i = 0; i < 64; ++i) {
      if (footprint[static_cast<size_t>(i)] == kFootLeave) continue;
      mark(change.doad.x / 32 + i % 8, change.doad.y / 32 + i / 8);
    }
  }
  return accounted;
}

void DiffSquares(const MapData& before, const MapData& after, MapDiff& diff) {
  const std::vector<uint8_t> accounted = SquaresAccountedFor(diff);
  // Only the squares inside both maps: outside a map a square is no part of it.
  const auto columns = static_cast<int32_t>(
      std::min<uint32_t>(std::min(before.settings.MapWidth, after.settings.MapWidth), kTileSide));
  // Capped at kTileSide, like the columns, so that sizes taken from the settings can't lead
  // outside the grid.
  const auto rows = static_cast<int32_t>(
      std::min<uint32_t>(std::min(before.settings.MapHeight, after.settings.MapHeight), kTileSide));
  const auto& a = before.grids.TileGrid;
  const auto& b = after.grids.TileGrid;
  for (int32_t r = 0; r < rows; ++r) {
    for (int32_t c = 0; c < columns; ++c) {
      const auto square = static_cast<size_t>(r * kTileStride + c);
      if (a[square] == b[square]) continue;
      // A painted square is listed even where a changed cell or doad lies:
      // its word is its own, not what the change composed.
      const bool painted = before.painted.Has(c, r) || after.painted.Has(c, r);
      // A square explained by a listed cell or doad would only repeat that change, so it is
      // dropped unless either map has it painted.
      if (accounted[square] != 0 && !painted) continue;
      diff.squares.push_back({c, r, a[square], b[square]});
    }
  }
}

}  // namespace

bool MapDiff::Empty() const {
  return !size.Changed() && !isoSize.Changed() && cells.empty() && squares.empty() &&
         doads.empty() && fields.empty() && starts.empty();
}

void DiffMaps(const MapData& before, const MapData& after, MapDiff& diff) {
  const MapState& was = before.settings;
  const MapState& is = after.settings;
  // The passes only append, so results left from an earlier comparison have to go first.
  diff = MapDiff{};
  diff.size = {was.MapWidth, was.MapHeight, is.MapWidth, is.MapHeight};
  diff.isoSize = {was.IsoColumns, was.IsoRows, is.IsoColumns, is.IsoRows};
  DiffCells(before, after, diff);
  DiffDoads(before, after, diff);
  DiffFields(before, after, diff);
  DiffStarts(before, after, diff);
  // Runs after DiffCells and DiffDoads because it reads both of their lists.
  DiffSquares(before, after, diff);
}

}  // namespace tesk
