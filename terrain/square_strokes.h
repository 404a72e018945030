#pragma once
// Painting square tiles along a drag of the mouse: the squares a straight
// move passes over, a rectangle of squares, and the writes of a word into
// squares and their mirror images. None of them draws: the caller draws the
// view and the radar once, after all squares of a frame.

#include <cstdint>
#include <cstdlib>

#include "core/map_data.h"
#include "core/words.h"
#include "terrain/geometry.h"
#include "terrain/mirror.h"

namespace tesk {

// The square a map pixel lies in.
constexpr SquarePlace SquareOfMapPixel(PixelPoint point) {
  return {point.x >> 5, point.y >> 5};
}

// Visits the squares the straight line from the centre of map pixel `from`
// to the centre of map pixel `to` passes over, from `from`'s square to
// `to`'s, each sharing an edge with the one before: where the line crosses
// a corner of four squares exactly, the square beside it in the column
// direction comes first. |columns apart| + |rows apart| + 1 squares.
template <typename Visit>
void ForEachSquareAlong(PixelPoint from, PixelPoint to, Visit&& visit) {
  // Pixel centres in half pixels, so that they are whole numbers; a square
  // is 64 half pixels wide.
  const int64_t x0 = 2 * int64_t{from.x} + 1, y0 = 2 * int64_t{from.y} + 1;
  const int64_t dx = 2 * (int64_t{to.x} - from.x), dy = 2 * (int64_t{to.y} - from.y);
  SquarePlace square = SquareOfMapPixel(from);
  const SquarePlace last = SquareOfMapPixel(to);
  const int32_t stepColumn = dx < 0 ? -1 : 1, stepRow = dy < 0 ? -1 : 1;
  int64_t columnsLeft = std::abs(int64_t{last.column} - square.column);
  int64_t rowsLeft = std::abs(int64_t{last.row} - square.row);
  // The distances along each axis from the start to the next square edge
  // crossed; the line reaches the column edge first when
  // toColumnEdge / |dx| < toRowEdge / |dy|.
  int64_t toColumnEdge =
      dx < 0 ? x0 - 64 * int64_t{square.column} : 64 * (int64_t{square.column} + 1) - x0;
  int64_t toRowEdge = dy < 0 ? y0 - 64 * int64_t{square.row} : 64 * (int64_t{square.row} + 1) - y0;
  visit(square);
  while (columnsLeft + rowsLeft > 0) {
    const bool columnFirst = rowsLeft == 0 || (columnsLeft > 0 && toColumnEdge * std::abs(dy) <=
                                                                      toRowEdge * std::abs(dx));
    if (columnFirst) {
      square.column += stepColumn;
      toColumnEdge += 64;
      --columnsLeft;
    } else {
      square.row += stepRow;
      toRowEdge += 64;
      --rowsLeft;
    }
    visit(square);
  }
}

// Writes the word into the square and each of its mirror images; squares
// outside the map are left (WriteTile).
void WriteSquareMirrored(MapData& map, SquarePlace square, TileWord word, const MapMirror& mirror);
// WriteSquareMirrored every square along the line.
void PaintSquaresAlong(MapData& map, PixelPoint from, PixelPoint to, TileWord word,
                       const MapMirror& mirror);
// WriteSquareMirrored every square of the rectangle with these two opposite
// corners.
void PaintSquareRectangle(MapData& map, SquarePlace corner, SquarePlace opposite, TileWord word,
                          const MapMirror& mirror);

}  // namespace tesk
