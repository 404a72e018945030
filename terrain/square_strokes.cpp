/*
 * Writes one tile word into the squares of a line or a rectangle. Both shapes pass their squares
 * one at a time to WriteSquareMirrored, which alone writes to the map.
 */
#include "terrain/square_strokes.h"

#include <algorithm>

namespace tesk {

void WriteSquareMirrored(MapData& map, SquarePlace square, TileWord word, const MapMirror& mirror) {
  // Where two images fall on the same square, it gets the same word twice, which changes nothing.
  for (const MirrorImage image : MirrorImagesOf(mirror.mode)) {
    const SquarePlace place = MirrorSquare(square, image, mirror.extent);
    WriteTile(map, word, place.column, place.row);
  }
}

void PaintSquaresAlong(MapData& map, PixelPoint from, PixelPoint to, TileWord word,
                       const MapMirror& mirror) {
  ForEachSquareAlong(from, to,
                     [&](SquarePlace square) { WriteSquareMirrored(map, square, word, mirror); });
}

void PaintSquareRectangle(MapData& map, SquarePlace corner, SquarePlace opposite, TileWord word,
                          const MapMirror& mirror) {
  // Only the squares inside the tile grid can change.
  const int32_t left = std::max(std::min(corner.column, opposite.column), 0);
  const int32_t right = std::min(std::max(corner.column, opposite.column), kTileSide - 1);
  const int32_t top = std::max(std::min(corner.row, opposite.row), 0);
  const int32_t bottom = std::min(std::max(corner.row, opposite.row), kTileSide - 1);
  // The corners may come in either order: columns 7 and -3 give 0 to 7. A rectangle wholly off the
  // grid, such as columns -5 to -3, leaves left above right and writes nothing.
  for (int32_t row = top; row <= bottom; ++row) {
    for (int32_t column = left; column <= right; ++column) {
      WriteSquareMirrored(map, {column, row}, word, mirror);
    }
  }
}

}  // namespace tesk
