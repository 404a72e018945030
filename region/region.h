#pragma once
// Regions of a map: a block of iso cells in the shape of a whole map (rows
// of equal length, the first row's cells leftmost), the square tiles under
// it and the objects on it. A region copied from one place is placed at
// another by a vector of the iso lattice, so that every cell keeps its
// shape, and is a map of its own: cell (i, j) of the block is cell (i, j) of
// a map of 4 columns + 2 by rows + 1 square tiles.
//
// Placing a region writes its cells, recomposes the terrain (which rewrites
// painted squares everywhere, as every hill edit does), writes its painted
// inner squares (those that two of its cells cover, so that no ground
// around it had a part in them) and places its objects. It fits where every copied
// cell that will touch a cell of the map outside the landing area is flat
// and lands on a flat cell of the same altitude and lower tile set: the
// corners along the seam then keep their height, so the pasted ground meets
// the ground around it as hill edits leave it.

#include <cstdint>
#include <string>
#include <vector>

#include "core/map_data.h"
#include "core/words.h"
#include "terrain/geometry.h"

namespace tesk {

// A block of cells: `columns` cells in each of `rows` rows, row j's cell i
// with its box at 4 i + 2 ((j + stagger) & 1) squares right of the block's
// origin and j rows down. Stagger 0 is a map's shape (the first row
// leftmost); a copy flipped left to right has stagger 1.
struct CellBlock {
  IsoCellRef topLeft{0, 0};  // the cell of row 0 that is leftmost in it
  int32_t columns = 0;
  int32_t rows = 0;
  int32_t stagger = 0;

  bool Empty() const { return columns <= 0 || rows <= 0; }
  friend constexpr bool operator==(const CellBlock&, const CellBlock&) = default;
};

// A square tile by column and row, which may lie outside the map.
struct SquareSpot {
  int32_t column = 0;
  int32_t row = 0;
  friend constexpr bool operator==(SquareSpot, SquareSpot) = default;
};

// The square at the top-left corner of a cell's box, and the cell whose box
// has its top-left corner at a square (a point of the iso lattice).
SquareSpot CellBoxOrigin(IsoCellRef cell);
IsoCellRef CellWithBoxAt(SquareSpot square);

// The square at the top-left corner of the block's top-left cell's box: the
// block's origin, a point of the iso lattice.
SquareSpot BlockOrigin(const CellBlock& block);
// The block's cell (i, j), i the column within its row and j the row.
IsoCellRef BlockCell(const CellBlock& block, int32_t i, int32_t j);
// The block of that shape whose origin is the square; the square must be a
// valid origin for the stagger (IsBlockOrigin).
CellBlock BlockAt(SquareSpot origin, int32_t columns, int32_t rows, int32_t stagger);
// Whether a block of the stagger can have its origin at the square: its
// first cell's box then starts on a cell's box.
bool IsBlockOrigin(SquareSpot square, int32_t stagger);
// The valid origin nearest to a square (the row kept, the column moved by
// at most two).
SquareSpot NearestBlockOrigin(SquareSpot square, int32_t stagger);

// Square tiles the block's boxes span: 4 columns + 2 wide, rows + 1 high.
int32_t BlockSquareWidth(const CellBlock& block);
int32_t BlockSquareHeight(const CellBlock& block);

// The cells whose centres lie in the map-pixel rectangle [x0, x1) x [y0, y1),
// trimmed to a block: the rows whose centres lie inside, each as long as the
// shortest of them. Empty when no whole block fits the map.
CellBlock BlockInPixelRect(const MapData& map, int32_t x0, int32_t y0, int32_t x1, int32_t y1);
// Every cell of the map whose box lies inside the map's squares.
CellBlock WholeMapBlock(const MapData& map);

// Whether a map pixel lies on the block: inside the squares its boxes span.
// The objects of a region are those whose positions lie on it.
bool PixelOnBlock(const CellBlock& block, int32_t x, int32_t y);

// A doad of a region; `upsideDown` marks a ramp flipped top to bottom, which
// no kind shows (it is left out when placed, and a second flip brings it
// back).
struct RegionDoad {
  uint32_t kind = 0;
  int32_t x = 0;  // map pixels from the region's origin
  int32_t y = 0;
  bool upsideDown = false;
  friend bool operator==(const RegionDoad&, const RegionDoad&) = default;
};
struct RegionField {
  int32_t x = 0;
  int32_t y = 0;
  uint32_t amount = 0;
  uint32_t maxAmount = 0;
  friend bool operator==(const RegionField&, const RegionField&) = default;
};
struct RegionStart {
  uint32_t player = 0;  // 1 to 8
  int32_t x = 0;
  int32_t y = 0;
  uint32_t startAmount = 0;
  friend bool operator==(const RegionStart&, const RegionStart&) = default;
};

// A copy of a block: its cells row by row, the squares its boxes span row by
// row, and its objects, all relative to the block's origin.
struct Region {
  int32_t columns = 0;
  int32_t rows = 0;
  int32_t stagger = 0;
  std::vector<MapCell> cells;     // rows x columns
  std::vector<TileWord> squares;  // SquareHeight() x SquareWidth()
  // Per square: 1 where the word is not what composition gives (a painted
  // square), found when the region was copied.
  std::vector<uint8_t> painted;
  std::vector<RegionDoad> doads;
  std::vector<RegionField> fields;
  std::vector<RegionStart> starts;

  bool Empty() const { return columns <= 0 || rows <= 0; }
  int32_t SquareWidth() const { return 4 * columns + 2; }
  int32_t SquareHeight() const { return rows + 1; }
  MapCell Cell(int32_t i, int32_t j) const { return cells[static_cast<size_t>(j * columns + i)]; }
  TileWord Square(int32_t x, int32_t y) const {
    return squares[static_cast<size_t>(y * SquareWidth() + x)];
  }
  friend bool operator==(const Region&, const Region&) = default;
};

// The squares of a region that two of its cells cover: columns 2 to
// 4 columns - 1, rows 1 to rows - 1 (relative to the origin).
bool IsInnerSquare(const Region& region, int32_t x, int32_t y);
// The block a region fills with its origin at the square.
CellBlock RegionBlockAt(const Region& region, SquareSpot origin);

Region CopyRegion(const MapData& map, const CellBlock& block);

// Why a region does not fit at an origin; kFits when it does.
enum class PasteFit { kFits, kOutsideMap, kEdgeNotFlat, kGroundDiffers };
const char* PasteFitReason(PasteFit fit);

// The fit of the region with its origin at the square, and, when cellFits is
// given, for each of the region's cells (rows x columns) whether it keeps to
// the rule (the cells outside the map do not).
PasteFit FitRegionAt(const MapData& map, const Region& region, SquareSpot origin,
                     std::vector<uint8_t>* cellFits);

// What a placement left out: objects over the list limits, starts whose site
// fails, ramps flipped upside down. Empty when everything was placed.
struct PlacementReport {
  std::vector<uint32_t> doadKindsLeftOut;
  uint32_t upsideDownRamps = 0;
  uint32_t fieldsLeftOut = 0;
  std::vector<uint32_t> startsLeftOut;  // players
  bool Complete() const {
    return doadKindsLeftOut.empty() && upsideDownRamps == 0 && fieldsLeftOut == 0 &&
           startsLeftOut.empty();
  }
};
// "2 doads (Tree 1), 1 resource field left out: the lists are full" and the
// like; empty for a complete placement.
std::string PlacementReportText(const PlacementReport& report);

// Places the region at the origin when it fits there (the map is unchanged
// otherwise): cells, composition, inner squares, then doads, fields and
// starts.
PasteFit PlaceRegion(MapData& map, const Region& region, SquareSpot origin,
                     PlacementReport& report);

// The block's doads, fields and starts removed; its cells flattened to the
// ground around it when that ground is one level (flat cells of one altitude
// and lower tile set; with no ground around, flat at MinAltitude as a new
// map's ground is), and then the terrain recomposed. False when the ground around
// is not one level: the terrain is left and only the objects go.
bool DeleteBlock(MapData& map, const CellBlock& block);

}  // namespace tesk
