#pragma once
// Which squares of a map hold a painted word: a word that is not what
// composing the cells and applying the doad footprints gives. Composition
// keeps a painted square's word (terrain/painted_squares.h says until when);
// the files hold only the words, and a read finds the painted squares again
// by comparing them with composition.

#include <array>
#include <cstdint>

#include "core/grids.h"

namespace tesk {

struct PaintedSquares {
  // One bit a square of the tile grid, row by row at the grid's stride.
  std::array<uint32_t, kTileSide * kTileStride / 32> bits{};
  // How many bits are set, so that composition and the edits tell a map
  // with no painted square at once.
  uint32_t count = 0;

  // The square at index row * kTileStride + column of the tile grid.
  bool AtIndex(uint32_t at) const { return (bits[at / 32] >> (at % 32) & 1u) != 0; }
  // False outside the tile grid.
  bool Has(int32_t column, int32_t row) const {
    if (column < 0 || column >= kTileSide || row < 0 || row >= kTileSide) return false;
    return AtIndex(static_cast<uint32_t>(row * kTileStride + column));
  }
  // Nothing outside the tile grid.
  void Set(int32_t column, int32_t row, bool painted) {
    if (column < 0 || column >= kTileSide || row < 0 || row >= kTileSide) return;
    const uint32_t at = static_cast<uint32_t>(row * kTileStride + column);
    const uint32_t bit = 1u << (at % 32);
    if (((bits[at / 32] & bit) != 0) == painted) return;
    bits[at / 32] ^= bit;
    count = painted ? count + 1 : count - 1;
  }
  bool Any() const { return count != 0; }
  friend bool operator==(const PaintedSquares&, const PaintedSquares&) = default;
};

}  // namespace tesk
