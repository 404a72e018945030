// Undo and Redo in the running editor: the Edit menu's texts and states
// follow the history, its keys act through the real keyboard path, a held
// stroke is one step, and undoing New Map and Open restores the caption and
// the path.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <filesystem>

#include "app/document_map.h"
#include "app/resources.h"
#include "document/document.h"
#include "editor_window_fixture.h"
#include "objects/doads.h"
#include "platform/key_state.h"
#include "support/fixture_files.h"

namespace tesk {
namespace {

class EditMenuTest : public EditorWindowTest {
 protected:
  // Text and state of Undo (0) or Redo (1), as the menu holds them.
  static std::string Item(int index) {
    const QMenuBar* bar = Widget(Shell.MainWindow)->findChild<QMenuBar*>();
    const QAction* item = bar->actions()[1]->menu()->actions()[index];
    return item->text().toStdString() + (item->isEnabled() ? "" : " (disabled)");
  }
  // A tree placed with a right click in Doads mode, back in Select mode.
  static void PlaceDoadAndPass() {
    Tool.EditMode = kDoadsMode;
    Click(Qt::RightButton, 300, 300);
    Pass();
    Tool.EditMode = kSelectMode;
  }
  // 8 held while the mouse moves over the points, one frame each.
  static void RaiseAlong(const std::vector<QPoint>& points) {
    PressKey(Qt::Key_8);
    for (const QPoint& point : points) {
      MoveMouse(point.x(), point.y());
      Pass();
    }
    ReleaseKey(Qt::Key_8);
    Pass();
  }
};

TEST_F(EditMenuTest, KeysDownBeforeTheEditorShowedDoNothingUntilPressedAgain) {
  TapKey(Qt::Key_Space);  // Terrain mode
  RaiseAlong({{192, 352}, {320, 352}});
  const auto raised = Grids;
  // Ctrl held since before the start: the window system names it only as a
  // modifier of Z. That is no shortcut (the first step of a key press, as
  // QTest takes it, without QTest's own press of Ctrl first) and no key.
  EXPECT_FALSE(qt_sendShortcutOverrideEvent(ViewWidget(), 0, Qt::Key_Z, Qt::ControlModifier,
                                            QStringLiteral("z")));
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier, QStringLiteral("z"));
  QApplication::sendEvent(ViewWidget(), &press);
  Pass();
  EXPECT_TRUE(Grids.TerrainGrid == raised.TerrainGrid);
  // 8 (raise) held since before the start: only its repeats arrive.
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_8, Qt::NoModifier, QStringLiteral("8"), true);
  QApplication::sendEvent(ViewWidget(), &repeat);
  Pass();
  EXPECT_FALSE(IsKeyHeld(0x38));
  EXPECT_FALSE(IsKeyHeld(0x5A));
  EXPECT_TRUE(Grids.TerrainGrid == raised.TerrainGrid);
  // Pressed now, Ctrl and Z undo.
  TapKey(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_FALSE(Grids.TerrainGrid == raised.TerrainGrid);
}

TEST_F(EditMenuTest, TheItemsNameTheStepAndFollowTheHistoryThroughTheirKeys) {
  EXPECT_EQ(Item(0), "&Undo\tCtrl+Z (disabled)");
  EXPECT_EQ(Item(1), "&Redo\tCtrl+Y (disabled)");
  const auto start = Grids;

  // One held stroke over five cells is one step.
  TapKey(Qt::Key_Space);  // Terrain mode
  RaiseAlong({{192, 352}, {320, 352}, {448, 352}, {576, 352}, {704, 352}});
  const auto raised = Grids;
  ASSERT_FALSE(raised.TerrainGrid == start.TerrainGrid);
  EXPECT_EQ(Item(0), "&Undo Raise Hill\tCtrl+Z");
  EXPECT_EQ(Item(1), "&Redo\tCtrl+Y (disabled)");

  TapKey(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(Grids.TerrainGrid == start.TerrainGrid && Grids.TileGrid == start.TileGrid);
  EXPECT_EQ(Item(0), "&Undo\tCtrl+Z (disabled)");
  EXPECT_EQ(Item(1), "&Redo Raise Hill\tCtrl+Y");
  TapKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(Grids.TerrainGrid == raised.TerrainGrid && Grids.TileGrid == raised.TileGrid);
  TapKey(Qt::Key_Z, Qt::ControlModifier);
  TapKey(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_TRUE(Grids.TerrainGrid == raised.TerrainGrid && Grids.TileGrid == raised.TileGrid);
  EXPECT_EQ(Item(1), "&Redo\tCtrl+Y (disabled)");

  // A doad placed after an undo drops the stroke that could have been redone.
  ChooseMenu(kMenuUndo);
  EXPECT_EQ(Item(1), "&Redo Raise Hill\tCtrl+Y");
  TapKey(Qt::Key_Space);  // Doads mode
  MoveMouse(400, 300);
  Click(Qt::RightButton, 400, 300);
  Pass();
  EXPECT_EQ(DoadList.LastIndex, 0);
  EXPECT_EQ(Item(0), "&Undo Place Doad\tCtrl+Z");
  EXPECT_EQ(Item(1), "&Redo\tCtrl+Y (disabled)");
  TapKey(Qt::Key_Backspace);
  EXPECT_EQ(Item(0), "&Undo Remove Doad\tCtrl+Z");
  ChooseMenu(kMenuUndo);
  EXPECT_EQ(DoadList.LastIndex, 0);
  EXPECT_EQ(Item(1), "&Redo Remove Doad\tCtrl+Y");
  // With nothing to redo Ctrl+Y does nothing.
  ChooseMenu(kMenuRedo);
  ChooseMenu(kMenuRedo);
  EXPECT_EQ(DoadList.LastIndex, -1);
  EXPECT_EQ(Item(0), "&Undo Remove Doad\tCtrl+Z");
}

TEST_F(EditMenuTest, YWithoutCtrlStillPaintsAndThePaintIsAStep) {
  MoveMouse(40, 40);
  PressKey(Qt::Key_Y);
  Click(Qt::LeftButton, 40, 40);
  Pass();
  ReleaseKey(Qt::Key_Y);
  EXPECT_EQ(ReadTile(DocumentMap, 1, 1).word, 5u);
  EXPECT_EQ(Item(0), "&Undo Paint Square\tCtrl+Z");
  TapKey(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_NE(ReadTile(DocumentMap, 1, 1).word, 5u);
  // Ctrl+Y held redoes; its Y is the shortcut's, so a click paints nothing.
  PressKey(Qt::Key_Y, Qt::ControlModifier);
  MoveMouse(72, 40);
  Click(Qt::LeftButton, 72, 40);
  Pass();
  ReleaseKey(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(ReadTile(DocumentMap, 1, 1).word, 5u);
  EXPECT_NE(ReadTile(DocumentMap, 2, 1).word, 5u);
  EXPECT_EQ(Item(0), "&Undo Paint Square\tCtrl+Z");
  EXPECT_EQ(Item(1), "&Redo\tCtrl+Y (disabled)");
}

TEST_F(EditMenuTest, UndoOfOpenAndNewMapRestoresCaptionPathAndAClampedView) {
  const std::filesystem::path folder = FreshTestFolder("tesk_e2e_undo_");
  const std::string path = (folder / "small.isotiles").string();
  const auto caption = [] { return Widget(Shell.MainWindow)->windowTitle().toStdString(); };

  // A small map saved, then the start-up map back, scrolled to its far
  // corner.
  NewMap("64");
  ASSERT_EQ(Map.MapWidth, 62u);
  fileDialogAnswer = path;
  ChooseMenu(kMenuSaveMapAs);
  // The map before New Map never had a name: Save asks for one again.
  ChooseMenu(kMenuUndo);
  ASSERT_EQ(Map.MapWidth, 256u);
  EXPECT_EQ(Document.UntitledFlag, 1u);
  for (int i = 0; i < 14; ++i) {
    Bar(Shell.HorizontalScrollBar)->triggerAction(QAbstractSlider::SliderPageStepAdd);
    Bar(Shell.VerticalScrollBar)->triggerAction(QAbstractSlider::SliderPageStepAdd);
    Pass();
  }
  ASSERT_EQ(View.ViewOrigin.column, 256u - 25u);
  ASSERT_EQ(View.ViewOrigin.row, 256u - 18u);

  ChooseMenu(kMenuOpenMap);
  ASSERT_EQ(Map.MapWidth, 62u);
  EXPECT_EQ(caption(), "Tesk Map Editor v0.07 - " + path);
  EXPECT_EQ(Item(0), "&Undo Open Map\tCtrl+Z");
  ChooseMenu(kMenuUndo);
  EXPECT_EQ(Map.MapWidth, 256u);
  // Back to the start-up map that undoing New Map gave back: unchanged
  // since the start, so without the mark.
  EXPECT_EQ(caption(), "Tesk Map Editor v0.07 - Untitled");
  EXPECT_EQ(Document.UntitledFlag, 1u);
  EXPECT_EQ(View.ViewOrigin.column, 256u - 25u);

  // Redone, the view comes into the small map, and the bars show it.
  ChooseMenu(kMenuRedo);
  EXPECT_EQ(caption(), "Tesk Map Editor v0.07 - " + path);
  EXPECT_EQ(View.ViewOrigin.column, 62u - 25u);
  EXPECT_EQ(View.ViewOrigin.row, 62u - 18u);
  EXPECT_EQ(Bar(Shell.HorizontalScrollBar)->value(), 62 - 25);
  EXPECT_EQ(Bar(Shell.HorizontalScrollBar)->maximum(), 62 - 25 + 1);
  EXPECT_TRUE(messageBoxes.empty());
  std::filesystem::remove_all(folder);
}

TEST_F(EditMenuTest, UndoAndRedoAcrossNewMapAndOpenKeepTheSetsNameMarkAndWhereSaveWrites) {
  const std::filesystem::path folder = FreshTestFolder("tesk_e2e_identity_");
  const std::string saved = (folder / "saved.isotiles").string();
  const std::string other = (folder / "other.isotiles").string();
  const auto caption = [] { return Widget(Shell.MainWindow)->windowTitle().toStdString(); };
  const std::string title = "Tesk Map Editor v0.07 - ";

  // A new map saved under a name, then undone to the start-up map and redone.
  NewMap("64");
  fileDialogAnswer = saved;
  ChooseMenu(kMenuSaveMapAs);
  ASSERT_EQ(caption(), title + saved);
  ChooseMenu(kMenuUndo);
  EXPECT_EQ(caption(), title + "Untitled");
  EXPECT_EQ(Document.UntitledFlag, 1u);
  ChooseMenu(kMenuRedo);
  EXPECT_EQ(caption(), title + saved);
  EXPECT_EQ(Document.UntitledFlag, 0u);
  fileDialogKinds.clear();
  ChooseMenu(kMenuSaveMap);  // writes where it was saved, without asking
  EXPECT_TRUE(fileDialogKinds.empty());
  EXPECT_EQ(caption(), title + saved);

  // Another set opened, an edit, saved under a third name: undo and redo
  // across the Open come back to each name and mark.
  fileDialogAnswer = saved;
  ChooseMenu(kMenuSaveMapAs);
  std::filesystem::copy_file(saved, other);
  for (const char* extension : {"terrain", "doads", "resources", "players"}) {
    std::filesystem::copy_file((folder / "saved.").string() + extension,
                               (folder / "other.").string() + extension);
  }
  fileDialogAnswer = other;
  ChooseMenu(kMenuOpenMap);
  ASSERT_EQ(caption(), title + other);
  PlaceDoadAndPass();
  EXPECT_EQ(caption(), title + other + "*");
  ChooseMenu(kMenuUndo);
  EXPECT_EQ(caption(), title + other);
  ChooseMenu(kMenuUndo);  // the Open
  EXPECT_EQ(caption(), title + saved);
  ChooseMenu(kMenuRedo);
  EXPECT_EQ(caption(), title + other);
  ChooseMenu(kMenuRedo);
  EXPECT_EQ(caption(), title + other + "*");
  EXPECT_TRUE(messageBoxes.empty());
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tesk
