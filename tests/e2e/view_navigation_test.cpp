// The view moved from the keyboard and the mouse: the arrow keys, the wheel
// and the middle button, each keeping the view inside the map as the scroll
// bars do and moving the bars with it.
#include <QWheelEvent>

#include "app/scroll_bars.h"
#include "app/view_scrolling.h"
#include "editor_window_fixture.h"
#include "terrain/geometry.h"

namespace tesk {
namespace {

class ViewNavigationTest : public EditorWindowTest {
 protected:
  static void Wheel(QPoint angle, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWheelEvent wheel(QPointF(400, 300), ViewWidget()->mapToGlobal(QPointF(400, 300)), QPoint(),
                      angle, Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(ViewWidget(), &wheel);
  }
  static void MiddleTo(int x, int y, Qt::MouseButtons held = Qt::MiddleButton) {
    QMouseEvent move(QEvent::MouseMove, QPointF(x, y), ViewWidget()->mapToGlobal(QPointF(x, y)),
                     Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(ViewWidget(), &move);
  }
  static void PlaceView(uint32_t column, uint32_t row) {
    View.ViewOrigin = {column, row};
    UpdateScrollBars();
  }
  // The origin, and the bars showing it.
  static void ExpectView(uint32_t column, uint32_t row, const char* after) {
    EXPECT_EQ(View.ViewOrigin.column, column) << after;
    EXPECT_EQ(View.ViewOrigin.row, row) << after;
    EXPECT_EQ(Bar(Shell.HorizontalScrollBar)->value(), static_cast<int>(column)) << after;
    EXPECT_EQ(Bar(Shell.VerticalScrollBar)->value(), static_cast<int>(row)) << after;
  }
};

TEST_F(ViewNavigationTest, ArrowKeysMoveBySquareOrWithShiftByAViewAndStopAtTheEdges) {
  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    uint32_t column, row;
  };
  const Step fromTopLeft[] = {
      {Qt::Key_Right, Qt::NoModifier, 1, 0},     {Qt::Key_Down, Qt::NoModifier, 1, 1},
      {Qt::Key_Left, Qt::NoModifier, 0, 1},      {Qt::Key_Left, Qt::NoModifier, 0, 1},
      {Qt::Key_Up, Qt::NoModifier, 0, 0},        {Qt::Key_Up, Qt::NoModifier, 0, 0},
      {Qt::Key_Right, Qt::ShiftModifier, 25, 0}, {Qt::Key_Down, Qt::ShiftModifier, 25, 18},
      {Qt::Key_Left, Qt::ShiftModifier, 0, 18},  {Qt::Key_Up, Qt::ShiftModifier, 0, 0},
  };
  for (const Step& step : fromTopLeft) {
    View.ViewDirty = false;
    TapKey(step.key, step.modifiers);
    ExpectView(step.column, step.row, "from the top left");
  }
  // The far edges: 256 - 25 and 256 - 18.
  PlaceView(229, 236);
  const Step toBottomRight[] = {
      {Qt::Key_Right, Qt::NoModifier, 230, 236},   {Qt::Key_Right, Qt::ShiftModifier, 231, 236},
      {Qt::Key_Right, Qt::NoModifier, 231, 236},   {Qt::Key_Down, Qt::NoModifier, 231, 237},
      {Qt::Key_Down, Qt::ShiftModifier, 231, 238}, {Qt::Key_Down, Qt::NoModifier, 231, 238},
  };
  for (const Step& step : toBottomRight) {
    PressKey(step.key, step.modifiers);
    // The view moves at once, as with the bars; the next frame draws it.
    EXPECT_TRUE(View.ViewDirty);
    ReleaseKey(step.key, step.modifiers);
    Pass();
    ExpectView(step.column, step.row, "to the bottom right");
  }
  EXPECT_FALSE(View.ViewDirty);  // the frame redrew the view
}

TEST_F(ViewNavigationTest, ArrowKeysActInEveryModeAndLeaveTheKeyLatchAlone) {
  for (int i = 0; i < 4; ++i) TapKey(Qt::Key_Space);
  ASSERT_EQ(Tool.EditMode, kPlayersMode);
  TapKey(Qt::Key_Down);
  ExpectView(0, 1, "in Players mode");
  // Space, then an arrow before the frame: Space still runs.
  PressKey(Qt::Key_Space);
  PressKey(Qt::Key_Right);
  Pass();
  ReleaseKey(Qt::Key_Right);
  ReleaseKey(Qt::Key_Space);
  EXPECT_EQ(Tool.EditMode, kSelectMode);
  ExpectView(1, 1, "with Space pending");
}

TEST_F(ViewNavigationTest, TheWheelScrollsThreeSquaresANotchAndAcrossWithShiftOrSideways) {
  struct Step {
    QPoint angle;
    Qt::KeyboardModifiers modifiers;
    uint32_t column, row;
  };
  const Step steps[] = {
      {QPoint(0, -120), Qt::NoModifier, 0, 3},     // towards the user: down
      {QPoint(0, -240), Qt::NoModifier, 0, 9},     // two notches at once
      {QPoint(0, 120), Qt::NoModifier, 0, 6},      // away: up
      {QPoint(0, 360), Qt::NoModifier, 0, 0},      // stops at the top
      {QPoint(0, -120), Qt::ShiftModifier, 3, 0},  // Shift: right
      {QPoint(0, 120), Qt::ShiftModifier, 0, 0},   // and left
      {QPoint(-120, 0), Qt::NoModifier, 3, 0},     // a sideways turn to the right
      {QPoint(120, 0), Qt::NoModifier, 0, 0},      // to the left
  };
  for (const Step& step : steps) {
    Wheel(step.angle, step.modifiers);
    ExpectView(step.column, step.row, "wheel");
  }
  // A fine wheel: four turns of a quarter notch make one notch.
  for (int i = 0; i < 4; ++i) Wheel(QPoint(0, -30));
  ExpectView(0, 3, "fine wheel");
  // At the bottom edge.
  PlaceView(100, 237);
  Wheel(QPoint(0, -120));
  ExpectView(100, 238, "bottom edge");
  Pass();
  EXPECT_FALSE(View.ViewDirty);
}

TEST_F(ViewNavigationTest, TheMiddleButtonDragsTheMapAlongWithTheMouse) {
  PlaceView(10, 10);
  QTest::mousePress(ViewWidget(), Qt::MiddleButton, {}, QPoint(400, 300));
  // Two squares left and three up: the map follows the mouse.
  MiddleTo(400 - 64, 300 - 96);
  ExpectView(12, 13, "dragged up and left");
  MiddleTo(400 - 70, 300 - 100);  // not yet a whole square more
  ExpectView(12, 13, "within the square");
  MiddleTo(400 + 320, 300 + 150);
  ExpectView(0, 6, "dragged right and down, stopped at the left edge");
  QTest::mouseRelease(ViewWidget(), Qt::MiddleButton, {}, QPoint(720, 450));
  MiddleTo(100, 100, Qt::NoButton);
  ExpectView(0, 6, "after the release");

  // Towards the far corner the view stops at the largest origin.
  PlaceView(225, 230);
  QTest::mousePress(ViewWidget(), Qt::MiddleButton, {}, QPoint(700, 500));
  MiddleTo(100, 100);
  ExpectView(231, 238, "far corner");
  // A release outside the view ends the drag at the next move inside.
  MiddleTo(300, 300, Qt::NoButton);
  MiddleTo(700, 500);
  ExpectView(231, 238, "the drag has ended");
  // The status bar names the cell under the mouse at the new origin.
  const IsoCellRef cell = PickIsoCell(700, 500, View.ViewOrigin);
  EXPECT_EQ(StatusText(2), QString("Iso X,Y: %1, %2").arg(cell.column).arg(cell.row));
}

TEST_F(ViewNavigationTest, KeysAndTheWheelScrollByTheViewsPage) {
  // A view of another size (a larger window, another scale) has another
  // page; scrolling takes it from ViewExtent.
  ViewExtent.page = {50, 36};
  UpdateScrollBars();
  TapKey(Qt::Key_Right, Qt::ShiftModifier);
  TapKey(Qt::Key_Down, Qt::ShiftModifier);
  ExpectView(50, 36, "one page");
  PlaceView(200, 210);
  TapKey(Qt::Key_Right, Qt::ShiftModifier);
  TapKey(Qt::Key_Down, Qt::ShiftModifier);
  ExpectView(206, 220, "the largest origin of the larger view");
}

}  // namespace
}  // namespace tesk
