// The main window of the running editor: its window, layout, status texts,
// scrolling and the frames it shows.
#include <QMenuBar>
#include <QStyle>

#include "app/document_map.h"
#include "app/main_window_proc.h"
#include "app/scroll_bars.h"
#include "editor_window_fixture.h"
#include "render/surface_set.h"
#include "support/scroll_bar_parts.h"
#include "terrain/geometry.h"

namespace tesk {
namespace {

// Drives the running editor with Qt mouse events and direct state writes, then checks the Shell's
// widgets, the view origin and the shared surfaces. Clicks and drags on the bars change the origin
// at once, while the dirty mark stays set until a Pass has run. A test that writes the origin or
// the map size by hand calls UpdateScrollBars before it clicks, so that the bars start from the
// same position as the view.
class MainWindowTest : public EditorWindowTest {
 protected:
  // The point is worked out anew for each click, because the thumb and the page areas beside it
  // move with the bar's value.
  static void ClickBar(WindowHandle bar, QStyle::SubControl part) {
    QTest::mouseClick(Bar(bar), Qt::LeftButton, {}, ScrollBarPartCentre(Bar(bar), part));
  }
};

// The rectangles follow from the client area. The status bar takes the lowest 22 pixels, the
// vertical bar the rightmost 16 above it, and the horizontal bar the 16 rows above the status bar:
// 638 - 22 = 616, 616 - 16 = 600 and 818 - 16 = 802.
TEST_F(MainWindowTest, TheWindowHasItsTitleSizeLimitAndLayout) {
  QWidget* frame = Widget(Shell.MainWindow);
  EXPECT_EQ(frame->windowTitle(), "Tesk Map Editor v0.07 - Untitled");
  EXPECT_EQ(frame->pos(), QPoint(0, 0));
  // 828 x 688 outer: a client area that shows exactly the 800 x 600 view.
  const ClientRect client = GetClientRect(Shell.MainWindow);
  EXPECT_EQ(client.right, 818);
  EXPECT_EQ(client.bottom, 638);
  EXPECT_EQ(Widget(Shell.VerticalScrollBar)->geometry(), QRect(802, 0, 16, 616));
  EXPECT_EQ(Widget(Shell.HorizontalScrollBar)->geometry(), QRect(0, 600, 802, 16));
  EXPECT_EQ(Widget(Shell.StatusBar)->geometry(), QRect(0, 616, 818, 22));
  const QMenuBar* menu = frame->findChild<QMenuBar*>();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(frame->minimumSize(), QSize(340, 300 + menu->sizeHint().height()));
  EXPECT_EQ(StatusText(0), "Tesk status");

  // With the menu's height added, 500 x 400 is left for the client area, and the same sums give
  // 378, 362 and 484.
  frame->resize(500, 400 + menu->sizeHint().height());
  QApplication::processEvents();
  EXPECT_EQ(Widget(Shell.VerticalScrollBar)->geometry(), QRect(484, 0, 16, 378));
  EXPECT_EQ(Widget(Shell.HorizontalScrollBar)->geometry(), QRect(0, 362, 484, 16));
  EXPECT_EQ(Widget(Shell.StatusBar)->geometry(), QRect(0, 378, 500, 22));
}

// A marker that is missing gives npos, the largest size_t. The chain of less-than checks, with the
// last check on here4, therefore proves that the markers exist as well as their order.
TEST_F(MainWindowTest, StartUpWritesItsThreeMarkersInOrder) {
  const size_t here2 = debug.find("\r\n--Ok Here2--");
  const size_t here3 = debug.find("\r\n--Ok Here3--");
  const size_t here4 = debug.find("\r\n--Ok Here4--");
  ASSERT_NE(here2, std::string::npos);
  // After the display and the last artwork, before the map and the radar.
  EXPECT_LT(debug.find("Direct Draw init Finished"), here2);
  EXPECT_LT(debug.find("romb_green.bmp"), here2);
  EXPECT_LT(here2, here3);
  EXPECT_LT(here3, here4);
  EXPECT_NE(here4, std::string::npos);
}

TEST_F(MainWindowTest, TheFirstFrameShowsTheDefaultMapAtTheTopLeft) {
  Pass();
  const QImage& picture = Client(Shell.MainWindow)->Picture();
  // The view is the frame's visible area from its top-left corner.
  const LockedPixels frame = LockSurface(*Surfaces.SystemBackSurface);
  // The samples are counted, not checked one by one, so the surface is unlocked before a check
  // reports and a wrong frame fails once instead of at up to 340 points.
  int differences = 0;
  for (int y = 0; y < 600; y += 37) {
    for (int x = 0; x < 800; x += 41) {
      // The visible area starts 224 pixels into the frame on both axes: view pixel (41, 37) is
      // frame pixel (265, 261).
      differences += picture.pixel(x, y) != Shown(*PixelAt(frame, x + 224, y + 224));
    }
  }
  UnlockSurface(*Surfaces.SystemBackSurface);
  EXPECT_EQ(differences, 0);
  // Terrain, not the black of a cleared frame.
  EXPECT_NE(picture.pixelColor(400, 300), QColor(0, 0, 0));
  EXPECT_EQ(View.ViewOrigin.column, 0u);
  EXPECT_EQ(View.ViewOrigin.row, 0u);
}

// The corner (0, 0) lies on no cell, which the texts show as -1, -1 with zeros for the rest. The
// second position is on the map.
TEST_F(MainWindowTest, MouseMovesWriteTheFiveStatusTexts) {
  MoveMouse(0, 0);
  EXPECT_EQ(StatusText(0), "Mouse position: 0, 0");
  EXPECT_EQ(StatusText(1), "Base Altitude: 0");
  EXPECT_EQ(StatusText(2), "Iso X,Y: -1, -1");
  EXPECT_EQ(StatusText(3), "Iso Tile: 0");
  EXPECT_EQ(StatusText(4), "Iso Tileset: 0");
  EXPECT_EQ(InputLatch.MouseX, 0u);

  MoveMouse(300, 200);
  // The expected cell is picked with the current origin, so the check ties the text to PickIsoCell
  // and not to fixed numbers.
  const IsoCellRef cell = PickIsoCell(300, 200, View.ViewOrigin);
  EXPECT_EQ(StatusText(0), "Mouse position: 300, 200");
  EXPECT_EQ(StatusText(1), "Base Altitude: 64");
  EXPECT_EQ(StatusText(2), QString("Iso X,Y: %1, %2").arg(cell.column).arg(cell.row));
  EXPECT_EQ(StatusText(3), "Iso Tile: 0");
  EXPECT_EQ(
      StatusText(4),
      QString("Iso Tileset: %1").arg(ReadCell(DocumentMap, cell.column, cell.row).TilesetByte()));
  EXPECT_EQ(InputLatch.MouseX, 300u);
  EXPECT_EQ(InputLatch.MouseY, 200u);
}

// A page is the 25 columns or 18 rows of the view, so on the 256 x 256 map the last origins are
// 256 - 25 = 231 and 256 - 18 = 238.
TEST_F(MainWindowTest, ScrollBarActionsMoveTheViewWithinTheMap) {
  const uint32_t& column = View.ViewOrigin.column;
  ClickBar(Shell.HorizontalScrollBar, QStyle::SC_ScrollBarAddLine);
  EXPECT_EQ(column, 1u);
  EXPECT_TRUE(View.ViewDirty);
  Pass();
  EXPECT_FALSE(View.ViewDirty);
  ClickBar(Shell.HorizontalScrollBar, QStyle::SC_ScrollBarSubLine);
  // This second click starts at column 0. The column is unsigned, so a step below 0 would wrap to
  // a huge value.
  ClickBar(Shell.HorizontalScrollBar, QStyle::SC_ScrollBarSubLine);
  EXPECT_EQ(column, 0u);
  ClickBar(Shell.HorizontalScrollBar, QStyle::SC_ScrollBarAddPage);
  EXPECT_EQ(column, 25u);
  EXPECT_EQ(Bar(Shell.HorizontalScrollBar)->value(), 25);
  ClickBar(Shell.HorizontalScrollBar, QStyle::SC_ScrollBarSubPage);
  EXPECT_EQ(column, 0u);  // page left from 25 gives 0
  View.ViewOrigin.column = 26;
  UpdateScrollBars();
  ClickBar(Shell.HorizontalScrollBar, QStyle::SC_ScrollBarSubPage);
  EXPECT_EQ(column, 1u);
  View.ViewOrigin.column = 231 - 3;
  UpdateScrollBars();
  // 228 + 25 would be 253, so the page step has to be cut to 231.
  ClickBar(Shell.HorizontalScrollBar, QStyle::SC_ScrollBarAddPage);
  EXPECT_EQ(column, 231u);  // page right from M - 3 gives M
  // Cleared by hand to show that a click at the limit still marks the view dirty, although the
  // column does not change.
  View.ViewDirty = false;
  ClickBar(Shell.HorizontalScrollBar, QStyle::SC_ScrollBarAddLine);
  EXPECT_EQ(column, 231u);
  EXPECT_TRUE(View.ViewDirty);

  const uint32_t& row = View.ViewOrigin.row;
  ClickBar(Shell.VerticalScrollBar, QStyle::SC_ScrollBarAddPage);
  EXPECT_EQ(row, 18u);
  View.ViewOrigin.row = 238;
  UpdateScrollBars();
  ClickBar(Shell.VerticalScrollBar, QStyle::SC_ScrollBarAddLine);
  EXPECT_EQ(row, 238u);
}

TEST_F(MainWindowTest, DraggingTheThumbRunsAFrameAtEveryStepAndStopsAtTheLastOrigin) {
  QScrollBar* bar = Bar(Shell.VerticalScrollBar);
  const QPoint thumb = ScrollBarPartCentre(bar, QStyle::SC_ScrollBarSlider);
  // Read before the press, so the single extra frame after the first move also shows that the
  // press alone runs none.
  const uint32_t framesBefore = FrameTimer.FrameCount;
  QTest::mousePress(bar, Qt::LeftButton, {}, thumb);
  QTest::mouseMove(bar, thumb + QPoint(0, 100));
  const uint32_t tracked = View.ViewOrigin.row;
  EXPECT_GT(tracked, 0u);
  EXPECT_EQ(FrameTimer.FrameCount, framesBefore + 1);
  // The frame ran at once: the view already shows the new origin.
  EXPECT_TRUE(View.ViewDirty);
  // Far past the bar's end, the thumb must stop at 256 - 18 = 238, and the release at the same
  // point must not move the view again.
  QTest::mouseMove(bar, QPoint(thumb.x(), bar->height() + 300));
  EXPECT_EQ(View.ViewOrigin.row, 238u);
  EXPECT_EQ(FrameTimer.FrameCount, framesBefore + 2);
  QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(thumb.x(), bar->height() + 300));
  EXPECT_EQ(View.ViewOrigin.row, 238u);
  EXPECT_EQ(bar->value(), 238);
  Pass();
  EXPECT_FALSE(View.ViewDirty);
}

// Both sizes are smaller than the 25 x 18 view, so map size less page size would fall below zero.
// The last origin has to be 0 on both axes.
TEST_F(MainWindowTest, ASmallMapDoesNotScroll) {
  Map.MapWidth = 20;
  Map.MapHeight = 12;
  UpdateScrollBars();
  ClickBar(Shell.HorizontalScrollBar, QStyle::SC_ScrollBarAddLine);
  ClickBar(Shell.VerticalScrollBar, QStyle::SC_ScrollBarAddPage);
  EXPECT_EQ(View.ViewOrigin.column, 0u);
  EXPECT_EQ(View.ViewOrigin.row, 0u);
}

TEST_F(MainWindowTest, APaintPresentsTheLastFrameEvenWhileNoFrameRuns) {
  Pass();
  // A deep copy, so that the painting below cannot alter the picture it is compared with.
  QImage before = Client(Shell.MainWindow)->Picture().copy();
  // Lay the background over the picture, then let the window paint itself.
  InvalidateRect(Shell.MainWindow, true);
  // No Pass comes before the comparison, so the picture has to come from the frame that was
  // already drawn.
  UpdateWindow(Shell.MainWindow);
  EXPECT_EQ(Client(Shell.MainWindow)->Picture(), before);
}

}  // namespace
}  // namespace tesk
