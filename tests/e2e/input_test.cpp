// Keys and mouse buttons of the running editor, from the real events to
// the map, through the latch that the next frame consumes.
#include "app/document_map.h"
#include "app/frame_pace.h"
#include "editor_window_fixture.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "platform/key_state.h"
#include "terrain/geometry.h"

namespace tesk {
namespace {

class InputTest : public EditorWindowTest {
 protected:
  static MapCell CellUnder(uint32_t x, uint32_t y) {
    const IsoCellRef cell = PickIsoCell(x, y, View.ViewOrigin);
    return ReadCell(DocumentMap, cell.column, cell.row);
  }
  // Window-system auto-repeat: a release and a press, both repeats.
  static void Repeat(Qt::Key key, const char* text) {
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text, true);
    QApplication::sendEvent(ViewWidget(), &release);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text, true);
    QApplication::sendEvent(ViewWidget(), &press);
  }
};

// Both paces of the loop with key 8 held. Mouse positions reported between
// two passes: the default pace shows each in a frame of its own, the
// continuous pace shows them in one frame, which takes every position of the
// pointer trail; either way the hill rises under each.
class HeldKeyPaceTest : public InputTest, public ::testing::WithParamInterface<FramePace> {};

TEST_P(HeldKeyPaceTest, Key8HeldRaisesUnderEveryReportedPositionUntilReleased) {
  SetFramePace(GetParam());
  const QPoint a(150, 150), b(450, 300), c(650, 450);
  const MapCell flat = CellUnder(a.x(), a.y());
  MoveMouse(a.x(), a.y());
  PressKey(Qt::Key_8);
  Pass();
  EXPECT_NE(CellUnder(a.x(), a.y()), flat);
  EXPECT_TRUE(InputLatch.RaiseHillArmed);
  EXPECT_EQ(InputLatch.HillDirection, 1);
  // Held, the key acts in every pass, also one without any event.
  const uint32_t frames = FrameTimer.FrameCount;
  Pass();
  EXPECT_EQ(FrameTimer.FrameCount, frames + 1);
  // Repeated key-downs and two positions between passes.
  MoveMouse(c.x(), c.y());
  Repeat(Qt::Key_8, "8");
  Repeat(Qt::Key_8, "8");
  MoveMouse(b.x(), b.y());
  Pass();
  EXPECT_NE(CellUnder(b.x(), b.y()), flat);
  EXPECT_NE(CellUnder(c.x(), c.y()), flat);
  // A position before the release still counts, one after it not.
  MoveMouse(a.x(), a.y() + 128);
  ReleaseKey(Qt::Key_8);
  MoveMouse(a.x(), a.y() + 256);
  Pass();
  EXPECT_FALSE(InputLatch.RaiseHillArmed);
  EXPECT_EQ(InputLatch.HillDirection, -1);
  EXPECT_NE(CellUnder(a.x(), a.y() + 128), flat);
  EXPECT_EQ(CellUnder(a.x(), a.y() + 256), flat);
  MoveMouse(300, 520);
  Pass();
  EXPECT_EQ(CellUnder(300, 520), flat);
}

INSTANTIATE_TEST_SUITE_P(BothPaces, HeldKeyPaceTest,
                         ::testing::Values(FramePace::OnChange, FramePace::Continuous),
                         [](const ::testing::TestParamInfo<FramePace>& info) {
                           return info.param == FramePace::OnChange ? "OnChange" : "Continuous";
                         });

TEST_F(InputTest, APressAndReleaseBetweenTwoFramesDoNothing) {
  const MapCell flat = CellUnder(300, 300);
  MoveMouse(300, 300);
  PressKey(Qt::Key_7);
  ReleaseKey(Qt::Key_7);
  Pass();
  EXPECT_EQ(CellUnder(300, 300), flat);
  EXPECT_FALSE(InputLatch.LowerHillArmed);
  PressKey(Qt::Key_8);
  ReleaseKey(Qt::Key_8);
  Pass();
  EXPECT_EQ(CellUnder(300, 300), flat);
}

TEST_F(InputTest, ShiftClickPicksAndQClickPaintsThePickedWord) {
  const TileWord source = TileWord{0x80000001u};
  WriteTile(DocumentMap, source, 2, 1);
  PressKey(Qt::Key_Shift, Qt::ShiftModifier);
  Click(Qt::LeftButton, 70, 40);  // square (2, 1)
  Pass();
  ReleaseKey(Qt::Key_Shift);
  EXPECT_EQ(Tool.PickedValue, source.word);
  EXPECT_FALSE(IsKeyHeld(0x10));

  PressKey(Qt::Key_Q);
  Click(Qt::LeftButton, 5 * 32 + 3, 7 * 32 + 3);
  Pass();
  ReleaseKey(Qt::Key_Q);
  EXPECT_EQ(ReadTile(DocumentMap, 5, 7), source);
  // A click with no letter held paints nothing.
  const TileWord before = ReadTile(DocumentMap, 6, 7);
  Click(Qt::LeftButton, 6 * 32 + 3, 7 * 32 + 3);
  Pass();
  EXPECT_EQ(ReadTile(DocumentMap, 6, 7), before);
}

TEST_F(InputTest, TheLetterIsReadWhenTheFrameTakesTheClick) {
  Click(Qt::LeftButton, 8 * 32 + 1, 3 * 32 + 1);
  PressKey(Qt::Key_E);  // held after the click, before the frame
  Pass();
  ReleaseKey(Qt::Key_E);
  EXPECT_EQ(ReadTile(DocumentMap, 8, 3).word, 2u);
}

TEST_F(InputTest, ADoubleClickPaintsOnce) {
  PressKey(Qt::Key_W);
  QTest::mouseClick(ViewWidget(), Qt::LeftButton, {}, QPoint(40, 40));
  Pass();
  WriteTile(DocumentMap, TileWord{7}, 1, 1);
  QTest::mouseDClick(ViewWidget(), Qt::LeftButton, {}, QPoint(40, 40));
  Pass();
  ReleaseKey(Qt::Key_W);
  EXPECT_EQ(ReadTile(DocumentMap, 1, 1).word, 7u);
}

TEST_F(InputTest, RightClicksPlaceByModeAndBackspaceRemoves) {
  TapKey(Qt::Key_Space);
  TapKey(Qt::Key_Space);
  ASSERT_EQ(Tool.EditMode, kDoadsMode);
  Click(Qt::RightButton, 3 * 32 + 5, 4 * 32 + 9);
  Pass();
  ASSERT_EQ(DoadList.LastIndex, 0);
  EXPECT_EQ(DoadList.records[0].kind, 1u);
  EXPECT_EQ(DoadList.records[0].x, 96);
  EXPECT_EQ(DoadList.records[0].y, 128);
  TapKey(Qt::Key_2);
  Click(Qt::RightButton, 10 * 32, 4 * 32);
  Pass();
  ASSERT_EQ(DoadList.LastIndex, 1);
  EXPECT_EQ(DoadList.records[1].kind, 5u);
  TapKey(Qt::Key_Backspace);
  EXPECT_EQ(DoadList.LastIndex, 0);

  TapKey(Qt::Key_Space);
  ASSERT_EQ(Tool.EditMode, kResourceMode);
  Click(Qt::RightButton, 6 * 32 + 1, 2 * 32 + 1);
  Pass();
  ASSERT_EQ(ResourceList.LastIndex, 0);
  EXPECT_EQ(ResourceList.records[0].x, 6 * 32 + 16);
  EXPECT_EQ(ResourceList.records[0].y, 2 * 32 + 16);
  EXPECT_EQ(ResourceList.records[0].amount, 2500u);
  TapKey(Qt::Key_Backspace);
  TapKey(Qt::Key_Backspace);
  EXPECT_EQ(ResourceList.LastIndex, -1);
  EXPECT_EQ(DoadList.LastIndex, 0);

  TapKey(Qt::Key_Space);
  ASSERT_EQ(Tool.EditMode, kPlayersMode);
  TapKey(Qt::Key_3);
  EXPECT_EQ(Tool.CurrentPlayer, 3u);
  Click(Qt::RightButton, 15 * 32 + 2, 10 * 32 + 2);
  Pass();
  EXPECT_EQ(PlayerStarts.PlayerStartTable[2].x, 15 * 32 + 16);
  EXPECT_EQ(PlayerStarts.PlayerStartTable[2].y, 10 * 32 + 16);

  // Select and Terrain place nothing.
  TapKey(Qt::Key_Escape);
  ASSERT_EQ(Tool.EditMode, kSelectMode);
  Click(Qt::RightButton, 300, 300);
  Pass();
  TapKey(Qt::Key_Space);
  Click(Qt::RightButton, 300, 300);
  Pass();
  EXPECT_EQ(DoadList.LastIndex, 0);
  EXPECT_EQ(ResourceList.LastIndex, -1);
}

TEST_F(InputTest, SpaceCyclesTheModesAndEscapeLeavesPlayersMode) {
  const uint32_t cycle[] = {kTerrainMode, kDoadsMode, kResourceMode, kPlayersMode, kSelectMode};
  for (uint32_t mode : cycle) {
    TapKey(Qt::Key_Space);
    EXPECT_EQ(Tool.EditMode, mode);
  }
  TapKey(Qt::Key_Escape);  // no command outside Players mode
  EXPECT_EQ(Tool.EditMode, kSelectMode);
  for (int i = 0; i < 4; ++i) TapKey(Qt::Key_Space);
  TapKey(Qt::Key_Escape);
  EXPECT_EQ(Tool.EditMode, kSelectMode);
}

TEST_F(InputTest, PageKeysStepTheAltitudeByTwoOrWithShiftByOne) {
  struct Case {
    uint32_t from;
    Qt::Key key;
    bool shift;
    uint32_t to;
  };
  const Case cases[] = {
      {254, Qt::Key_PageUp, false, 0}, {0, Qt::Key_PageDown, false, 254},
      {65, Qt::Key_PageUp, false, 66}, {65, Qt::Key_PageDown, false, 62},
      {255, Qt::Key_PageUp, true, 0},  {64, Qt::Key_PageDown, true, 63},
  };
  for (const Case& c : cases) {
    Tool.CurrentAltitude = c.from;
    // QTest presses Shift before the key and lets it go after it.
    const Qt::KeyboardModifiers modifiers = c.shift ? Qt::ShiftModifier : Qt::NoModifier;
    PressKey(c.key, modifiers);
    Pass();
    ReleaseKey(c.key, modifiers);
    EXPECT_EQ(Tool.CurrentAltitude, c.to) << c.from << " " << c.key << " " << c.shift;
  }
}

TEST_F(InputTest, LetterKeysOfACyrillicLayoutActByTheirPlaces) {
  // The key a Cyrillic layout gives, with the XKB key code of its place.
  const auto cyrillic = [](QEvent::Type type, int key, quint32 scanCode) {
    QKeyEvent event(type, key, Qt::NoModifier, scanCode, 0, 0, QString(QChar(key)));
    QApplication::sendEvent(ViewWidget(), &event);
  };
  struct Case {
    int key;  // on the key of
    quint32 scanCode;
    uint32_t painted;
  };
  const Case cases[] = {
      {0x0423, 26, 2},            // E: tile 2
      {0x0426, 25, 0x80000001u},  // W: blocked
      {0x0428, 31, 7},            // I: tile 7
  };
  uint32_t column = 2;
  for (const Case& c : cases) {
    cyrillic(QEvent::KeyPress, c.key, c.scanCode);
    Click(Qt::LeftButton, static_cast<int>(32 * column + 5), 32 * 4 + 5);
    Pass();
    cyrillic(QEvent::KeyRelease, c.key, c.scanCode);
    EXPECT_EQ(ReadTile(DocumentMap, static_cast<int32_t>(column), 4).word, c.painted) << c.key;
    ++column;
  }
  // G and X are commands too.
  cyrillic(QEvent::KeyPress, 0x041F, 42);
  cyrillic(QEvent::KeyRelease, 0x041F, 42);
  Pass();
  EXPECT_TRUE(Tool.ShowGrid);
}

TEST_F(InputTest, KeysGoToTheWindowThatHasTheFocus) {
  // Keys typed into another window are no commands, but still count as held.
  QWidget other;
  other.show();
  QTest::keyPress(&other, Qt::Key_Space);
  EXPECT_TRUE(IsKeyHeld(0x20));
  QTest::keyRelease(&other, Qt::Key_Space);
  Pass();
  EXPECT_EQ(Tool.EditMode, kSelectMode);
  EXPECT_FALSE(IsKeyHeld(0x20));
}

}  // namespace
}  // namespace tesk
