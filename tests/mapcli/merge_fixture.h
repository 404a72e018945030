#pragma once
// The maps the merge tests build: a small valid base and hills raised on it.

#include <gtest/gtest.h>

#include "document/new_map.h"
#include "mapcli/mapcli_fixture.h"
#include "objects/doads.h"
#include "objects/resources.h"
#include "terrain/composition.h"
#include "terrain/terrain_editing.h"

namespace tesk {

class MergeSetsTest : public MapCliTest {
 protected:
  static constexpr uint32_t kGroundAltitude = 64;

  // A valid 40 x 30 map: a doad, a resource field and player 1's start.
  void BuildBase() {
    StartFromStartupMap();
    StartNewMap(map, 40, 30, kGroundAltitude);
    PlaceDoad(map, 1, 32 * 30, 32 * 25);
    PlaceResource(map, 32 * 30 + 16, 32 * 5 + 16, 2500, 2500);
    map.starts.PlayerStartTable[0] = PlayerStart{32 * 8 + 16, 32 * 24 + 16, 25000};
  }
  // A hill of nine cells raised at the cell, composed.
  void Hill(int32_t column, int32_t row) {
    ASSERT_TRUE(RaiseHillAt(map, {column, row}, kGroundAltitude, kStartupTool.CurrentTileset));
    ComposeTerrain(map);
  }
};

}  // namespace tesk
