#pragma once
// Small maps for the analysis tests, built square by square: a level of
// open squares at one altitude, with blocked squares, other levels and
// objects set by the test.

#include <gtest/gtest.h>

#include "app/startup_state.h"
#include "core/grids.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"

namespace tesk {

class AnalysisTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetEditorToStartupState(); }
  void TearDown() override { ResetEditorToStartupState(); }

  // A map of width x height open squares at altitude; nothing else on it.
  static void FlatMap(uint32_t width, uint32_t height, uint32_t altitude = 64) {
    Map.MapWidth = width;
    Map.MapHeight = height;
    for (int32_t r = 0; r < kTileSide; ++r) {
      for (int32_t c = 0; c < kTileSide; ++c) {
        Grids.TileGrid[static_cast<size_t>(r * kTileStride + c)] =
            TileWord::Make(0, altitude, false);
      }
    }
  }
  static void SetSquare(int32_t column, int32_t row, uint32_t altitude, bool blocked) {
    WriteTile(TileWord::Make(0, altitude, blocked), column, row);
  }
  static void Block(int32_t column, int32_t row) {
    WriteTile(ReadTile(column, row).WithBlocked(true), column, row);
  }
  // Player's start on the centre of square (column, row).
  static void StartAt(int player, int32_t column, int32_t row) {
    PlayerStarts.PlayerStartTable[static_cast<size_t>(player - 1)] =
        PlayerStart{32 * column + 16, 32 * row + 16, kDefaultStartAmount};
  }
  static void FieldAt(int32_t column, int32_t row, uint32_t amount) {
    PlaceResource(32 * column + 16, 32 * row + 16, amount, amount);
  }
};

}  // namespace tesk
