// The loop's pace in the running editor: at rest a pass runs a frame only
// when a message has come since the last one or while a key or mouse button
// is held; with a button held every reported mouse position gets a frame;
// the continuous pace runs a frame on every pass.
#include "app/frame_pace.h"

#include <QTimer>
#include <functional>

#include "app/resources.h"
#include "editor_window_fixture.h"

namespace tesk {
namespace {

class FramePaceTest : public EditorWindowTest {
 protected:
  static void MoveHolding(Qt::MouseButtons buttons, int x, int y) {
    QMouseEvent move(QEvent::MouseMove, QPointF(x, y), ViewWidget()->mapToGlobal(QPointF(x, y)),
                     Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(ViewWidget(), &move);
  }
  // Frames the pass after `act` runs.
  static uint32_t FramesOfAPassAfter(const std::function<void()>& act) {
    const uint32_t before = FrameTimer.FrameCount;
    act();
    Pass();
    return FrameTimer.FrameCount - before;
  }
};

TEST_F(FramePaceTest, AtRestAPassRunsAFrameOnlyAfterAMessageOrWhileSomethingIsHeld) {
  const auto nothing = [] {};
  struct Step {
    const char* what;
    std::function<void()> act;
    uint32_t frames;
  };
  const Step steps[] = {
      {"nothing", nothing, 0},
      {"a mouse move", [] { MoveMouse(300, 200); }, 1},
      {"nothing after it", nothing, 0},
      {"G pressed", [] { PressKey(Qt::Key_G); }, 1},
      {"G still held", nothing, 1},
      {"G released", [] { ReleaseKey(Qt::Key_G); }, 1},
      {"nothing after the release", nothing, 0},
      {"the left button pressed",
       [] {
         QTest::mousePress(ViewWidget(), Qt::LeftButton, {}, {50, 50});
       },
       1},
      {"the button still held", nothing, 1},
      {"the button released",
       [] {
         QTest::mouseRelease(ViewWidget(), Qt::LeftButton, {}, {50, 50});
       },
       1},
      {"nothing after the click", nothing, 0},
      {"a menu command", [] { PostMenuCommand(kMenuMiniMap); }, 1},
      {"nothing after the command", nothing, 0},
  };
  for (const Step& step : steps) {
    EXPECT_EQ(FramesOfAPassAfter(step.act), step.frames) << step.what;
  }
}

TEST_F(FramePaceTest, TheFrameTimeOfTheTextOverlayRestsWithTheFrames) {
  TapKey(Qt::Key_Insert);
  ASSERT_TRUE(Tool.TextOverlayOn);
  Pass();  // the frame after the key's, which changed what the overlay shows
  const std::string shown = FrameTimer.FrameTimeText;
  EXPECT_EQ(FramesOfAPassAfter([] {}), 0u);
  EXPECT_EQ(FramesOfAPassAfter([] {}), 0u);
  EXPECT_EQ(FrameTimer.FrameTimeText, shown);
}

TEST_F(FramePaceTest, EveryPositionReportedWithAButtonHeldGetsAFrameOfItsOwn) {
  QTest::mousePress(ViewWidget(), Qt::LeftButton, {}, {40, 40});
  // Four positions in one pass: a frame for the press's and the first two
  // moves' before the next replaces them, and the pass's frame for the last.
  EXPECT_EQ(FramesOfAPassAfter([] {
              MoveHolding(Qt::LeftButton, 100, 40);
              MoveHolding(Qt::LeftButton, 160, 40);
              MoveHolding(Qt::LeftButton, 220, 40);
            }),
            4u);
  QTest::mouseRelease(ViewWidget(), Qt::LeftButton, {}, {220, 40});
  Pass();
  // Without a button the positions of one pass share its frame.
  EXPECT_EQ(FramesOfAPassAfter([] {
              MoveMouse(300, 40);
              MoveMouse(360, 40);
            }),
            1u);
}

TEST_F(FramePaceTest, TheContinuousPaceRunsAFrameOnEveryPass) {
  SetFramePace(FramePace::Continuous);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(FramesOfAPassAfter([] {}), 1u);
  QTest::mousePress(ViewWidget(), Qt::LeftButton, {}, {40, 40});
  EXPECT_EQ(FramesOfAPassAfter([] {
              MoveHolding(Qt::LeftButton, 100, 40);
              MoveHolding(Qt::LeftButton, 160, 40);
            }),
            1u);
  QTest::mouseRelease(ViewWidget(), Qt::LeftButton, {}, {160, 40});
}

TEST_F(FramePaceTest, WaitingEndsWithTheMessageThatCameAndAFrameFollows) {
  Pass();
  ASSERT_FALSE(FrameWanted());
  QTimer::singleShot(20, [] { MoveMouse(200, 100); });
  for (int i = 0; i < 100 && InputLatch.MouseX != 200u; ++i) WaitForMessages();
  EXPECT_EQ(InputLatch.MouseX, 200u);
  EXPECT_TRUE(FrameWanted());
  EXPECT_EQ(FramesOfAPassAfter([] {}), 1u);
}

}  // namespace
}  // namespace tesk
