// The view fills the main window: a larger window shows more squares, pages
// its scroll bars by them, outlines them on the mini-map and picks the cell
// at its far corner; a window smaller than at start-up keeps the 800 x 600
// view, and gives the extra width to the status bar's message part.
#include "app/map_problems.h"
#include "app/mode_status.h"
#include "app/resources.h"
#include "editor_window_fixture.h"
#include "render/surface_set.h"
#include "terrain/radar.h"

namespace tesk {
namespace {

class ViewSizeTest : public EditorWindowTest {
 protected:
  // Grows or shrinks the main window so that its client area is this size.
  static void ResizeClientTo(int width, int height) {
    QWidget* frame = Widget(Shell.MainWindow);
    const ClientRect client = GetClientRect(Shell.MainWindow);
    frame->resize(frame->width() + width - client.right, frame->height() + height - client.bottom);
    Pass();
    const ClientRect now = GetClientRect(Shell.MainWindow);
    ASSERT_EQ(now.right, width);
    ASSERT_EQ(now.bottom, height);
  }
  // The bars page by the view's whole squares over the range 0 to 256.
  static void ExpectPage(int columns, int rows, const char* after) {
    EXPECT_EQ(Bar(Shell.HorizontalScrollBar)->pageStep(), columns) << after;
    EXPECT_EQ(Bar(Shell.VerticalScrollBar)->pageStep(), rows) << after;
    EXPECT_EQ(Bar(Shell.HorizontalScrollBar)->maximum(), 257 - columns) << after;
    EXPECT_EQ(Bar(Shell.VerticalScrollBar)->maximum(), 257 - rows) << after;
  }
  static uint16_t RadarPixel(int x, int y) {
    return RadarImages.RadarWorkImage[static_cast<size_t>(y) * kRadarSide + static_cast<size_t>(x)];
  }
};

TEST_F(ViewSizeTest, AWiderWindowGivesItsExtraWidthToTheStatusBarsMessagePart) {
  auto* bar = static_cast<qtbackend::StatusBarWidget*>(Widget(Shell.StatusBar));
  const int message = static_cast<int>(kProblemsStatusPart);
  const int mode = static_cast<int>(kModeStatusPart);
  const std::string reason =
      "Refused: the copy's edge would land on ground that is not one level (12 cells)";
  MoveMouse(100, 100);
  Pass();
  SendMessage(Shell.StatusBar, SB_SETTEXT, kProblemsStatusPart, TextParam(reason.c_str()));
  const QString position = bar->PartText(0);
  const int messageWidth = bar->PartWidth(message), modeWidth = bar->PartWidth(mode);
  EXPECT_NE(bar->ShownPartText(message).toStdString(), reason) << "cut at the start-up size";

  ResizeClientTo(1590, 900);
  const int extra = 1590 - 818;
  EXPECT_EQ(bar->PartWidth(message), messageWidth + extra);
  EXPECT_EQ(bar->PartWidth(mode), modeWidth);
  for (int part = 0; part < 5; ++part) EXPECT_EQ(bar->PartWidth(part), 126) << part;
  EXPECT_EQ(bar->ShownPartText(message).toStdString(), reason);
  EXPECT_EQ(bar->PartText(message).toStdString(), reason);
  EXPECT_EQ(bar->PartText(0), position) << "the parts keep their texts";

  ResizeClientTo(818, 638);
  EXPECT_EQ(bar->PartWidth(message), messageWidth);
  EXPECT_EQ(bar->PartText(message).toStdString(), reason);
}

TEST_F(ViewSizeTest, AResizedWindowShowsMoreSquaresAndPicksTheCellAtItsFarCorner) {
  ExpectPage(25, 18, "at start-up");
  // A view of 1920 x 1080: 60 whole columns, 33 whole rows and a cut one.
  ResizeClientTo(1920 + 18, 1080 + 38);
  ExpectPage(60, 33, "at 1920 x 1080");
  EXPECT_EQ(Widget(Shell.StatusBar)->geometry(), QRect(0, 1080 + 16, 1938, 22));

  // The far corner shows the frame's terrain, not the window's background.
  const QImage& picture = Client(Shell.MainWindow)->Picture();
  const LockedPixels frame = LockSurface(*Surfaces.SystemBackSurface);
  const uint16_t corner = *PixelAt(frame, 224 + 1900, 224 + 1070);
  UnlockSurface(*Surfaces.SystemBackSurface);
  EXPECT_EQ(picture.pixel(1900, 1070), Shown(corner));
  EXPECT_NE(picture.pixelColor(1900, 1070), QColor(0, 0, 0));

  // The mini-map outlines 60 x 34 squares: its right edge at column 60.
  for (int y : {1, 17, 33}) EXPECT_EQ(RadarPixel(60, y), kRadarViewColour) << y;
  EXPECT_EQ(RadarPixel(30, 34), kRadarViewColour);

  // The middle of iso cell (14, 32) is at window pixel (1856, 1056); at 1:2
  // that pixel shows the middle of cell (28, 65).
  MoveMouse(1856, 1056);
  EXPECT_EQ(StatusText(2), "Iso X,Y: 14, 32");
  ChooseMenu(kMenuZoomOut);
  ExpectPage(120, 67, "at 1:2");
  MoveMouse(1856, 1056);
  EXPECT_EQ(StatusText(2), "Iso X,Y: 28, 65");

  // Back to the start-up size while at 1:2, then at 1:1; below it the
  // 800 x 600 view stays.
  ResizeClientTo(818, 638);
  ExpectPage(50, 37, "back at start-up, at 1:2");
  ChooseMenu(kMenuActualSize);
  ExpectPage(25, 18, "back at start-up");
  EXPECT_EQ(Surfaces.SystemBackSurface->width, kSystemBackWidth);
  EXPECT_EQ(Surfaces.SystemBackSurface->height, kSystemBackHeight);
  ResizeClientTo(500, 400);
  ExpectPage(25, 18, "smaller than at start-up");
}

}  // namespace
}  // namespace tesk
