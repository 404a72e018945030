#include "terrain/terrain_editing.h"

#include "core/editor_state.h"
#include "core/grids.h"
#include "terrain/terrain_image.h"

namespace tesk {

namespace {

int64_t EditAltitude() {
  return Map.CurrentAltitude;
}
uint32_t WrittenAltitude() {
  return Map.CurrentAltitude & 0xFEu;
}
uint32_t EditTileset() {
  return Map.CurrentTileset & 0xFu;
}

MapCell CellAt(IsoCellRef cell) {
  return ReadCell(cell.column, cell.row);
}

}  // namespace

// The rewritten cells are built with MapCell::Make, which leaves the reserved
// bits 4 to 7 and 24 to 31 clear; only a raise at the cell's own altitude
// keeps them.

std::array<HillFootprintCell, 9> HillFootprint(int32_t column, int32_t row) {
  const IsoCellRef centre{column, row};
  return {{
      {centre, 15},
      {NeighbourOf(centre, Neighbour::kLeft), 4},
      {NeighbourOf(centre, Neighbour::kRight), 2},
      {NeighbourOf(centre, Neighbour::kLowerRight), 10},
      {NeighbourOf(centre, Neighbour::kLowerLeft), 12},
      {NeighbourOf(centre, Neighbour::kBottom), 8},
      {NeighbourOf(centre, Neighbour::kTop), 1},
      {NeighbourOf(centre, Neighbour::kUpperRight), 3},
      {NeighbourOf(centre, Neighbour::kUpperLeft), 5},
  }};
}

bool RaiseCellTest(IsoCellRef cell) {
  const MapCell word = CellAt(cell);
  const int64_t h = EditAltitude();
  const int64_t a = word.Altitude();
  if (a == h) return (word.word & 0xFFu) == 0 || word.UpperTileset() == EditTileset();
  if (a == h - 1 || a == h - 2) return word.Corners() == 15;
  return false;
}

void RaiseCellWrite(IsoCellRef cell, uint32_t cornerValue) {
  const MapCell old = CellAt(cell);
  const int64_t h = EditAltitude();
  const int64_t a = old.Altitude();
  MapCell written;
  if (a == h) {
    written.word = ((old.word | cornerValue) & ~0x00F00000u) | (EditTileset() << 20);
  } else if (a == h - 1 || a == h - 2) {
    // The fully raised cell becomes a cell of the level above: its upper
    // tile set is now the lower one.
    const uint32_t corners = ((~old.Corners() & 15u) | cornerValue) & 15u;
    written = MapCell::Make(corners, WrittenAltitude(), old.UpperTileset(), EditTileset());
  } else {
    return;
  }
  WriteCell(written, cell.column, cell.row);
}

bool LowerCellTest(IsoCellRef cell, LowerTestRun& run) {
  const MapCell word = CellAt(cell);
  const int64_t h = EditAltitude();
  const int64_t a = word.Altitude();
  if (a == h) {
    const int32_t lower = static_cast<int32_t>(word.LowerTileset());
    if (run.referenceTileset == -1) {
      run.referenceTileset = lower;
      return true;
    }
    return lower == run.referenceTileset;
  }
  if (a == h + 1 || a == h + 2) {
    if (word.Corners() != 0) return false;
    run.higherCellSeen = 1;
    return true;
  }
  return false;
}

void LowerCellWrite(IsoCellRef cell, uint32_t cornerValue) {
  const MapCell old = CellAt(cell);
  const int64_t h = EditAltitude();
  const int64_t a = old.Altitude();
  MapCell written;
  if (a == h) {
    written = MapCell::Make(old.Corners() & ~cornerValue, WrittenAltitude(), old.LowerTileset(),
                            old.UpperTileset());
  } else if (a == h + 1 || a == h + 2) {
    // The flat cell one level up becomes a fully raised cell of this level:
    // its lower tile set is now the upper one.
    const uint32_t corners = (~old.Corners() & 15u) & ~cornerValue;
    written = MapCell::Make(corners, WrittenAltitude(), EditTileset(), old.LowerTileset());
  } else {
    return;
  }
  WriteCell(written, cell.column, cell.row);
}

uint32_t CanRaiseHill(int32_t column, int32_t row) {
  for (const HillFootprintCell& part : HillFootprint(column, row)) {
    if (!RaiseCellTest(part.cell)) return 0;
  }
  return 1;
}

uint32_t CanLowerHill(int32_t column, int32_t row) {
  LowerTestRun run;
  for (const HillFootprintCell& part : HillFootprint(column, row)) {
    if (!LowerCellTest(part.cell, run)) return 0;
  }
  if (run.higherCellSeen == 1 && run.referenceTileset != -1 &&
      static_cast<uint32_t>(run.referenceTileset) != EditTileset()) {
    return 0;
  }
  return 1;
}

void RaiseHill() {
  WidenAltitudeRange();
  const IsoCellRef picked = PickIsoCell(InputLatch.MouseX, InputLatch.MouseY, Editor.ViewOrigin);
  if (picked.column == -1 || picked.row == -1) return;
  if (CanRaiseHill(picked.column, picked.row) == 0) return;
  for (const HillFootprintCell& part : HillFootprint(picked.column, picked.row)) {
    RaiseCellWrite(part.cell, part.cornerValue);
  }
  ComposeTerrain();
}

void LowerHill() {
  WidenAltitudeRange();
  const IsoCellRef picked = PickIsoCell(InputLatch.MouseX, InputLatch.MouseY, Editor.ViewOrigin);
  if (picked.column <= 0 || picked.row <= 0) return;
  if (CanLowerHill(picked.column, picked.row) == 0) return;
  for (const HillFootprintCell& part : HillFootprint(picked.column, picked.row)) {
    LowerCellWrite(part.cell, part.cornerValue);
  }
  ComposeTerrain();
}

void LowerHillStep() {
  if (Editor.LowerHillArmed != 1) return;
  LowerHill();
  DrawTerrainView();
  BuildRadarImage();
}

void RaiseHillStep() {
  if (Editor.RaiseHillArmed != 1) return;
  RaiseHill();
  DrawTerrainView();
  BuildRadarImage();
}

void PaintSquare() {
  const SquareTile square =
      ViewToSquareTile(InputLatch.MouseX, InputLatch.MouseY, Editor.ViewOrigin);
  WriteTile(TileWord{Editor.PaintValue}, static_cast<int32_t>(square.column),
            static_cast<int32_t>(square.row));
  DrawTerrainView();
  BuildRadarImage();
}

}  // namespace tesk
