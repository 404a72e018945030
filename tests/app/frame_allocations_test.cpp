// Nothing is allocated per frame or per edit: a session of frames with every
// overlay on, full object lists, hill edits, painting, placing, removing,
// scrolling and every mode, counted by the replaced allocation functions.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/document_map.h"
#include "app/frame_pipeline.h"
#include "app/startup_map.h"
#include "core/editor_state.h"
#include "core/grids.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "platform/key_state.h"
#include "support/editor_frame_art_fixture.h"
#include "tests/app/allocation_counter.h"

namespace tesk {
namespace {

class FrameAllocationTest : public EditorFrameArtTest {
 protected:
  void SetUp() override {
    EditorFrameArtTest::SetUp();
    // Debug texts go nowhere: capturing them would allocate in the test.
    SetDebugSink([](std::string_view) {});
    BuildStartupMap();
    Tool.ShowWalkMap = true;
    Tool.ShowAltitudeMap = true;
    Tool.ShowGrid = true;
    Tool.TextOverlayOn = true;
    // One doad and one field short of full, so placing fills the lists.
    for (int32_t i = 0; i < kDoadCapacity - 1; ++i) {
      PlaceDoad(DocumentMap, kDoadKindsInListOrder[static_cast<size_t>(i) % 4], 32 * (i % 25),
                32 * (i / 25 * 4));
    }
    for (int32_t i = 0; i < kResourceCapacity - 1; ++i) {
      PlaceResource(DocumentMap, 32 * (i % 256) + 16, 32 * (i / 256 * 7) + 16, 2500, 2500);
    }
    for (uint32_t player = 0; player < kPlayerCount; ++player) {
      PlayerStarts.PlayerStartTable[player] =
          PlayerStart{static_cast<int32_t>(100 + 90 * player), static_cast<int32_t>(300), 25000};
    }
  }

  // What the main window procedure records for a key press and release.
  static void PressKey(uint32_t key) {
    SetKeyHeld(key, true);
    InputLatch.KeyDownCode = key;
    InputLatch.KeyDownPending = 1;
  }
  static void ReleaseKey(uint32_t key) {
    SetKeyHeld(key, false);
    InputLatch.KeyUpCode = key;
    InputLatch.KeyUpPending = 1;
  }

  // Frame f of a session that repeats every 1000 frames: 200 frames in each
  // mode (Space moves on; in Players mode it goes back to Select), the mouse
  // moving all the while, the view scrolled every 7 frames.
  static void PrepareFrame(uint32_t f) {
    const uint32_t step = f % 200;
    InputLatch.MouseX = (f * 37) % 800;
    InputLatch.MouseY = (f * 23) % 600;
    if (step == 0) PressKey(vk::kSpace);
    if (step == 1) ReleaseKey(vk::kSpace);
    if (f % 7 == 0) {
      View.ViewOrigin = ViewOriginPoint{(f / 7) % 231, (f / 7) % 238};
      View.ViewDirty = true;
    }
    switch (Tool.EditMode) {
      case kTerrainMode:  // key 8 held for 40 frames, then key 7
        if (step == 10) PressKey(vk::kDigit0 + 8);
        if (step == 50) ReleaseKey(vk::kDigit0 + 8);
        if (step == 60) PressKey(vk::kDigit0 + 7);
        if (step == 100) ReleaseKey(vk::kDigit0 + 7);
        break;
      case kSelectMode:  // painting a blocked square, then the picked word
        if (step % 20 == 5) SetKeyHeld('W', true);
        if (step % 20 == 10) SetKeyHeld('W', false);
        if (step % 20 == 15) SetKeyHeld(vk::kShift, true), SetKeyHeld('Q', true);
        if (step % 20 == 19) SetKeyHeld(vk::kShift, false), SetKeyHeld('Q', false);
        InputLatch.LeftDownPending = 1;
        break;
      case kDoadsMode:
      case kResourceMode:  // placing (up to a full list) and taking back
        if (step % 10 == 3) InputLatch.RightDownPending = 1;
        if (step % 10 == 7) PressKey(vk::kBackspace);
        if (step % 10 == 8) ReleaseKey(vk::kBackspace);
        break;
      case kPlayersMode:  // choosing players and placing their starts
        if (step % 10 == 3) PressKey(vk::kDigit0 + 1 + (step / 10) % 8);
        if (step % 10 == 4) ReleaseKey(vk::kDigit0 + 1 + (step / 10) % 8);
        if (step % 10 == 5) InputLatch.RightDownPending = 1;
        break;
      default:
        break;
    }
  }
};

TEST_F(FrameAllocationTest, TenThousandFramesWithEverythingOnAllocateNothing) {
  // The counter sees both kinds of allocation (kept in volatile places, so
  // the compiler cannot leave them out).
  const uint64_t start = HeapAllocations();
  int* volatile object = new int(1);
  void* volatile block = std::malloc(16);
  std::free(block);
  delete object;
  ASSERT_EQ(HeapAllocations() - start, 2u);

  // One round of the session first: the first text builds the font's glyph
  // masks and the first drawing context is made, once for the process.
  uint32_t frame = 0;
  for (; frame < 1000; ++frame) {
    PrepareFrame(frame);
    RunFrame();
  }
  const uint64_t before = HeapAllocations();
  uint32_t terrainEdits = 0, framesWithFullDoads = 0, framesWithFullResources = 0;
  for (; frame < 11000; ++frame) {
    PrepareFrame(frame);
    const auto terrainBefore = Grids.TerrainGrid;
    RunFrame();
    terrainEdits += Grids.TerrainGrid != terrainBefore;
    framesWithFullDoads += DoadList.LastIndex == kDoadCapacity - 1;
    framesWithFullResources += ResourceList.LastIndex == kResourceCapacity - 1;
  }
  EXPECT_EQ(HeapAllocations() - before, 0u);

  // The session did what it says: it edited the terrain, filled both lists,
  // and drew with every overlay on in every mode.
  EXPECT_GT(terrainEdits, 0u);
  EXPECT_GT(framesWithFullDoads, 0u);
  EXPECT_GT(framesWithFullResources, 0u);
  EXPECT_EQ(Tool.EditMode, kSelectMode);
  EXPECT_TRUE(Tool.ShowWalkMap && Tool.ShowAltitudeMap && Tool.ShowGrid && Tool.TextOverlayOn);
}

}  // namespace
}  // namespace tesk
