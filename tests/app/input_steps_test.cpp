#include "app/input_steps.h"

#include <gtest/gtest.h>

#include "app/document_map.h"
#include "app/frame_timer.h"
#include "app/key_commands.h"
#include "app/options_refresh.h"
#include "core/editor_state.h"
#include "core/grids.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "platform/key_state.h"
#include "support/editor_fixture.h"
#include "terrain/composition.h"

namespace tesk {
namespace {

int RefreshCount = 0;
void CountRefresh() {
  ++RefreshCount;
}

class InputStepsTest : public EditorStateTest {
 protected:
  void SetUp() override {
    EditorStateTest::SetUp();
    RefreshCount = 0;
    OptionsRefresh.routine = &CountRefresh;
  }
  void TearDown() override {
    OptionsRefresh.routine = nullptr;
    EditorStateTest::TearDown();
  }
  static void KeyDown(uint32_t key) {
    InputLatch.KeyDownCode = key;
    InputLatch.KeyDownPending = 1;
  }
  static void KeyUp(uint32_t key) {
    InputLatch.KeyUpCode = key;
    InputLatch.KeyUpPending = 1;
  }
  static void PressKey(uint32_t key) {
    KeyDown(key);
    KeyboardStep();
  }
  static void ClickAt(uint32_t x, uint32_t y, bool right) {
    InputLatch.MouseX = x;
    InputLatch.MouseY = y;
    (right ? InputLatch.RightDownPending : InputLatch.LeftDownPending) = 1;
    if (right) {
      RightClickStep();
    } else {
      LeftClickStep();
    }
  }
};

TEST_F(InputStepsTest, PageKeysStepTheAltitude) {
  struct Case {
    uint32_t key;
    bool shift;
    uint32_t from, to;
  };
  const Case cases[] = {
      {vk::kPageUp, false, 254, 0},   {vk::kPageDown, false, 0, 254}, {vk::kPageUp, false, 65, 66},
      {vk::kPageDown, false, 65, 62}, {vk::kPageUp, true, 255, 0},    {vk::kPageDown, true, 0, 255},
      {vk::kPageUp, true, 64, 65},
  };
  for (const Case& c : cases) {
    SetKeyHeld(vk::kShift, c.shift);
    Tool.CurrentAltitude = c.from;
    RefreshCount = 0;
    PressKey(c.key);
    EXPECT_EQ(Tool.CurrentAltitude, c.to) << c.key << " shift " << c.shift << " from " << c.from;
    EXPECT_EQ(RefreshCount, 1);
  }
}

TEST_F(InputStepsTest, GeneralKeysAndWhichOfThemRefreshTheOptionsDialog) {
  // Every key that changes what the dialog shows refreshes it, G too; keys
  // that change nothing it shows do not.
  struct Case {
    uint32_t key;
    int refreshes;
  };
  const Case cases[] = {
      {vk::kSpace, 1}, {vk::kInsert, 0},    {vk::kHome, 1}, {vk::kEnd, 1}, {'9', 1},
      {'G', 1},        {vk::kBackspace, 0}, {'X', 0},       {'1', 0},      {'A', 0},
  };
  for (const Case& c : cases) {
    RefreshCount = 0;
    PressKey(c.key);
    EXPECT_EQ(RefreshCount, c.refreshes) << c.key;
  }
  // Space once, then every toggle once.
  EXPECT_EQ(Tool.EditMode, kTerrainMode);
  EXPECT_TRUE(Tool.TextOverlayOn);
  EXPECT_TRUE(Tool.ShowWalkMap);
  EXPECT_TRUE(Tool.ShowAltitudeMap);
  EXPECT_TRUE(Tool.ShowGrid);
  EXPECT_EQ(Tool.CurrentTileset, 0u);  // 1 + 1 wraps to 0
  PressKey('9');
  EXPECT_EQ(Tool.CurrentTileset, 1u);
  PressKey('G');
  EXPECT_FALSE(Tool.ShowGrid);

  // Without a dialog installed the commands still work.
  OptionsRefresh.routine = nullptr;
  PressKey(vk::kSpace);
  EXPECT_EQ(Tool.EditMode, kDoadsMode);
}

TEST_F(InputStepsTest, ModeCycleAndPlayersKeys) {
  for (uint32_t want : {1u, 2u, 3u, 4u}) {
    PressKey(vk::kSpace);
    EXPECT_EQ(Tool.EditMode, want);
  }
  // In Players mode digits choose the player (7 and 8 arm no hill), 0 does
  // nothing; each player chosen refreshes the dialog, the other keys do not.
  struct Case {
    uint32_t key;
    uint32_t player;
    int refreshes;
  };
  const Case cases[] = {{'5', 5, 1}, {'6', 6, 1}, {'0', 6, 0}, {'8', 8, 1},
                        {'7', 7, 1}, {'1', 1, 1}, {'9', 1, 0}};
  for (const Case& c : cases) {
    RefreshCount = 0;
    PressKey(c.key);
    EXPECT_EQ(Tool.CurrentPlayer, c.player) << c.key;
    EXPECT_EQ(RefreshCount, c.refreshes) << c.key;
  }
  EXPECT_FALSE(InputLatch.RaiseHillArmed);
  EXPECT_FALSE(InputLatch.LowerHillArmed);
  EXPECT_EQ(InputLatch.HillDirection, -1);
  EXPECT_EQ(Tool.CurrentTileset, 1u);  // 9 is no tileset key here
  RefreshCount = 0;
  PressKey(vk::kSpace);
  EXPECT_EQ(Tool.EditMode, kSelectMode);
  Tool.EditMode = kPlayersMode;
  PressKey(vk::kEscape);
  EXPECT_EQ(Tool.EditMode, kSelectMode);
  EXPECT_EQ(RefreshCount, 2);  // leaving Players mode shows Select
  PressKey(vk::kEscape);       // no command outside Players mode
  EXPECT_EQ(Tool.EditMode, kSelectMode);
}

TEST_F(InputStepsTest, DoadKindKeysOnlyInDoadsMode) {
  for (const uint32_t mode : {kSelectMode, kTerrainMode, kResourceMode}) {
    Tool.EditMode = mode;
    PressKey('2');
    EXPECT_EQ(Tool.CurrentDoadKind, 1u) << mode;
  }
  EXPECT_EQ(RefreshCount, 0);
  Tool.EditMode = kDoadsMode;
  const uint32_t kinds[] = {1, 5, 3, 4};
  for (uint32_t digit = 1; digit <= 4; ++digit) {
    RefreshCount = 0;
    PressKey('0' + digit);
    EXPECT_EQ(Tool.CurrentDoadKind, kinds[digit - 1]);
    EXPECT_EQ(RefreshCount, 1);
  }
}

TEST_F(InputStepsTest, RightClickPlacesByModeAndBackspaceRemovesTheLast) {
  View.ViewOrigin = {2, 3};
  for (const uint32_t mode : {kSelectMode, kTerrainMode}) {
    Tool.EditMode = mode;
    ClickAt(100, 70, true);
  }
  EXPECT_EQ(DoadList.LastIndex, -1);
  EXPECT_EQ(ResourceList.LastIndex, -1);

  Tool.EditMode = kDoadsMode;
  Tool.CurrentDoadKind = 5;
  ClickAt(100, 70, true);  // square (5, 5)
  ClickAt(10, 10, true);
  ClickAt(40, 10, true);
  ASSERT_EQ(DoadList.LastIndex, 2);
  EXPECT_EQ(DoadList.records[0].kind, 5u);
  EXPECT_EQ(DoadList.records[0].x, 160);
  EXPECT_EQ(DoadList.records[0].y, 160);
  for (int32_t want : {1, 0, -1, -1}) {
    PressKey(vk::kBackspace);
    EXPECT_EQ(DoadList.LastIndex, want);
  }

  Tool.EditMode = kResourceMode;
  ClickAt(100, 70, true);
  ASSERT_EQ(ResourceList.LastIndex, 0);
  EXPECT_EQ(ResourceList.records[0].x, 176);
  EXPECT_EQ(ResourceList.records[0].y, 176);
  EXPECT_EQ(ResourceList.records[0].amount, 2500u);
  EXPECT_EQ(ResourceList.records[0].maxAmount, 2500u);
  PressKey(vk::kBackspace);
  EXPECT_EQ(ResourceList.LastIndex, -1);

  // The start of the current player moves when its 5 x 5 block is a site.
  FillNewTerrain(DocumentMap, Tool.CurrentAltitude);
  RecomputeAltitudeRange(DocumentMap, Tool.CurrentAltitude);
  ComposeTerrain(DocumentMap);
  Tool.EditMode = kPlayersMode;
  Tool.CurrentPlayer = 3;
  ClickAt(100, 70, true);
  EXPECT_EQ(PlayerStarts.PlayerStartTable[2].x, 176);
  EXPECT_EQ(PlayerStarts.PlayerStartTable[2].y, 176);
  EXPECT_FALSE(PlayerStarts.PlayerStartTable[0].IsSet());

  // A consumed click does not act again.
  RightClickStep();
  EXPECT_EQ(InputLatch.RightDownPending, 0u);
}

TEST_F(InputStepsTest, LeftClickPicksWithShiftAndPaintsWithALetterKey) {
  Map.MapWidth = 100;
  Grids.TileGrid[5 * 256 + 4] = TileWord{0x00420123u};
  // Nothing held: nothing changes.
  const auto before = Grids.TileGrid;
  ClickAt(4 * 32 + 3, 5 * 32 + 3, false);
  EXPECT_TRUE(Grids.TileGrid == before);
  EXPECT_EQ(Tool.PickedValue, 1u);

  // Shift alone picks the whole word and paints nothing.
  SetKeyHeld(vk::kShift, true);
  ClickAt(4 * 32 + 3, 5 * 32 + 3, false);
  EXPECT_EQ(Tool.PickedValue, 0x00420123u);
  EXPECT_TRUE(Grids.TileGrid == before);
  SetKeyHeld(vk::kShift, false);

  // The letter keys in their order; the first held one counts.
  struct Case {
    uint32_t key;
    uint32_t word;
  };
  const Case cases[] = {{'Q', 0x00420123u}, {'W', 0x80000001u}, {'E', 2}, {'R', 3}, {'T', 4},
                        {'Y', 5},           {'U', 6},           {'I', 7}, {'O', 8}};
  for (const Case& c : cases) {
    SetKeyHeld(c.key, true);
    SetKeyHeld('O', true);  // later in the order than every other key
    ClickAt(10 * 32, 7 * 32, false);
    EXPECT_EQ(ReadTile(DocumentMap, 10, 7).word, c.word) << c.key;
    EXPECT_EQ(Tool.PaintValue, c.word);
    ResetHeldKeys();
  }

  // Shift with Q writes the square's own word back.
  SetKeyHeld(vk::kShift, true);
  SetKeyHeld('Q', true);
  ClickAt(4 * 32, 5 * 32, false);
  EXPECT_EQ(ReadTile(DocumentMap, 4, 5).word, 0x00420123u);
  // The key counts when the frame consumes the click, not when it came.
  ResetHeldKeys();
  InputLatch.MouseX = 20 * 32;
  InputLatch.LeftDownPending = 1;
  SetKeyHeld('E', true);
  LeftClickStep();
  EXPECT_EQ(ReadTile(DocumentMap, 20, 5).word, 2u);
}

TEST_F(InputStepsTest, HillKeysArmUntilTheirKeyUp) {
  FillNewTerrain(DocumentMap, Tool.CurrentAltitude);
  RecomputeAltitudeRange(DocumentMap, Tool.CurrentAltitude);
  ComposeTerrain(DocumentMap);
  const auto flat = Grids.TerrainGrid;
  InputLatch.MouseX = 704;  // the centre of cell (5, 10)
  InputLatch.MouseY = 352;

  // Press and release before one frame: armed, disarmed, nothing raised.
  KeyDown('8');
  KeyUp('8');
  KeyboardStep();
  EXPECT_FALSE(InputLatch.RaiseHillArmed);
  EXPECT_EQ(InputLatch.HillDirection, -1);
  EXPECT_TRUE(Grids.TerrainGrid == flat);

  // Held: raises in the frame of the key-down and every frame after it.
  PressKey('8');
  EXPECT_EQ(InputLatch.HillDirection, 1);
  EXPECT_EQ(ReadCell(DocumentMap, 5, 10).Corners(), 15u);
  InputLatch.MouseX += 128;  // over cell (6, 10)
  KeyboardStep();
  EXPECT_EQ(ReadCell(DocumentMap, 6, 10).Corners(), 15u);
  KeyUp('7');  // another key's release leaves raising armed
  KeyboardStep();
  EXPECT_TRUE(InputLatch.RaiseHillArmed);
  KeyUp('8');
  KeyboardStep();
  EXPECT_FALSE(InputLatch.RaiseHillArmed);

  PressKey('7');
  EXPECT_EQ(InputLatch.HillDirection, 0);
  EXPECT_TRUE(InputLatch.LowerHillArmed);
  EXPECT_EQ(ReadCell(DocumentMap, 6, 10).Corners(), 0u);  // lowered at once
  KeyUp('7');
  KeyboardStep();
  EXPECT_FALSE(InputLatch.LowerHillArmed);
  EXPECT_EQ(InputLatch.HillDirection, -1);
}

TEST_F(InputStepsTest, XRestartsTheFrameAverage) {
  FrameTimer.TotalTicks = 5000;
  FrameTimer.FrameCount = 10;
  PressKey('X');
  EXPECT_EQ(FrameTimer.TotalTicks, 0u);
  EXPECT_EQ(FrameTimer.FrameCount, 0u);
}

}  // namespace
}  // namespace tesk
