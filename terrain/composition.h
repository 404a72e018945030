#pragma once
// Composition of the square tile layer from the iso cells: every cell stamps
// the 4 x 2 square tiles of its box with the tiles its raised corners call
// for, level by level from the lowest altitude up, so that higher ground
// covers lower ground.

#include <array>
#include <cstdint>

#include "core/map_data.h"
#include "core/words.h"

namespace tesk {

// What one cell writes into the 8 squares of its box: upper row left to
// right, then lower row. A saddle (two opposite corners raised) has none.
struct CornerStamp {
  bool present;
  std::array<uint8_t, 8> tileOffset;      // added to the block base: the tile slot
  std::array<uint8_t, 8> blockedFlag;     // copied into blocked
  std::array<uint8_t, 8> altitudeOffset;  // added to the cell's altitude
};

// The stamp of a corners value (0 to 15).
const CornerStamp& CornerStampTable(uint32_t corners);

// First tile slot of the block for a tileset byte (upper set in the high
// nibble, lower set in the low one). A byte no tile set pair gives keeps the
// block base of the cell stamped before it.
uint32_t TilesetBlockBase(uint32_t tilesetByte, uint32_t previousBase);

// Writes the stamp of one cell through WriteTile. blockBase carries the block
// base from one stamped cell to the next; a saddle leaves it untouched.
void StampCell(MapData& map, int32_t column, int32_t row, MapCell cell, uint32_t& blockBase);

// Rewrites the map's TileGrid from its TerrainGrid: the levels MinAltitude,
// MinAltitude + 2, ... up to MaxAltitude (the first always), on each level
// the flat cells and then the others, each in row-major order; then the doad
// footprints are applied again. Painted squares keep their words (with the
// footprints over them); terrain/painted_squares.h tells when a square is
// painted no more. The block base starts at 0 in every composition. Touches nothing but the map and
// this thread's scratch, so maps on different threads compose at the same time.
void ComposeTerrain(MapData& map);

// For tests only: when set, every ComposeTerrain calls it once, on its own
// thread, after the stamps of its first level and before the rest (a test
// holds two threads inside composition at one moment with it). Set it
// before any thread that composes starts and clear it after they end: it is
// read, never written, while maps compose.
using CompositionHook = void (*)();
extern CompositionHook CompositionTestHook;

}  // namespace tesk
