/*
 * Resizes a map in two steps: a plan that only reads the map, and a change that carries it out.
 * PlanMapResize turns the anchor into a shift in squares and collects what will fall outside,
 * ResizeDropText words that result, and ResizeMap moves cells, objects and painted squares by the
 * plan's shift. Both steps use the same cell list and pixel bounds test, so the counts hold only
 * while the map stays as it was when planned.
 */
#include "region/map_resize.h"

#include <algorithm>
#include <memory>

#include "core/map_data.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "terrain/composition.h"
#include "terrain/painted_squares.h"

namespace tesk {
namespace {

int32_t Sign(int32_t v) {
  return (v > 0) - (v < 0);
}

// The anchor's share of a side's change, even, towards zero when halved.
int32_t AnchorShare(uint32_t from, uint32_t to, uint32_t anchor) {
  // The sides are made signed first, so that shrinking gives a negative change. From 64 to 74
  // squares, anchors 0, 1 and 2 give 0, 5 and 10; from 74 to 64 they give 0, -5 and -10.
  const int32_t change = static_cast<int32_t>(to) - static_cast<int32_t>(from);
  return change * static_cast<int32_t>(std::min<uint32_t>(anchor, 2)) / 2;
}

bool InsideSize(int32_t x, int32_t y, uint32_t width, uint32_t height) {
  return x >= 0 && y >= 0 && x < 32 * static_cast<int32_t>(width) &&
         y < 32 * static_cast<int32_t>(height);
}

// Moves every record of a doad or resource list by (px, py) map pixels and
// keeps, in their order, those that stay inside the new size.
template <typename List>
void ShiftKeptRecords(List& list, int32_t px, int32_t py, const ResizePlan& plan) {
  // Kept records move to the front of the same array. kept never passes i, so no record is
  // overwritten before it is read.
  int32_t kept = -1;
  for (int32_t i = 0; i <= list.LastIndex; ++i) {
    auto record = list.records[static_cast<size_t>(i)];
    record.x += px;
    record.y += py;
    if (InsideSize(record.x, record.y, plan.width, plan.height))
      list.records[static_cast<size_t>(++kept)] = record;
  }
  list.LastIndex = kept;
}

// The cells of the map: those whose boxes overlap its squares.
std::vector<IsoCellRef> MapCells(const MapState& settings) {
  std::vector<IsoCellRef> cells;
  const int32_t columns = static_cast<int32_t>(std::min<uint32_t>(settings.IsoColumns, kIsoStride));
  const int32_t rows =
      static_cast<int32_t>(std::min<uint32_t>(settings.IsoRows, kIsoCapacity / kIsoStride));
  for (int32_t r = 0; r < std::min(rows, static_cast<int32_t>(settings.MapHeight)); ++r) {
    for (int32_t c = 0; c < columns; ++c) {
      if (CellBoxOrigin({c, r}).column < static_cast<int32_t>(settings.MapWidth))
        cells.push_back({c, r});
    }
  }
  return cells;
}

// The move goes through squares because an odd number of rows changes the half-cell offset. Cell
// (3, 4) has its box at (12, 4); a shift of (2, 1) takes it to (14, 5), which is cell (3, 5).
IsoCellRef Shifted(IsoCellRef cell, SquareSpot shift) {
  const SquareSpot box = CellBoxOrigin(cell);
  return CellWithBoxAt({box.column + shift.column, box.row + shift.row});
}

bool InGrid(IsoCellRef cell) {
  return cell.column >= 0 && cell.column < kIsoStride && cell.row >= 0 &&
         cell.row < kIsoCapacity / kIsoStride;
}

}  // namespace

ResizePlan PlanMapResize(const MapData& map, uint32_t width, uint32_t height, ResizeAnchor anchor) {
  ResizePlan plan;
  plan.width = std::min<uint32_t>(width, kTileSide);
  plan.height = std::min<uint32_t>(height, kTileSide);
  int32_t dx = AnchorShare(map.settings.MapWidth, plan.width, anchor.column);
  const int32_t dy = AnchorShare(map.settings.MapHeight, plan.height, anchor.row);
  dx -= (dx % 2);
  // A lattice vector needs dx divisible by 4 when dy is even, and 2 more than that when dy is odd.
  // Shares of 5 and 3 give dx 4 above and 2 here. Shares of 0 and 3 give 2, with the sign of dy,
  // so that the reverse resize gives -2.
  if ((dx - 2 * dy) % 4 != 0) dx = dx != 0 ? dx - 2 * Sign(dx) : 2 * Sign(dy);
  plan.shift = {dx, dy};
  const int32_t px = 32 * dx;
  const int32_t py = 32 * dy;
  for (const IsoCellRef cell : MapCells(map.settings)) {
    const IsoCellRef to = Shifted(cell, plan.shift);
    const int32_t left = CellBoxOrigin(to).column;
    // A box that hangs over the right or bottom edge counts as kept. The grid has no column below
    // 0, so a cell whose box would start at square -2 is dropped although half of it would lie on
    // the map.
    if (!InGrid(to) || left >= static_cast<int32_t>(plan.width) ||
        to.row >= static_cast<int32_t>(plan.height) || left + 3 < 0) {
      plan.cellsDropped += 1;
    }
  }
  for (int32_t i = 0; i <= map.doads.LastIndex; ++i) {
    const DoadRecord& doad = map.doads.records[static_cast<size_t>(i)];
    if (!InsideSize(doad.x + px, doad.y + py, plan.width, plan.height))
      plan.doadKindsDropped.push_back(doad.kind);
  }
  for (int32_t i = 0; i <= map.resources.LastIndex; ++i) {
    const ResourceRecord& field = map.resources.records[static_cast<size_t>(i)];
    if (!InsideSize(field.x + px, field.y + py, plan.width, plan.height)) plan.fieldsDropped += 1;
  }
  for (uint32_t p = 0; p < kPlayerCount; ++p) {
    const PlayerStart& start = map.starts.PlayerStartTable[p];
    if (start.IsSet() && !InsideSize(start.x + px, start.y + py, plan.width, plan.height))
      plan.startsDropped.push_back(p + 1);
  }
  return plan;
}

std::string ResizeDropText(const ResizePlan& plan) {
  std::vector<std::string> parts;
  if (plan.cellsDropped != 0) parts.push_back(std::to_string(plan.cellsDropped) + " iso cells");
  if (!plan.doadKindsDropped.empty()) {
    std::string names;
    // The count covers each dropped doad, while a name already in the list is not repeated. A kind
    // without a name shows its number.
    for (const uint32_t kind : plan.doadKindsDropped) {
      const char* name = DoadKindTable(kind).itemName;
      const std::string shown = name != nullptr ? name : "kind " + std::to_string(kind);
      if (names.find(shown) == std::string::npos) names += (names.empty() ? "" : ", ") + shown;
    }
    parts.push_back(std::to_string(plan.doadKindsDropped.size()) + " doads (" + names + ")");
  }
  if (plan.fieldsDropped != 0)
    parts.push_back(std::to_string(plan.fieldsDropped) + " resource fields");
  for (const uint32_t player : plan.startsDropped)
    parts.push_back("the start of player " + std::to_string(player));
  if (parts.empty()) return "Resizing drops nothing.";
  std::string text = "Resizing drops ";
  for (size_t k = 0; k < parts.size(); ++k) {
    if (k > 0) text += k + 1 == parts.size() ? " and " : ", ";
    text += parts[k];
  }
  return text + ".";
}

void ResizeMap(MapData& map, const ResizePlan& plan) {
  const std::vector<IsoCellRef> cells = MapCells(map.settings);
  // This copy must come before the composition below, which writes its own tiles into the map;
  // cells and paint are both taken from it later.
  const auto old = std::make_unique<MapGrids>(map.grids);
  // What composition gave the old map, to tell its painted squares.
  map.painted = PaintedSquares{};
  ComposeTerrain(map);
  const auto composed = std::make_unique<MapGrids>(map.grids);
  const int32_t oldWidth = static_cast<int32_t>(map.settings.MapWidth);
  const int32_t oldHeight = static_cast<int32_t>(map.settings.MapHeight);
  const int32_t px = 32 * plan.shift.column;
  const int32_t py = 32 * plan.shift.row;

  map.settings.MapWidth = plan.width;
  map.settings.MapHeight = plan.height;
  map.grids.TerrainGrid.fill(MapCell::Make(0, map.settings.MinAltitude, 0, 1));
  map.grids.TileGrid.fill(TileWord{});
  for (const IsoCellRef cell : cells) {
    const IsoCellRef to = Shifted(cell, plan.shift);
    WriteCell(map, old->TerrainGrid[static_cast<size_t>(cell.row * kIsoStride + cell.column)],
              to.column, to.row);
  }
  ShiftKeptRecords(map.doads, px, py, plan);
  ShiftKeptRecords(map.resources, px, py, plan);
  for (PlayerStart& start : map.starts.PlayerStartTable) {
    if (!start.IsSet()) continue;
    start.x += px;
    start.y += py;
    if (!InsideSize(start.x, start.y, plan.width, plan.height)) start.x = start.y = -1;
  }
  ComposeTerrain(map);
  for (int32_t y = 0; y < oldHeight; ++y) {
    for (int32_t x = 0; x < oldWidth; ++x) {
      const size_t at = static_cast<size_t>(y * kTileStride + x);
      // A tile equal to the old composition is left to the new one, which can differ where the
      // surroundings changed. The moved paint goes on after ComposeTerrain so that it lies over
      // the composed tiles.
      if (old->TileGrid[at] != composed->TileGrid[at])
        WriteTile(map, old->TileGrid[at], x + plan.shift.column, y + plan.shift.row);
    }
  }
  map.painted = PaintedByTheRule(map, map.grids.TileGrid);
}

}  // namespace tesk
