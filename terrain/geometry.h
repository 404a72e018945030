#pragma once
// Coordinate spaces of the map: view pixels, map pixels, square tiles of
// 32 x 32 pixels and iso cells, 128 x 64 diamonds in staggered rows (odd
// rows shifted right by 64 pixels).

#include <cstdint>

#include "core/editor_state.h"

namespace tesk {

struct IsoCellRef {
  int32_t column;
  int32_t row;
  friend constexpr bool operator==(IsoCellRef, IsoCellRef) = default;
};

struct PixelPoint {
  int32_t x;
  int32_t y;
  friend constexpr bool operator==(PixelPoint, PixelPoint) = default;
};

struct SquareTile {
  uint32_t column;
  uint32_t row;
  friend constexpr bool operator==(SquareTile, SquareTile) = default;
};

// The iso cell under a view point; column or row may be -1 at the map's
// top and left edges, never less. Not compared with the map's size.
IsoCellRef PickIsoCell(uint32_t vx, uint32_t vy, ViewOriginPoint origin);

// Map-pixel top-left corner of the cell's 128 x 64 box.
PixelPoint IsoCellToMap(int32_t column, int32_t row);

// View-pixel top-left corner of the cell's box (wrapping arithmetic; row -1
// counts as odd).
PixelPoint IsoCellToView(int32_t column, int32_t row, ViewOriginPoint origin);

SquareTile ViewToSquareTile(uint32_t vx, uint32_t vy, ViewOriginPoint origin);

// The eight cells around an iso cell, by the edge or corner they share.
enum class Neighbour {
  kUpperLeft,
  kUpperRight,
  kLowerLeft,
  kLowerRight,
  kLeft,
  kRight,
  kTop,
  kBottom
};
IsoCellRef NeighbourOf(IsoCellRef cell, Neighbour which);

}  // namespace tesk
