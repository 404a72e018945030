// The iso cells of a merge: each side's changed cells in 8-connected
// components, the components of both sides joined into groups where their
// one-cell rings overlap, each group taken whole from one side.
#include <algorithm>
#include <array>
#include <numeric>
#include <string>

#include "analysis/map_merge_parts.h"
#include "terrain/geometry.h"

namespace tesk {
namespace {

constexpr std::array kNeighbours = {
    Neighbour::kUpperLeft, Neighbour::kUpperRight, Neighbour::kLowerLeft, Neighbour::kLowerRight,
    Neighbour::kLeft,      Neighbour::kRight,      Neighbour::kTop,       Neighbour::kBottom};

// The cells in use (IsoColumns x IsoRows), by their index in the grid.
class CellArea {
 public:
  explicit CellArea(const MapData& map)
      : columns_(static_cast<int32_t>(std::min<uint32_t>(map.settings.IsoColumns, kIsoStride))),
        rows_(static_cast<int32_t>(std::min<uint32_t>(
            map.settings.IsoRows, static_cast<uint32_t>(kIsoCapacity / kIsoStride)))) {}

  // The grid indices up to the last cell in use.
  int32_t End() const { return columns_ * rows_ == 0 ? 0 : (rows_ - 1) * kIsoStride + columns_; }
  bool Inside(IsoCellRef cell) const {
    return cell.column >= 0 && cell.row >= 0 && cell.column < columns_ && cell.row < rows_;
  }
  bool Inside(int32_t index) const { return Inside({index % kIsoStride, index / kIsoStride}); }
  // Calls visit(index) for the cell and each of its neighbours in use.
  template <typename Visit>
  void ForCellAndNeighbours(int32_t index, Visit visit) const {
    const IsoCellRef cell{index % kIsoStride, index / kIsoStride};
    visit(index);
    for (const Neighbour which : kNeighbours) {
      const IsoCellRef next = NeighbourOf(cell, which);
      if (Inside(next)) visit(next.row * kIsoStride + next.column);
    }
  }

 private:
  int32_t columns_;
  int32_t rows_;
};

MapCell CellOf(const MapData& map, int32_t index) {
  return map.grids.TerrainGrid[static_cast<size_t>(index)];
}

// The 8-connected components of the cells a side changed: each changed
// cell's component number, counted from first, and -1 for the other cells.
// Returns the next free number.
int32_t LabelComponents(const CellArea& area, const MapData& base, const MapData& side,
                        int32_t first, std::vector<int32_t>& label) {
  label.assign(static_cast<size_t>(area.End()), -1);
  auto unlabelledChange = [&](int32_t i) {
    return label[static_cast<size_t>(i)] == -1 && CellOf(base, i) != CellOf(side, i);
  };
  int32_t next = first;
  std::vector<int32_t> pending;
  for (int32_t start = 0; start < area.End(); ++start) {
    if (!area.Inside(start) || !unlabelledChange(start)) continue;
    label[static_cast<size_t>(start)] = next;
    pending.assign(1, start);
    while (!pending.empty()) {
      const int32_t cell = pending.back();
      pending.pop_back();
      area.ForCellAndNeighbours(cell, [&](int32_t n) {
        if (!unlabelledChange(n)) return;
        label[static_cast<size_t>(n)] = next;
        pending.push_back(n);
      });
    }
    ++next;
  }
  return next;
}

// Components joined into groups (union by root).
class ComponentGroups {
 public:
  explicit ComponentGroups(int32_t count) : parent_(static_cast<size_t>(count)) {
    std::iota(parent_.begin(), parent_.end(), 0);
  }
  int32_t Root(int32_t i) {
    while (Up(i) != i) {
      Up(i) = Up(Up(i));  // halves the path
      i = Up(i);
    }
    return i;
  }
  void Join(int32_t a, int32_t b) { Up(Root(a)) = Root(b); }

 private:
  int32_t& Up(int32_t i) { return parent_[static_cast<size_t>(i)]; }

  std::vector<int32_t> parent_;
};

// Joins every component of ours with every component of theirs whose ring
// (the component and the cells next to it) shares a cell with its own. Only
// the cells next to a cell ours changed can be such a shared cell (the
// neighbours of a cell are those it is a neighbour of).
void JoinOverlappingComponents(const CellArea& area, const std::vector<int32_t>& ours,
                               const std::vector<int32_t>& theirs, ComponentGroups& groups) {
  auto joinAround = [&](int32_t i) {
    int32_t ourComponent = -1, theirComponent = -1;
    area.ForCellAndNeighbours(i, [&](int32_t n) {
      if (ours[static_cast<size_t>(n)] != -1) ourComponent = ours[static_cast<size_t>(n)];
      if (theirs[static_cast<size_t>(n)] != -1) theirComponent = theirs[static_cast<size_t>(n)];
    });
    if (ourComponent == -1 || theirComponent == -1) return;
    // Every component around the cell joins the group of these two.
    area.ForCellAndNeighbours(i, [&](int32_t n) {
      for (const int32_t component :
           {ours[static_cast<size_t>(n)], theirs[static_cast<size_t>(n)]}) {
        if (component != -1) groups.Join(component, ourComponent);
      }
    });
    groups.Join(theirComponent, ourComponent);
  };
  std::vector<uint8_t> seen(static_cast<size_t>(area.End()), 0);
  for (int32_t changed = 0; changed < area.End(); ++changed) {
    if (ours[static_cast<size_t>(changed)] == -1) continue;
    area.ForCellAndNeighbours(changed, [&](int32_t i) {
      if (seen[static_cast<size_t>(i)] != 0) return;
      seen[static_cast<size_t>(i)] = 1;
      joinAround(i);
    });
  }
}

struct CellGroup {
  std::vector<int32_t> cells;  // changed by either side, in grid order
  bool ours = false;           // a side changed some of them
  bool theirs = false;
  int32_t differing = 0;  // cells where the two sides' words differ
};

std::string CellText(int32_t index) {
  return "cell (" + std::to_string(index % kIsoStride) + ", " + std::to_string(index / kIsoStride) +
         ")";
}

}  // namespace

void MergeCells(const MergeInputs& in, MapData& merged, std::vector<MergeConflict>& conflicts) {
  const CellArea area(in.base);
  std::vector<int32_t> ours, theirs;
  const int32_t ourCount = LabelComponents(area, in.base, in.ours, 0, ours);
  const int32_t count = LabelComponents(area, in.base, in.theirs, ourCount, theirs);
  ComponentGroups joined(count);
  JoinOverlappingComponents(area, ours, theirs, joined);

  // The groups in the order of their first cell.
  std::vector<int32_t> groupOfRoot(static_cast<size_t>(count), -1);
  std::vector<CellGroup> groups;
  for (int32_t i = 0; i < area.End(); ++i) {
    const int32_t o = ours[static_cast<size_t>(i)];
    const int32_t t = theirs[static_cast<size_t>(i)];
    if (o == -1 && t == -1) continue;
    const int32_t root = joined.Root(o != -1 ? o : t);
    int32_t& number = groupOfRoot[static_cast<size_t>(root)];
    if (number == -1) {
      number = static_cast<int32_t>(groups.size());
      groups.emplace_back();
    }
    CellGroup& group = groups[static_cast<size_t>(number)];
    group.cells.push_back(i);
    group.ours = group.ours || o != -1;
    group.theirs = group.theirs || t != -1;
    if (CellOf(in.ours, i) != CellOf(in.theirs, i)) ++group.differing;
  }

  for (const CellGroup& group : groups) {
    const MapData* from = group.theirs && !group.ours ? &in.theirs : &in.ours;
    if (group.ours && group.theirs && group.differing > 0) {
      MergeConflict conflict{ConflictKind::kCells, {}, {}, {}};
      conflict.message = "both sides changed the iso cells around " + CellText(group.cells[0]) +
                         ", and " + std::to_string(group.differing) + " of the " +
                         std::to_string(group.cells.size()) + " cells changed differ";
      for (const int32_t i : group.cells) {
        if (CellOf(in.ours, i) == CellOf(in.theirs, i)) continue;
        conflict.places.push_back({ConflictPlace::What::kCell, i % kIsoStride, i / kIsoStride, 0});
      }
      conflicts.push_back(std::move(conflict));
      if (!in.take) continue;
      from = &in.Taken();
    }
    for (const int32_t i : group.cells) {
      merged.grids.TerrainGrid[static_cast<size_t>(i)] = CellOf(*from, i);
    }
  }
}

}  // namespace tesk
