#pragma once
// What a regeneration keeps: a selection of iso cells of a map with the
// squares and objects on them, and their mirror images under a mode written
// over whatever lay there (where a selected cell and an image of another one
// meet, the selected cell wins). Every candidate starts from it and no edit
// of the generator changes it: hills and pits keep off its cells and a ring
// around them, trees and new fields keep off its squares, and its starts and
// fields count as placed.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/map_data.h"
#include "terrain/geometry.h"
#include "terrain/mirror.h"

namespace tesk {

struct KeptRegion {
  // The source map with the images written: its kept cells, the squares
  // that only kept cells cover and the objects on kept cells are what the
  // result holds; the rest of it is not read.
  std::unique_ptr<MapData> map;
  // Per iso cell (row * kIsoStride + column): 1 where kept.
  std::vector<uint8_t> cells;

  bool Empty() const { return map == nullptr; }
  bool KeepsCell(IsoCellRef cell) const;
  // Whether both cells whose boxes cover the square are kept.
  bool KeepsSquare(SquarePlace square) const;
  // Whether the square lies in a kept cell's box.
  bool TouchesSquare(SquarePlace square) const;
};

// The selected cells (per iso cell as above, 1 where selected) of the map
// and their images under the mode, with the objects whose squares lie in a
// selected cell's box (a start's images taking the mirror's paired players,
// a doad's the kind that shows its image; an image of a start whose player
// the selection holds, or of a ramp no kind shows, is left out). Empty when
// nothing is selected.
KeptRegion KeepSelection(const MapData& map, const std::vector<uint8_t>& selected, MirrorMode mode);

// The cell whose box covers the square in the square's row (the other one
// covering it is that of the row above).
IsoCellRef CellCoveringSquare(SquarePlace square);

}  // namespace tesk
