/*
 * Converts between view pixels, map pixels, square tiles and iso cells. The view origin counts
 * squares of 32 pixels, and the pixel sums are unsigned, so positions above or left of the origin
 * wrap and turn negative in the final cast. The parity of the row decides the 64-pixel shift
 * throughout.
 */
#include "terrain/geometry.h"

namespace tesk {

IsoCellRef PickIsoCell(uint32_t vx, uint32_t vy, ViewOriginPoint origin) {
  const uint32_t mx = vx + 32u * origin.column;
  const uint32_t my = vy + 32u * origin.row;
  // Starts from the even-row cell whose 128 x 64 box holds the point; the box's four corner
  // triangles belong to odd-row neighbours.
  int32_t column = static_cast<int32_t>(mx >> 7);
  int32_t row = static_cast<int32_t>(2u * (my >> 6));
  const uint32_t fx = mx & 127u;
  const uint32_t fy = my & 63u;
  if (fx >= 64) {
    // t grows from 0 at the middle to 32 at the right edge: fx 127, fy 40 has 40 > 31 and goes to
    // the row below.
    const uint32_t t = (fx - 63u) >> 1;
    if (fy > 63u - t) {
      row += 1;
    } else if (fy <= t) {
      row -= 1;
    }
  } else {
    const uint32_t t = fx >> 1;
    // Map pixel (0, 0) has t = 0 and lands here, giving cell (-1, -1).
    if (fy <= 32u - t) {
      row -= 1;
      column -= 1;
    } else if (fy > 32u + t) {
      row += 1;
      column -= 1;
    }
  }
  return {column, row};
}

PixelPoint IsoCellToMap(int32_t column, int32_t row) {
  // Row -1 counts as odd: its low bit is set in two's complement.
  const uint32_t odd = static_cast<uint32_t>(row) & 1u;
  const uint32_t x = 128u * static_cast<uint32_t>(column) + 64u * odd;
  const uint32_t y = 32u * static_cast<uint32_t>(row);
  return {static_cast<int32_t>(x), static_cast<int32_t>(y)};
}

PixelPoint IsoCellToView(int32_t column, int32_t row, ViewOriginPoint origin) {
  const PixelPoint map = IsoCellToMap(column, row);
  const uint32_t x = static_cast<uint32_t>(map.x) - 32u * origin.column;
  const uint32_t y = static_cast<uint32_t>(map.y) - 32u * origin.row;
  return {static_cast<int32_t>(x), static_cast<int32_t>(y)};
}

SquareTile ViewToSquareTile(uint32_t vx, uint32_t vy, ViewOriginPoint origin) {
  return {(vx >> 5) + origin.column, (vy >> 5) + origin.row};
}

IsoCellRef NeighbourOf(IsoCellRef cell, Neighbour which) {
  // An even row's upper left neighbour is one column back, an odd row's is in the same column: (3,
  // 4) gives (2, 3), (3, 5) gives (3, 4).
  const int32_t odd = cell.row & 1;
  const int32_t c = cell.column;
  const int32_t r = cell.row;
  switch (which) {
    case Neighbour::kUpperLeft:
      return {c - 1 + odd, r - 1};
    case Neighbour::kUpperRight:
      return {c + odd, r - 1};
    case Neighbour::kLowerLeft:
      return {c - 1 + odd, r + 1};
    case Neighbour::kLowerRight:
      return {c + odd, r + 1};
    case Neighbour::kLeft:
      return {c - 1, r};
    case Neighbour::kRight:
      return {c + 1, r};
    case Neighbour::kTop:
      return {c, r - 2};
    case Neighbour::kBottom:
      return {c, r + 2};
  }
  return cell;
}

}  // namespace tesk
