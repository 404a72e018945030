// A picture of the editor on a real X server (run under xvfb-run by its own
// ctest entry): the main window with a few edits, the Options dialog and
// the mini-map, saved as screenshots/editor.png in the build tree (the
// README shows it as docs/editor.png).
#include <QDir>
#include <QGuiApplication>
#include <QScreen>

#include "app/resources.h"
#include "editor_window_fixture.h"

namespace tesk {
namespace {

TEST_F(EditorWindowTest, ScreenshotOfTheEditorWithOptionsAndMiniMap) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) {
    GTEST_SKIP() << "needs an X server: run under xvfb-run";
  }
  // Two joined plateaus with a higher one on them, a tree, a resource field
  // and player 1's start.
  auto raiseAt = [](int x, int y) {
    MoveMouse(x, y);
    PressKey(Qt::Key_8);
    Pass();
    ReleaseKey(Qt::Key_8);
    Pass();
  };
  raiseAt(300, 250);
  raiseAt(430, 250);
  TapKey(Qt::Key_9);
  TapKey(Qt::Key_PageUp);
  raiseAt(300, 250);
  TapKey(Qt::Key_Space);
  TapKey(Qt::Key_Space);  // Doads mode: tree 2
  TapKey(Qt::Key_2);
  Click(Qt::RightButton, 700, 520);
  Pass();
  TapKey(Qt::Key_Space);  // Resource mode
  Click(Qt::RightButton, 600, 420);
  Pass();
  TapKey(Qt::Key_Space);  // Players
  Click(Qt::RightButton, 650, 150);
  Pass();
  TapKey(Qt::Key_Escape);
  ChooseMenu(kMenuOptions);
  ChooseMenu(kMenuMiniMap);
  MoveMouse(520, 330);
  // Let the X server map the windows and the frames reach them.
  for (int i = 0; i < 40; ++i) {
    Pass();
    QTest::qWait(10);
  }
  // The screen where the main window is: its owned windows lie inside it.
  const QRect frame = Widget(Shell.MainWindow)->frameGeometry();
  const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0, frame.x(), frame.y(),
                                                                    frame.width(), frame.height());
  ASSERT_FALSE(shot.isNull());
  ASSERT_TRUE(QDir().mkpath(QStringLiteral("../screenshots")));
  const QString path = QDir(QStringLiteral("../screenshots")).absoluteFilePath("editor.png");
  ASSERT_TRUE(shot.save(path)) << path.toStdString();

  // The screen shows the view's frame where the main window's client area is.
  const QImage screen = shot.toImage();
  const QImage& view = Client(Shell.MainWindow)->Picture();
  const QPoint origin = ViewWidget()->mapToGlobal(QPoint(0, 0)) - frame.topLeft();
  int same = 0;
  int looked = 0;
  for (int y = 400; y < 600; y += 23) {
    for (int x = 420; x < 800; x += 31) {
      ++looked;
      same += screen.pixelColor(origin + QPoint(x, y)) == view.pixelColor(x, y);
    }
  }
  EXPECT_EQ(same, looked);
}

}  // namespace
}  // namespace tesk
