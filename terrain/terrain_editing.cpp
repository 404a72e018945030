#include "terrain/terrain_editing.h"

namespace tesk {

namespace {

// What a hill edit compares each cell with and writes: the altitude it works
// at, the even altitude it writes and the tile set of a raised level.
struct HillLevel {
  int64_t altitude;
  uint32_t written;
  uint32_t tileset;
};

HillLevel LevelOf(uint32_t altitude, uint32_t tileset) {
  return {altitude, altitude & 0xFEu, tileset & 0xFu};
}

MapCell CellAt(const MapData& map, IsoCellRef cell) {
  return ReadCell(map, cell.column, cell.row);
}

// The rewritten cells are built with MapCell::Make, which leaves the reserved
// bits 4 to 7 and 24 to 31 clear; only a raise at the cell's own altitude
// keeps them.

bool RaiseCellTest(const MapData& map, IsoCellRef cell, const HillLevel& level) {
  const MapCell word = CellAt(map, cell);
  const int64_t h = level.altitude;
  const int64_t a = word.Altitude();
  if (a == h) return (word.word & 0xFFu) == 0 || word.UpperTileset() == level.tileset;
  if (a == h - 1 || a == h - 2) return word.Corners() == 15;
  return false;
}

void RaiseCellWrite(MapData& map, IsoCellRef cell, uint32_t cornerValue, const HillLevel& level) {
  const MapCell old = CellAt(map, cell);
  const int64_t h = level.altitude;
  const int64_t a = old.Altitude();
  MapCell written;
  if (a == h) {
    written.word = ((old.word | cornerValue) & ~0x00F00000u) | (level.tileset << 20);
  } else if (a == h - 1 || a == h - 2) {
    // The fully raised cell becomes a cell of the level above: its upper
    // tile set is now the lower one.
    const uint32_t corners = ((~old.Corners() & 15u) | cornerValue) & 15u;
    written = MapCell::Make(corners, level.written, old.UpperTileset(), level.tileset);
  } else {
    return;
  }
  WriteCell(map, written, cell.column, cell.row);
}

// What the lowering test carries from one cell to the next: the lower tile
// set that every cell at the altitude must share (-1 until the first such
// cell), and whether a flat cell one level up was met.
struct LowerTestRun {
  int32_t referenceTileset = -1;
  bool higherCellSeen = false;
};

bool LowerCellTest(const MapData& map, IsoCellRef cell, const HillLevel& level, LowerTestRun& run) {
  const MapCell word = CellAt(map, cell);
  const int64_t h = level.altitude;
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
    run.higherCellSeen = true;
    return true;
  }
  return false;
}

void LowerCellWrite(MapData& map, IsoCellRef cell, uint32_t cornerValue, const HillLevel& level) {
  const MapCell old = CellAt(map, cell);
  const int64_t h = level.altitude;
  const int64_t a = old.Altitude();
  MapCell written;
  if (a == h) {
    written = MapCell::Make(old.Corners() & ~cornerValue, level.written, old.LowerTileset(),
                            old.UpperTileset());
  } else if (a == h + 1 || a == h + 2) {
    // The flat cell one level up becomes a fully raised cell of this level:
    // its lower tile set is now the upper one.
    const uint32_t corners = (~old.Corners() & 15u) & ~cornerValue;
    written = MapCell::Make(corners, level.written, level.tileset, old.LowerTileset());
  } else {
    return;
  }
  WriteCell(map, written, cell.column, cell.row);
}

bool CanRaise(const MapData& map, IsoCellRef centre, const HillLevel& level) {
  for (const HillFootprintCell& part : HillFootprint(centre.column, centre.row)) {
    if (!RaiseCellTest(map, part.cell, level)) return false;
  }
  return true;
}

bool CanLower(const MapData& map, IsoCellRef centre, const HillLevel& level) {
  LowerTestRun run;
  for (const HillFootprintCell& part : HillFootprint(centre.column, centre.row)) {
    if (!LowerCellTest(map, part.cell, level, run)) return false;
  }
  return !run.higherCellSeen || run.referenceTileset == -1 ||
         static_cast<uint32_t>(run.referenceTileset) == level.tileset;
}

}  // namespace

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

bool CanRaiseHillAt(const MapData& map, IsoCellRef cell, uint32_t altitude, uint32_t tileset) {
  return CanRaise(map, cell, LevelOf(altitude, tileset));
}

bool CanLowerHillAt(const MapData& map, IsoCellRef cell, uint32_t altitude, uint32_t tileset) {
  return CanLower(map, cell, LevelOf(altitude, tileset));
}

bool RaiseHillAt(MapData& map, IsoCellRef cell, uint32_t altitude, uint32_t tileset) {
  WidenAltitudeRange(map, altitude);
  const HillLevel level = LevelOf(altitude, tileset);
  if (cell.column == -1 || cell.row == -1 || !CanRaise(map, cell, level)) return false;
  for (const HillFootprintCell& part : HillFootprint(cell.column, cell.row)) {
    RaiseCellWrite(map, part.cell, part.cornerValue, level);
  }
  return true;
}

bool LowerHillAt(MapData& map, IsoCellRef cell, uint32_t altitude, uint32_t tileset) {
  WidenAltitudeRange(map, altitude);
  const HillLevel level = LevelOf(altitude, tileset);
  if (cell.column <= 0 || cell.row <= 0 || !CanLower(map, cell, level)) return false;
  for (const HillFootprintCell& part : HillFootprint(cell.column, cell.row)) {
    LowerCellWrite(map, part.cell, part.cornerValue, level);
  }
  return true;
}

void PaintSquareAt(MapData& map, SquareTile square, TileWord word) {
  const int32_t column = static_cast<int32_t>(square.column);
  const int32_t row = static_cast<int32_t>(square.row);
  WriteTile(map, word, column, row);
  if (static_cast<uint32_t>(column) < map.settings.MapWidth &&
      static_cast<uint32_t>(row) < map.settings.MapHeight)
    map.painted.Set(column, row, true);
}

}  // namespace tesk
