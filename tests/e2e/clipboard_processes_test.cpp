// The clipboard between two editor processes, on an X server (the offscreen
// platform's clipboard does not leave its process): this editor selects a
// plateau and copies it; a second editor process (this program again, running
// the paste half) pastes it, places it with a click and saves; the saved set
// holds the plateau at its new place. ctest runs it under xvfb-run.
#include <QGuiApplication>
#include <QProcess>
#include <cstdlib>
#include <filesystem>

#include "app/document_edits.h"
#include "app/document_map.h"
#include "app/resources.h"
#include "document/open_save.h"
#include "editor_window_fixture.h"
#include "region/region.h"
#include "terrain/composition.h"
#include "terrain/terrain_editing.h"
#include "terrain/terrain_image.h"

namespace tesk {
namespace {

constexpr IsoCellRef kHill{3, 6};
constexpr const char* kSavePathVariable = "TESK_CLIPBOARD_SAVE_PATH";

class ClipboardProcessesTest : public EditorWindowTest {
 protected:
  static void Drag(QPoint from, QPoint to) {
    MoveMouse(from.x(), from.y());
    QTest::mousePress(ViewWidget(), Qt::LeftButton, {}, from);
    Pass();
    MoveMouse(to.x(), to.y());
    QTest::mouseRelease(ViewWidget(), Qt::LeftButton, {}, to);
    Pass();
  }
};

TEST_F(ClipboardProcessesTest, ACopyInOneEditorPastesInAnother) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) {
    GTEST_SKIP() << "needs an X server: run under xvfb-run";
  }
  ASSERT_TRUE(RaiseHillAt(DocumentMap, kHill, Tool.CurrentAltitude, 1));
  ComposeTerrain(DocumentMap);
  DrawTerrainView(DocumentMap);
  Pass();
  Drag({40, 40}, {720, 560});
  TapKey(Qt::Key_C, Qt::ControlModifier);

  char name[] = "/tmp/clipboard_XXXXXX";
  ASSERT_NE(mkdtemp(name), nullptr);
  const std::string path = std::string(name) + "/pasted.isotiles";
  QProcess paster;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(kSavePathVariable, QString::fromStdString(path));
  paster.setProcessEnvironment(environment);
  paster.start(QCoreApplication::applicationFilePath(),
               {"--gtest_also_run_disabled_tests",
                "--gtest_filter=ClipboardProcessesTest.DISABLED_PasteHalf"});
  ASSERT_TRUE(paster.waitForStarted());
  // This process owns the clipboard: it answers the other one's request
  // while it waits.
  for (int waited = 0; paster.state() != QProcess::NotRunning && waited < 3000; ++waited) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    paster.waitForFinished(10);
  }
  EXPECT_EQ(paster.exitCode(), 0) << paster.readAll().toStdString();

  const auto cells = Grids.TerrainGrid;
  Grids.TerrainGrid.fill(MapCell{});
  OpenMapSet(path);
  int raised = 0;
  for (size_t i = 0; i < cells.size(); ++i) {
    if (Grids.TerrainGrid[i].Corners() != 0) ++raised;
  }
  // The other editor's map: its own flat map and the pasted hill, away from
  // where it was copied.
  EXPECT_EQ(raised, 9);
  EXPECT_EQ(Grids.TerrainGrid[static_cast<size_t>(kHill.row * kIsoStride + kHill.column)].Corners(),
            0u);
  std::filesystem::remove_all(name);
}

// The paste half, run by the test above in a process of its own.
TEST_F(ClipboardProcessesTest, DISABLED_PasteHalf) {
  const char* path = std::getenv(kSavePathVariable);
  ASSERT_NE(path, nullptr);
  TapKey(Qt::Key_V, Qt::ControlModifier);
  MoveMouse(600, 440);
  Pass();
  Click(Qt::LeftButton, 600, 440);
  Pass();
  fileDialogAnswer = path;
  ChooseMenu(kMenuSaveMapAs);
  ASSERT_TRUE(messageBoxes.empty());
}

}  // namespace
}  // namespace tesk
