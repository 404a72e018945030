#pragma once
// Editing the terrain: painting one square tile with a chosen word, and
// raising or lowering a hill of nine iso cells at the cell under the mouse.
// A level is 2 altitude units; hills are edited at CurrentAltitude and the
// level a hill edit creates gets CurrentTileset.

#include <array>
#include <cstdint>

#include "terrain/geometry.h"

namespace tesk {

// One cell of a hill edit and the corners of it that move with the centre.
struct HillFootprintCell {
  IsoCellRef cell;
  uint32_t cornerValue;
};

// The nine cells of a hill edit centred on (column, row), in the order they
// are tested and written: centre, left, right, lower-right, lower-left,
// bottom, top, upper-right, upper-left.
std::array<HillFootprintCell, 9> HillFootprint(int32_t column, int32_t row);

// Per-cell steps of a raise. The test reads the cell with ReadCell, also past
// the grid's edges; the write goes through WriteCell.
bool RaiseCellTest(IsoCellRef cell);
void RaiseCellWrite(IsoCellRef cell, uint32_t cornerValue);

// What the lowering test carries from one cell to the next: the lower tile
// set that every cell at CurrentAltitude must share (-1 until the first such
// cell), and whether a flat cell one level up was met.
struct LowerTestRun {
  int32_t referenceTileset = -1;
  uint32_t higherCellSeen = 0;
};
bool LowerCellTest(IsoCellRef cell, LowerTestRun& run);
void LowerCellWrite(IsoCellRef cell, uint32_t cornerValue);

// 1 when the edit may be made at that cell, else 0.
uint32_t CanRaiseHill(int32_t column, int32_t row);
uint32_t CanLowerHill(int32_t column, int32_t row);

// The edits at the iso cell under the mouse. Both first widen the altitude
// range, also when the edit is then refused; a made edit recomposes the
// square tiles.
void RaiseHill();
void LowerHill();

// One frame's hill step: while armed, the edit, then the view and the radar
// are drawn again, whether or not the edit was made.
void LowerHillStep();
void RaiseHillStep();

// Writes PaintValue into the square tile under the mouse (nothing outside the
// map), then draws the view and the radar again.
void PaintSquare();

}  // namespace tesk
