/*
 * Converts between iso cells, squares and map pixels, and uses that to copy, test, paste and
 * delete blocks of cells with the squares and objects on them. CopyRegion stores positions
 * relative to the block's origin, and PlaceRegion has FitRegionAt compare the copy's border with
 * the ground before it writes. Pasting and deleting share one order: take ComposedUnderPaintOf
 * while the cells are untouched, write the cells, then pass it to ComposeAfterCellEdit. Alternate
 * rows lie half a cell apart, so cells are found through squares, not by adding column numbers.
 */
#include "region/region.h"

#include <algorithm>
#include <array>
#include <memory>

#include "core/map_data.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "terrain/composition.h"
#include "terrain/painted_squares.h"
#include "terrain/terrain_editing.h"

namespace tesk {
namespace {

// Rounds down for negative a too, where plain division rounds towards zero: -1 by 4 gives -1, not
// 0. b must be positive.
int32_t FloorDiv(int32_t a, int32_t b) {
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}
int32_t CeilDiv(int32_t a, int32_t b) {
  return -FloorDiv(-a, b);
}

// The square at the left of a cell's box.
int32_t BoxLeft(IsoCellRef cell) {
  // Odd rows lie two squares to the right: cell (3, 4) starts at square 12, cell (3, 5) at 14.
  return 4 * cell.column + 2 * (cell.row & 1);
}

int32_t MapSide(uint32_t side) {
  return static_cast<int32_t>(std::min<uint32_t>(side, kTileSide));
}

// A cell the grid holds whose box overlaps the map's squares.
bool IsMapCell(const MapState& settings, IsoCellRef cell) {
  const int32_t columns = static_cast<int32_t>(std::min<uint32_t>(settings.IsoColumns, kIsoStride));
  const int32_t rows =
      static_cast<int32_t>(std::min<uint32_t>(settings.IsoRows, kIsoCapacity / kIsoStride));
  if (cell.column < 0 || cell.column >= columns || cell.row < 0 || cell.row >= rows) return false;
  return BoxLeft(cell) < MapSide(settings.MapWidth) && cell.row < MapSide(settings.MapHeight);
}

// A cell whose box lies wholly inside the map's squares.
bool BoxInsideMap(const MapState& settings, IsoCellRef cell) {
  // A box is 4 squares wide and 2 high. On a map 64 wide, column 15 ends at square 63 in even rows
  // and fits, but at 65 in odd rows and does not.
  return IsMapCell(settings, cell) && cell.column >= 0 &&
         BoxLeft(cell) + 3 < MapSide(settings.MapWidth) &&
         cell.row + 1 < MapSide(settings.MapHeight);
}

bool InBlock(const CellBlock& block, IsoCellRef cell) {
  const int32_t j = cell.row - block.topLeft.row;
  if (j < 0 || j >= block.rows) return false;
  // Taking off the block's left edge and the row's half-cell offset leaves the distance from the
  // row's first cell, which gives i when it is a multiple of 4.
  const int32_t offset = BoxLeft(cell) - BlockOrigin(block).column - 2 * ((j + block.stagger) & 1);
  if (offset % 4 != 0) return false;
  const int32_t i = offset / 4;
  return i >= 0 && i < block.columns;
}

constexpr std::array<Neighbour, 8> kAllNeighbours = {
    Neighbour::kUpperLeft, Neighbour::kUpperRight, Neighbour::kLowerLeft, Neighbour::kLowerRight,
    Neighbour::kLeft,      Neighbour::kRight,      Neighbour::kTop,       Neighbour::kBottom};

// Calls visit with each cell of the map next to the block's cell (i, j)
// (by an edge or a corner) that is not in the block.
template <typename Visit>
void ForEachGroundAround(const MapState& settings, const CellBlock& block, int32_t i, int32_t j,
                         Visit visit) {
  // A block cell at the map's edge may get no visit, and one ground cell may be visited from
  // several block cells.
  const IsoCellRef cell = BlockCell(block, i, j);
  for (const Neighbour which : kAllNeighbours) {
    const IsoCellRef next = NeighbourOf(cell, which);
    if (IsMapCell(settings, next) && !InBlock(block, next)) visit(next);
  }
}

bool OnRing(const CellBlock& block, int32_t i, int32_t j) {
  // Two rows count at top and bottom but one column at the sides: boxes are two squares high and
  // rows one apart, so a cell in the second row still touches the cell two rows up.
  return i == 0 || j <= 1 || i == block.columns - 1 || j >= block.rows - 2;
}

template <typename Record, size_t N>
void RemoveRecords(std::array<Record, N>& records, int32_t& lastIndex, const CellBlock& block) {
  int32_t kept = -1;
  for (int32_t i = 0; i <= lastIndex; ++i) {
    const Record& record = records[static_cast<size_t>(i)];
    if (PixelOnBlock(block, record.x, record.y)) continue;
    records[static_cast<size_t>(++kept)] = record;
  }
  lastIndex = kept;
}

}  // namespace

// With stagger 1 the first row is the one set in, so the block's left edge lies two squares left
// of its first cell. Top left cell (3, 5) starts at square 14, and the origin is then at 12.
SquareSpot BlockOrigin(const CellBlock& block) {
  return {BoxLeft(block.topLeft) - 2 * (block.stagger & 1), block.topLeft.row};
}

SquareSpot CellBoxOrigin(IsoCellRef cell) {
  return {BoxLeft(cell), cell.row};
}

IsoCellRef CellWithBoxAt(SquareSpot square) {
  return {FloorDiv(square.column - 2 * (square.row & 1), 4), square.row};
}

// The grid column for a given i varies with the row. For top left (3, 5) and stagger 0 the origin
// is (14, 5), and i = 0 gives cells (3, 5), (4, 6) and (3, 7) for j = 0, 1 and 2.
IsoCellRef BlockCell(const CellBlock& block, int32_t i, int32_t j) {
  const SquareSpot origin = BlockOrigin(block);
  return CellWithBoxAt({origin.column + 4 * i + 2 * ((j + block.stagger) & 1), origin.row + j});
}

// Undoes BlockOrigin when IsBlockOrigin holds for the square and stagger. Other columns are
// rounded down to a cell, and the block's origin then differs from the one given.
CellBlock BlockAt(SquareSpot origin, int32_t columns, int32_t rows, int32_t stagger) {
  return {CellWithBoxAt({origin.column + 2 * (stagger & 1), origin.row}), columns, rows,
          stagger & 1};
}

bool IsBlockOrigin(SquareSpot square, int32_t stagger) {
  return (square.column + 2 * (stagger & 1) - 2 * (square.row & 1)) % 4 == 0;
}

// Only the column moves. For row 5 and stagger 0, shift is -2 and valid columns include 14 and 18.
// Column 15 gives k = 3 and so 14; column 16, halfway, gives k = 4 and goes right to 18.
SquareSpot NearestBlockOrigin(SquareSpot square, int32_t stagger) {
  const int32_t shift = 2 * (stagger & 1) - 2 * (square.row & 1);
  // The columns of valid origins are 4 k - shift; round to the nearest.
  const int32_t k = FloorDiv(square.column + shift + 2, 4);
  return {4 * k - shift, square.row};
}

int32_t BlockSquareWidth(const CellBlock& block) {
  // The extra two squares are the half-cell offset between rows, counted for a single row too. 3
  // columns and 4 rows cover 14 by 5 squares.
  return 4 * block.columns + 2;
}
int32_t BlockSquareHeight(const CellBlock& block) {
  return block.rows + 1;
}

CellBlock BlockInPixelRect(const MapData& map, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  // Centres of the cells whose boxes lie inside the map.
  x0 = std::max(x0, 64);
  y0 = std::max(y0, 32);
  // A cell's centre lies 64 pixels right of and 32 below its box's corner. The ends are exclusive,
  // so -63 and -31 still admit centres exactly 64 and 32 pixels from the far edges.
  x1 = std::min(x1, 32 * MapSide(map.settings.MapWidth) - 63);
  y1 = std::min(y1, 32 * MapSide(map.settings.MapHeight) - 31);
  if (x1 <= x0 || y1 <= y0) return {};
  const int32_t top = CeilDiv(y0 - 32, 32);
  const int32_t bottom = FloorDiv(y1 - 1 - 32, 32);
  const int32_t rows = std::min(bottom - top + 1, static_cast<int32_t>(map.settings.IsoRows) - top);
  if (rows <= 0) return {};
  const int32_t shift = 64 * (top & 1);
  const int32_t first = CeilDiv(x0 - 64 - shift, 128);
  // With a second row, its cells lie half a cell right of the first row's.
  const int32_t reach = rows >= 2 ? 128 : 64;
  // The last column must fit in the second row as well. On a map 64 squares wide, x1 is at most
  // 1985, and from row 0 that gives (1984 - 128) / 128, rounded down to 14; a single row would get
  // as far as column 15.
  const int32_t last = FloorDiv(x1 - 1 - reach - shift, 128);
  const CellBlock block{{first, top}, last - first + 1, rows, 0};
  return block.Empty() ? CellBlock{} : block;
}

CellBlock WholeMapBlock(const MapData& map) {
  return BlockInPixelRect(map, 0, 0, 32 * MapSide(map.settings.MapWidth),
                          32 * MapSide(map.settings.MapHeight));
}

bool PixelOnBlock(const CellBlock& block, int32_t x, int32_t y) {
  const SquareSpot origin = BlockOrigin(block);
  const int32_t left = 32 * origin.column;
  const int32_t top = 32 * origin.row;
  // Tests the block's whole rectangle, with the left and top edges included and the right and
  // bottom excluded, so pixels in its notched corners count too.
  return x >= left && x < left + 32 * BlockSquareWidth(block) && y >= top &&
         y < top + 32 * BlockSquareHeight(block);
}

bool IsInnerSquare(const Region& region, int32_t x, int32_t y) {
  // Leaves out two columns at each side and one row at top and bottom, which boxes outside the
  // block can cover too. For 3 columns and 4 rows, x runs from 2 to 11 and y from 1 to 3.
  return x >= 2 && x < 4 * region.columns && y >= 1 && y < region.rows;
}

CellBlock RegionBlockAt(const Region& region, SquareSpot origin) {
  return BlockAt(origin, region.columns, region.rows, region.stagger);
}

Region CopyRegion(const MapData& map, const CellBlock& block) {
  Region region;
  if (block.Empty()) return region;
  region.columns = block.columns;
  region.rows = block.rows;
  region.stagger = block.stagger;
  region.cells.reserve(static_cast<size_t>(block.columns * block.rows));
  for (int32_t j = 0; j < block.rows; ++j) {
    for (int32_t i = 0; i < block.columns; ++i) {
      const IsoCellRef cell = BlockCell(block, i, j);
      region.cells.push_back(ReadCell(map, cell.column, cell.row));
    }
  }
  const SquareSpot origin = BlockOrigin(block);
  const PaintedSquares painted = PaintedByTheRule(map, map.grids.TileGrid);
  for (int32_t y = 0; y < region.SquareHeight(); ++y) {
    for (int32_t x = 0; x < region.SquareWidth(); ++x) {
      const int32_t column = origin.column + x;
      const int32_t row = origin.row + y;
      const TileWord word = ReadTile(map, column, row);
      region.squares.push_back(word);
      region.painted.push_back(painted.Has(column, row) ? 1 : 0);
    }
  }
  const int32_t px = 32 * origin.column;
  const int32_t py = 32 * origin.row;
  for (int32_t i = 0; i <= map.doads.LastIndex; ++i) {
    const DoadRecord& doad = map.doads.records[static_cast<size_t>(i)];
    if (PixelOnBlock(block, doad.x, doad.y))
      region.doads.push_back({doad.kind, doad.x - px, doad.y - py, false});
  }
  for (int32_t i = 0; i <= map.resources.LastIndex; ++i) {
    const ResourceRecord& field = map.resources.records[static_cast<size_t>(i)];
    if (PixelOnBlock(block, field.x, field.y))
      region.fields.push_back({field.x - px, field.y - py, field.amount, field.maxAmount});
  }
  for (uint32_t p = 0; p < kPlayerCount; ++p) {
    const PlayerStart& start = map.starts.PlayerStartTable[p];
    if (start.IsSet() && PixelOnBlock(block, start.x, start.y))
      region.starts.push_back({p + 1, start.x - px, start.y - py, start.startAmount});
  }
  return region;
}

const char* PasteFitReason(PasteFit fit) {
  switch (fit) {
    case PasteFit::kFits:
      return "";
    case PasteFit::kOutsideMap:
      return "Refused: outside the map";
    case PasteFit::kEdgeNotFlat:
      return "Refused: copy's edge not flat";
    case PasteFit::kGroundDiffers:
      return "Refused: lands on other ground";
  }
  return "";
}

// Goes on after a failure so that cellFits marks each bad cell; the reason returned then puts
// outside before edge before ground. An empty region leaves cellFits as it was.
PasteFit FitRegionAt(const MapData& map, const Region& region, SquareSpot origin,
                     std::vector<uint8_t>* cellFits) {
  if (region.Empty()) return PasteFit::kOutsideMap;
  const CellBlock block = RegionBlockAt(region, origin);
  if (cellFits != nullptr) cellFits->assign(region.cells.size(), 1);
  bool outside = false, edge = false, ground = false;
  for (int32_t j = 0; j < block.rows; ++j) {
    for (int32_t i = 0; i < block.columns; ++i) {
      const IsoCellRef cell = BlockCell(block, i, j);
      bool fits = true;
      if (!BoxInsideMap(map.settings, cell)) {
        outside = true;
        fits = false;
      } else if (OnRing(block, i, j)) {
        bool meetsGround = false;
        ForEachGroundAround(map.settings, block, i, j, [&](IsoCellRef) { meetsGround = true; });
        const MapCell copied = region.Cell(i, j);
        const MapCell under = ReadCell(map, cell.column, cell.row);
        // Ring cells with no map cell next to them outside the block are exempt, so a copy placed
        // against the map's edge need not be flat there.
        if (meetsGround && copied.Corners() != 0) {
          edge = true;
          fits = false;
        } else if (meetsGround && (under.Corners() != 0 || under.Altitude() != copied.Altitude() ||
                                   under.LowerTileset() != copied.LowerTileset())) {
          ground = true;
          fits = false;
        }
      }
      if (!fits && cellFits != nullptr) (*cellFits)[static_cast<size_t>(j * block.columns + i)] = 0;
    }
  }
  if (outside) return PasteFit::kOutsideMap;
  if (edge) return PasteFit::kEdgeNotFlat;
  if (ground) return PasteFit::kGroundDiffers;
  return PasteFit::kFits;
}

std::string PlacementReportText(const PlacementReport& report) {
  std::string text;
  const auto add = [&text](const std::string& part) { text += (text.empty() ? "" : "; ") + part; };
  if (!report.doadKindsLeftOut.empty()) {
    std::string names;
    for (const uint32_t kind : report.doadKindsLeftOut) {
      const char* name = DoadKindTable(kind).itemName;
      const std::string shown = name != nullptr ? name : "kind " + std::to_string(kind);
      if (names.find(shown) == std::string::npos) names += (names.empty() ? "" : ", ") + shown;
    }
    add(std::to_string(report.doadKindsLeftOut.size()) + " doads (" + names +
        ") left out: the doad list is full");
  }
  if (report.upsideDownRamps != 0)
    add(std::to_string(report.upsideDownRamps) + " ramps left out: no ramp faces north");
  if (report.fieldsLeftOut != 0)
    add(std::to_string(report.fieldsLeftOut) +
        " resource fields left out: the resource list is full");
  for (const uint32_t player : report.startsLeftOut)
    add("the start of player " + std::to_string(player) + " left out: its site fails");
  return text;
}

// A refusal leaves the map and report unchanged. origin must pass IsBlockOrigin: cells go through
// BlockAt, which rounds, while squares and objects use origin as given, and the two would drift
// apart.
PasteFit PlaceRegion(MapData& map, const Region& region, SquareSpot origin,
                     PlacementReport& report) {
  const PasteFit fit = FitRegionAt(map, region, origin, nullptr);
  if (fit != PasteFit::kFits) return fit;
  const CellBlock block = RegionBlockAt(region, origin);
  const ComposedUnderPaint before = ComposedUnderPaintOf(map);
  for (int32_t j = 0; j < block.rows; ++j) {
    for (int32_t i = 0; i < block.columns; ++i) {
      const IsoCellRef cell = BlockCell(block, i, j);
      const MapCell word = region.Cell(i, j);
      WidenAltitudeRange(map, word.Altitude());
      WriteCell(map, word, cell.column, cell.row);
    }
  }
  // The paste writes its inner squares: what it painted stays painted,
  // the others take what composition gives.
  for (int32_t y = 0; y < region.SquareHeight(); ++y) {
    for (int32_t x = 0; x < region.SquareWidth(); ++x) {
      if (IsInnerSquare(region, x, y)) map.painted.Set(origin.column + x, origin.row + y, false);
    }
  }
  ComposeAfterCellEdit(map, before);
  for (int32_t y = 0; y < region.SquareHeight(); ++y) {
    for (int32_t x = 0; x < region.SquareWidth(); ++x) {
      if (!IsInnerSquare(region, x, y)) continue;
      // Paint goes on after ComposeAfterCellEdit, over the composed tiles. Squares not painted in
      // the copy keep what composition gave them here.
      if (region.painted[static_cast<size_t>(y * region.SquareWidth() + x)] == 0) continue;
      PaintSquareAt(
          map, {static_cast<uint32_t>(origin.column + x), static_cast<uint32_t>(origin.row + y)},
          region.Square(x, y));
    }
  }
  const int32_t px = 32 * origin.column;
  const int32_t py = 32 * origin.row;
  for (const RegionDoad& doad : region.doads) {
    if (doad.upsideDown) {
      report.upsideDownRamps += 1;
    } else if (map.doads.LastIndex + 1 >= kDoadCapacity) {
      report.doadKindsLeftOut.push_back(doad.kind);
    } else {
      PlaceDoad(map, doad.kind, px + doad.x, py + doad.y);
    }
  }
  for (const RegionField& field : region.fields) {
    if (map.resources.LastIndex + 1 >= kResourceCapacity) {
      report.fieldsLeftOut += 1;
    } else {
      PlaceResource(map, px + field.x, py + field.y, field.amount, field.maxAmount);
    }
  }
  for (const RegionStart& start : region.starts) {
    // Starts are placed by square, so dividing by 32 drops the remainder of the pixel position.
    // Player numbers count from 1, table entries from 0.
    if (PlaceStartPositionFor(map, start.player, (px + start.x) / 32, (py + start.y) / 32)) {
      map.starts.PlayerStartTable[start.player - 1].startAmount = start.startAmount;
    } else {
      report.startsLeftOut.push_back(start.player);
    }
  }
  return PasteFit::kFits;
}

// Objects go first and stay removed even when the terrain is then left alone, so false does not
// mean that nothing changed. An empty block also returns false, with nothing touched.
bool DeleteBlock(MapData& map, const CellBlock& block) {
  if (block.Empty()) return false;
  RemoveRecords(map.doads.records, map.doads.LastIndex, block);
  RemoveRecords(map.resources.records, map.resources.LastIndex, block);
  for (PlayerStart& start : map.starts.PlayerStartTable) {
    if (start.IsSet() && PixelOnBlock(block, start.x, start.y)) start.x = start.y = -1;
  }
  bool found = false, oneLevel = true;
  MapCell ground = MapCell::Make(0, map.settings.MinAltitude, 0, 1);
  for (int32_t j = 0; j < block.rows; ++j) {
    for (int32_t i = 0; i < block.columns; ++i) {
      if (!OnRing(block, i, j)) continue;
      ForEachGroundAround(map.settings, block, i, j, [&](IsoCellRef next) {
        const MapCell word = ReadCell(map, next.column, next.row);
        // The first ground cell found sets the altitude and tilesets, but is itself still tested
        // for being flat. With no ground around, oneLevel stays true and the block is filled with
        // the default at MinAltitude.
        if (!found)
          ground = MapCell::Make(0, word.Altitude(), word.LowerTileset(), word.UpperTileset());
        const bool same = word.Corners() == 0 && word.Altitude() == ground.Altitude() &&
                          word.LowerTileset() == ground.LowerTileset();
        oneLevel = oneLevel && same;
        found = true;
      });
    }
  }
  if (!oneLevel) return false;
  WidenAltitudeRange(map, ground.Altitude());
  const ComposedUnderPaint before = ComposedUnderPaintOf(map);
  for (int32_t j = 0; j < block.rows; ++j) {
    for (int32_t i = 0; i < block.columns; ++i) {
      const IsoCellRef cell = BlockCell(block, i, j);
      WriteCell(map, ground, cell.column, cell.row);
    }
  }
  ComposeAfterCellEdit(map, before);
  return true;
}

}  // namespace tesk
