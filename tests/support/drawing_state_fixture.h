#pragma once
// Every test that draws with the layers up to terrain/ starts and ends with
// their state as the editor starts: the editor's records, no display, empty
// sprite slots, the radar's mode and no kept start markers.

#include <gtest/gtest.h>

#include "core/editor_state.h"
#include "render/rle_sprite.h"
#include "render/surface_set.h"
#include "terrain/player_markers.h"
#include "terrain/radar.h"

namespace tesk {

class DrawingStateTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetDrawingState(); }
  void TearDown() override { ResetDrawingState(); }

 private:
  static void ResetDrawingState() {
    ResetEditorState();
    ResetRadarState();
    ResetPlayerMarkers();
    ReleaseDisplay();
    ResetSpriteSlots();
  }
};

}  // namespace tesk
