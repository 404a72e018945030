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
    bits[at / 32] = painted ? bits[at / 32] | bit : bits[at / 32] & ~bit;
  }
  bool Any() const {
    for (const uint32_t word : bits) {
      if (word != 0) return true;
    }
    return false;
  }
  friend bool operator==(const PaintedSquares&, const PaintedSquares&) = default;
};

}  // namespace tesk
