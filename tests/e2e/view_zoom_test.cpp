// The view's scales 1:1, 1:2 and 1:4: the keys, the wheel and the menu that
// change them, the squares the scroll bars page by, and the cell under the
// mouse at each scale.
#include <QWheelEvent>

#include "app/edit_settings.h"
#include "app/resources.h"
#include "app/view_scrolling.h"
#include "editor_window_fixture.h"
#include "render/surface_set.h"
#include "terrain/geometry.h"

namespace tesk {
namespace {

class ViewZoomTest : public EditorWindowTest {
 protected:
  static void CtrlWheel(int angle, QPointF at = QPointF(0, 0)) {
    QWheelEvent wheel(at, ViewWidget()->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(ViewWidget(), &wheel);
    Pass();
  }
  // The scale, and the bars paging by the whole squares that 800 x 600
  // window pixels show at it.
  static void ExpectScale(uint32_t scale, const char* after) {
    EXPECT_EQ(View.ViewScale, scale) << after;
    EXPECT_EQ(Bar(Shell.HorizontalScrollBar)->pageStep(), static_cast<int>(800 * scale / 32))
        << after;
    EXPECT_EQ(Bar(Shell.VerticalScrollBar)->pageStep(), static_cast<int>(600 * scale / 32))
        << after;
  }
};

TEST_F(ViewZoomTest, ShortcutsMenuAndCtrlWheelStepThroughTheThreeScales) {
  Widget(Shell.MainWindow)->activateWindow();
  ViewWidget()->setFocus();
  ExpectScale(1, "at start-up");
  struct Step {
    Qt::Key key;
    uint32_t scale;
  };
  const Step keys[] = {
      {Qt::Key_Minus, 2}, {Qt::Key_Minus, 4}, {Qt::Key_Minus, 4},
      {Qt::Key_Equal, 2}, {Qt::Key_Equal, 1}, {Qt::Key_Equal, 1},
      {Qt::Key_Minus, 2}, {Qt::Key_Minus, 4}, {Qt::Key_0, 1},
  };
  for (const Step& step : keys) {
    QTest::keyClick(ViewWidget(), step.key, Qt::ControlModifier);
    Pass();
    ExpectScale(step.scale, "shortcut");
  }
  // The keys reached no key command (0 is a paint key).
  EXPECT_EQ(Tool.EditMode, kSelectMode);

  const std::pair<uint32_t, uint32_t> menu[] = {
      {kMenuZoomOut, 2}, {kMenuZoomOut, 4}, {kMenuZoomIn, 2}, {kMenuActualSize, 1}};
  for (const auto& [item, scale] : menu) {
    ChooseMenu(item);
    ExpectScale(scale, "menu");
  }

  // Towards the user zooms out, away in; a quarter notch does nothing yet.
  const std::pair<int, uint32_t> wheel[] = {{-120, 2}, {-120, 4}, {-120, 4}, {120, 2},
                                            {30, 2},   {30, 2},   {60, 1}};
  for (const auto& [angle, scale] : wheel) {
    CtrlWheel(angle);
    ExpectScale(scale, "Ctrl+wheel");
    EXPECT_EQ(View.ViewOrigin.row, 0u) << "Ctrl+wheel at the corner does not scroll";
  }
}

TEST_F(ViewZoomTest, CtrlWheelKeepsTheMapPointUnderThePointerAndTheKeysTheTopLeftSquare) {
  // The map pixel (full size) under window pixel (400, 300).
  const auto underPointer = [] {
    return std::pair<int, int>{int(View.ViewOrigin.column * 32 + 400 * View.ViewScale),
                               int(View.ViewOrigin.row * 32 + 300 * View.ViewScale)};
  };
  View.ViewOrigin = {100, 100};
  MoveMouse(400, 300);
  for (int angle : {-120, -120, 120, 120}) {
    const auto before = underPointer();
    CtrlWheel(angle, QPointF(400, 300));
    const auto after = underPointer();
    // In place to the square: the origin moves by whole squares, nearest.
    EXPECT_LE(std::abs(after.first - before.first), 16) << View.ViewScale;
    EXPECT_LE(std::abs(after.second - before.second), 16) << View.ViewScale;
    EXPECT_EQ(InputLatch.MouseX, 400 * View.ViewScale);
    EXPECT_EQ(InputLatch.MouseY, 300 * View.ViewScale);
  }
  EXPECT_EQ(View.ViewScale, 1u);
  EXPECT_NEAR(View.ViewOrigin.column, 100u, 1u);
  EXPECT_NEAR(View.ViewOrigin.row, 100u, 1u);

  // Near the map's far corner the edges stop the view.
  View.ViewOrigin = {231, 238};
  CtrlWheel(-120, QPointF(10, 10));
  EXPECT_EQ(View.ViewOrigin.column, 256u - 50u);
  EXPECT_EQ(View.ViewOrigin.row, 256u - 37u);
  CtrlWheel(120, QPointF(10, 10));

  // The menu keeps the top-left square, and the latched pointer follows.
  View.ViewOrigin = {100, 100};
  ChooseMenu(kMenuZoomOut);
  EXPECT_EQ(View.ViewOrigin.column, 100u);
  EXPECT_EQ(View.ViewOrigin.row, 100u);
  EXPECT_EQ(InputLatch.MouseX, 800u);
  EXPECT_EQ(InputLatch.MouseY, 600u);
}

TEST_F(ViewZoomTest, ZoomingOutNearTheFarEdgeKeepsTheViewInsideTheMap) {
  View.ViewOrigin = {231, 238};  // the largest origin at 1:1 of 256 x 256
  ChooseMenu(kMenuZoomOut);
  EXPECT_EQ(View.ViewOrigin.column, 256u - 50u);
  EXPECT_EQ(View.ViewOrigin.row, 256u - 37u);
  ChooseMenu(kMenuZoomOut);
  EXPECT_EQ(View.ViewOrigin.column, 256u - 100u);
  EXPECT_EQ(View.ViewOrigin.row, 256u - 75u);
  EXPECT_EQ(Bar(Shell.HorizontalScrollBar)->value(), 156);
  EXPECT_EQ(Bar(Shell.VerticalScrollBar)->value(), 181);
}

TEST_F(ViewZoomTest, TheMouseFindsTheCellDrawnUnderItAtEachScale) {
  View.ViewOrigin = {20, 30};
  struct Case {
    uint32_t menu;
    uint32_t scale;
    int32_t column, row;
  };
  // Cells near the far corner of the window at each scale, out of the 1:1
  // view at the smaller scales.
  const Case cases[] = {
      {kMenuActualSize, 1, 10, 47}, {kMenuZoomOut, 2, 16, 64}, {kMenuZoomOut, 4, 27, 100}};
  for (const Case& c : cases) {
    ChooseMenu(c.menu);
    ASSERT_EQ(View.ViewScale, c.scale);
    // The middle of the cell's 128 x 64 box, in the full-size view, and the
    // window pixel that shows it.
    const PixelPoint box = IsoCellToView(c.column, c.row, View.ViewOrigin);
    const int x = (box.x + 64) / static_cast<int>(c.scale);
    const int y = (box.y + 32) / static_cast<int>(c.scale);
    ASSERT_TRUE(x >= 0 && x < 800 && y >= 0 && y < 600) << x << ", " << y;
    MoveMouse(x, y);
    EXPECT_EQ(StatusText(2), QString("Iso X,Y: %1, %2").arg(c.column).arg(c.row)) << c.scale;
    EXPECT_EQ(InputLatch.MouseX, static_cast<uint32_t>(x) * c.scale);
  }
}

TEST_F(ViewZoomTest, AtOneToTwoTheMirrorLineRunsDownTheWholeView) {
  ChooseMirror(MirrorMode::kLeftRight);
  MoveViewOrigin(120, 0);  // the map's centre line at full-size view x 256
  ChooseMenu(kMenuZoomOut);
  Pass();
  const LockedPixels frame = LockSurface(*Surfaces.SystemBackSurface);
  int rowsWithTheLine = 0;
  for (int y = 0; y < 600; ++y) {
    const uint16_t pixel = *PixelAt(frame, kGuardBand + 128, kGuardBand + y);
    rowsWithTheLine += pixel == 0x07FF || pixel == 0x0000 ? 1 : 0;
  }
  UnlockSurface(*Surfaces.SystemBackSurface);
  EXPECT_EQ(rowsWithTheLine, 600) << "cyan and black dashes from the top to the bottom";
}

TEST_F(ViewZoomTest, TheSmallerScalesShowSampledPixelsOfTheFullSizeTerrain) {
  View.ViewOrigin = {40, 50};
  for (const uint32_t scale : {2u, 4u}) {
    ChooseMenu(kMenuZoomOut);
    ASSERT_EQ(View.ViewScale, scale);
    Pass();
    // The terrain of the view's squares drawn at full size, beside the frame.
    const LockedPixels terrain = LockSurface(*Surfaces.ZoomTerrainSurface);
    const LockedPixels frame = LockSurface(*Surfaces.SystemBackSurface);
    const int step = static_cast<int>(scale);
    int differences = 0, distinct = 0;
    for (int y = 0; y < 600; y += 7) {
      for (int x = 0; x < 800; x += 11) {
        const uint16_t drawn = *PixelAt(terrain, step * x, step * y);
        differences += *PixelAt(frame, 224 + x, 224 + y) != drawn;
        distinct += drawn != *PixelAt(terrain, 0, 0);
      }
    }
    UnlockSurface(*Surfaces.SystemBackSurface);
    UnlockSurface(*Surfaces.ZoomTerrainSurface);
    EXPECT_EQ(differences, 0) << scale;
    EXPECT_GT(distinct, 0) << "the terrain is not one colour";
  }
}

}  // namespace
}  // namespace tesk
