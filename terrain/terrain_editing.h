#pragma once
// Editing the terrain: painting one square tile with a chosen word, and
// raising or lowering a hill of nine iso cells. A level is 2 altitude units.
// The edits take the map, the square or cell, the word, the altitude and the
// tile set as arguments; the editor's own edits (app/editor_edits.h) wrap
// them with the open map, the square or cell under the mouse and the tool's
// PaintValue, CurrentAltitude and CurrentTileset.

#include <array>
#include <cstdint>

#include "core/map_data.h"
#include "core/words.h"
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

// Whether a hill edit at the cell may be made at this altitude; a raise
// gives the level it creates the tile set (its low 4 bits), and lowering next
// to a flat cell one level up needs it too. Cells are read with ReadCell,
// also past the grid's edges.
bool CanRaiseHillAt(const MapData& map, IsoCellRef cell, uint32_t altitude, uint32_t tileset);
bool CanLowerHillAt(const MapData& map, IsoCellRef cell, uint32_t altitude, uint32_t tileset);

// The hill edits at a cell. Both first widen the altitude range by the
// altitude (also when the edit is then refused), then, when the test passes,
// write the nine cells through WriteCell (the altitude with bit 0 clear).
// They do not compose: true when cells were written, and the caller then
// runs ComposeTerrain, once for any number of edits. A raise at a cell
// column or row -1, and a lower at one of 0 or less, is refused; those are
// the picks at the map's top and left edges.
bool RaiseHillAt(MapData& map, IsoCellRef cell, uint32_t altitude, uint32_t tileset);
bool LowerHillAt(MapData& map, IsoCellRef cell, uint32_t altitude, uint32_t tileset);

// Writes the word into the square tile and marks it painted (nothing outside
// the map; terrain/painted_squares.h). It does not draw: the caller draws the view and the radar
// again.
void PaintSquareAt(MapData& map, SquareTile square, TileWord word);

}  // namespace tesk
