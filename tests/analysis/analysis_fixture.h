#pragma once
// Small maps for the analysis tests, built square by square: a level of
// open squares at one altitude, with blocked squares, other levels and
// objects set by the test.

#include <gtest/gtest.h>

#include "core/map_data.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"

namespace tesk {

class AnalysisTest : public ::testing::Test {
 protected:
  // The altitude and tile set the editor edits at when it starts.
  static constexpr uint32_t kStartAltitude = 64;
  static constexpr uint32_t kStartTileset = 1;

  // A map of width x height open squares at altitude; nothing else on it.
  void FlatMap(uint32_t width, uint32_t height, uint32_t altitude = 64) {
    map.settings.MapWidth = width;
    map.settings.MapHeight = height;
    for (int32_t r = 0; r < kTileSide; ++r) {
      for (int32_t c = 0; c < kTileSide; ++c) {
        map.grids.TileGrid[static_cast<size_t>(r * kTileStride + c)] =
            TileWord::Make(0, altitude, false);
      }
    }
  }
  void SetSquare(int32_t column, int32_t row, uint32_t altitude, bool blocked) {
    WriteTile(map, TileWord::Make(0, altitude, blocked), column, row);
  }
  void Block(int32_t column, int32_t row) {
    WriteTile(map, ReadTile(map, column, row).WithBlocked(true), column, row);
  }
  // Player's start on the centre of square (column, row).
  void StartAt(int player, int32_t column, int32_t row) {
    map.starts.PlayerStartTable[static_cast<size_t>(player - 1)] =
        PlayerStart{32 * column + 16, 32 * row + 16, kDefaultStartAmount};
  }
  void FieldAt(int32_t column, int32_t row, uint32_t amount) {
    PlaceResource(map, 32 * column + 16, 32 * row + 16, amount, amount);
  }

  MapData map;  // the start-up map until the test builds its own
};

}  // namespace tesk
