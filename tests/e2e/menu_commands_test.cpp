// The menu of the running editor: every command, the New Map dialog, the
// Options dialog, the About box, the mini-map window, Open and Save.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <filesystem>

#include "app/frame_pipeline.h"
#include "app/mini_map.h"
#include "app/resources.h"
#include "document/document.h"
#include "editor_window_fixture.h"
#include "objects/doads.h"
#include "platform/qt/dialogs.h"
#include "render/surface_set.h"

namespace tesk {
namespace {

class MenuCommandsTest : public EditorWindowTest {
 protected:
  static QPushButton* Button(QDialog& dialog, const QString& text) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
      if (button->text() == text) return button;
    }
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
  }
  // The edit text of one of the New Map dialog's lists.
  static QComboBox* NewMapList(QDialog& dialog, int index) {
    const QList<QComboBox*> lists = dialog.findChildren<QComboBox*>();
    return lists.at(index);
  }
  static void Type(QComboBox* list, const QString& text) {
    list->lineEdit()->selectAll();
    QTest::keyClicks(list->lineEdit(), text);
  }
};

TEST_F(MenuCommandsTest, TheMenuBarIsMenu600) {
  const QMenuBar* bar = Widget(Shell.MainWindow)->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  QStringList texts;
  for (QAction* popup : bar->actions()) {
    texts << popup->text();
    for (QAction* item : popup->menu()->actions())
      texts << (item->isSeparator() ? "-" : item->text());
  }
  EXPECT_EQ(texts,
            QStringList({"&File",
                         "&New Map",
                         "-",
                         "&Open Existing Map",
                         "-",
                         "&Save Map",
                         "-",
                         "&Save Map As",
                         "-",
                         "E&xport Selection...",
                         "-",
                         "&Exit",
                         "&Edit",
                         "&Undo\tCtrl+Z",
                         "&Redo\tCtrl+Y",
                         "-",
                         "Cu&t\tCtrl+X",
                         "&Copy\tCtrl+C",
                         "&Paste\tCtrl+V",
                         "Paste &From File...",
                         "&Delete\tDel",
                         "-",
                         "Select &All\tCtrl+A",
                         "-",
                         "Flip Paste &Left-Right\tH",
                         "Flip Paste Top-&Bottom\tV",
                         "&Map",
                         "&Resize Map...",
                         "&View",
                         "&Mini map",
                         "-",
                         "&Options",
                         "-",
                         "&Problems",
                         "&Reachability",
                         "&Help",
                         "&About"}));
}

TEST_F(MenuCommandsTest, NewMapWithTheListTextsGivesA126Map) {
  bool listsFilled = false;
  WhenModalShows([&](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "New Map Parameters");
    const QList<QComboBox*> lists = dialog.findChildren<QComboBox*>();
    ASSERT_EQ(lists.size(), 3);
    listsFilled = lists[0]->currentText() == "128" && lists[0]->count() == 4 &&
                  lists[1]->currentText() == "128" && lists[2]->currentText() == "64" &&
                  lists[2]->count() == 3 && lists[2]->itemText(2) == "128";
    QTest::mouseClick(Button(dialog, "Create new map"), Qt::LeftButton);
  });
  Editor.ViewOrigin = {200, 220};
  ChooseMenu(kMenuNewMap);
  EXPECT_TRUE(listsFilled);
  EXPECT_EQ(Map.MapWidth, 126u);
  EXPECT_EQ(Map.MapHeight, 126u);
  EXPECT_EQ(Map.CurrentAltitude, 64u);
  EXPECT_EQ(Document.UntitledFlag, 1u);
  // The bars take the new size; the view stays where it was.
  EXPECT_EQ(Bar(Shell.HorizontalScrollBar)->maximum(), 126 - 25 + 1);
  EXPECT_EQ(Editor.ViewOrigin.column, 200u);
}

TEST_F(MenuCommandsTest, NewMapTakesTypedSizesAndStaysOpenOnABadEntry) {
  int attempts = 0;
  WhenModalShows([&](QDialog& dialog) {
    Type(NewMapList(dialog, 0), "abc");
    Type(NewMapList(dialog, 2), "65");
    QTest::mouseClick(Button(dialog, "Create new map"), Qt::LeftButton);
    ++attempts;
    // Still open, nothing built, but the altitude is taken.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Map.MapWidth, 256u);
    EXPECT_EQ(Map.CurrentAltitude, 64u);
    // Escape and the close box do not end it either.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    dialog.close();
    EXPECT_TRUE(dialog.isVisible());
    Type(NewMapList(dialog, 0), "0");
    Type(NewMapList(dialog, 1), "300");
    Type(NewMapList(dialog, 2), "300");
    QTest::mouseClick(Button(dialog, "Create new map"), Qt::LeftButton);
    ++attempts;
  });
  ChooseMenu(kMenuNewMap);
  EXPECT_EQ(attempts, 2);
  EXPECT_EQ(Map.MapWidth, 254u);
  EXPECT_EQ(Map.MapHeight, 42u);
  EXPECT_EQ(Map.CurrentAltitude, 44u);
}

TEST_F(MenuCommandsTest, NewMapCancelChangesNothingButStillRefreshes) {
  PlaceDoad(1, 64, 64);
  WhenModalShows(
      [&](QDialog& dialog) { QTest::mouseClick(Button(dialog, "Cancel"), Qt::LeftButton); });
  ChooseMenu(kMenuNewMap);
  EXPECT_EQ(DoadList.LastIndex, 0);
  EXPECT_EQ(Map.MapWidth, 256u);
}

TEST_F(MenuCommandsTest, NoFrameRunsWhileAModalDialogIsOpen) {
  uint32_t framesInside = 0;
  const uint32_t framesBefore = FrameTimer.FrameCount;
  WhenModalShows([&](QDialog& dialog) {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    framesInside = FrameTimer.FrameCount;
    QTest::mouseClick(Button(dialog, "OK"), Qt::LeftButton);
  });
  ChooseMenu(kMenuAbout);
  EXPECT_EQ(framesInside, framesBefore);
  EXPECT_EQ(FrameTimer.FrameCount, framesBefore + 1);  // the menu's pass, after the dialog
}

TEST_F(MenuCommandsTest, TheAboutBoxShowsItsTextsAndEndsOnlyWithOk) {
  QStringList texts;
  WhenModalShows([&](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "About");
    for (QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    dialog.close();
    EXPECT_TRUE(dialog.isVisible());
    QTest::keyClick(&dialog, Qt::Key_Return);  // the default button, OK
  });
  ChooseMenu(kMenuAbout);
  EXPECT_EQ(texts, QStringList({"Tesk Map Editor", "Usefull Keys while in Terrain mode:",
                                "-Use Key 8 to place UP hill", "-Use Key 7 to place Down hill",
                                "-BS will remove last placed resouce or doad",
                                "-Each valid map MUST have at least: ",
                                " 1 resource, 1 doad, 1 start point and even size"}));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(MenuCommandsTest, OptionsShowsTheStateAndItsControlsChangeIt) {
  Map.CurrentAltitude = 70;
  Editor.ShowGrid = 1;
  ChooseMenu(kMenuOptions);
  const WindowHandle options = Shell.OptionsDialogHandle;
  ASSERT_NE(options, 0u);
  EXPECT_TRUE(Widget(options)->isVisible());
  EXPECT_EQ(Control<QLineEdit>(options, kOptionsCurrentAltitude)->text(), "70");
  EXPECT_TRUE(Control<QLineEdit>(options, kOptionsCurrentAltitude)->isReadOnly());
  EXPECT_FALSE(Control<QLineEdit>(options, kOptionsMaxAltitude)->isEnabled());
  EXPECT_EQ(Control<QLineEdit>(options, kOptionsMinAltitude)->text(), "64");
  EXPECT_EQ(Control<QLineEdit>(options, kOptionsMapWidth)->text(), "256");
  EXPECT_TRUE(Control<QCheckBox>(options, kOptionsShowGrid)->isChecked());
  QComboBox* modes = Control<QComboBox>(options, kOptionsModeList);
  EXPECT_EQ(modes->count(), 5);
  EXPECT_EQ(modes->currentText(), "Select");
  EXPECT_EQ(Control<QComboBox>(options, kOptionsItemList)->count(), 0);

  // The up-down arrows step the altitude.
  auto* upDown = dynamic_cast<qtbackend::UpDownWidget*>(
      qtbackend::FindRecord(GetDlgItem(options, kOptionsAltitudeUpDown))->widget.data());
  ASSERT_NE(upDown, nullptr);
  upDown->upArrow->click();
  EXPECT_EQ(Map.CurrentAltitude, 71u);
  Map.CurrentAltitude = 255;
  SetDlgItemInt(options, kOptionsCurrentAltitude, 255);
  upDown->upArrow->click();
  EXPECT_EQ(Map.CurrentAltitude, 255u);

  // Choosing a mode fills the item list; choosing an item sets it.
  modes->setFocus();
  QTest::keyClick(modes, Qt::Key_Down);
  QTest::keyClick(modes, Qt::Key_Down);
  EXPECT_EQ(Editor.EditMode, kDoadsMode);
  QComboBox* items = Control<QComboBox>(options, kOptionsItemList);
  ASSERT_EQ(items->count(), 4);
  EXPECT_EQ(items->currentText(), "Tree 1");
  items->setFocus();
  QTest::keyClick(items, Qt::Key_End);
  EXPECT_EQ(Editor.CurrentDoadKind, 4u);
  EXPECT_EQ(items->currentText(), "Ramp 1 - South West");

  // A check box toggles the flag and runs a frame at once.
  const uint32_t frames = FrameTimer.FrameCount;
  Control<QCheckBox>(options, kOptionsShowWalkMap)->click();
  EXPECT_EQ(Editor.ShowWalkMap, 1u);
  EXPECT_EQ(FrameTimer.FrameCount, frames + 1);
  // The mark and the flag toggle independently: G changes the flag only.
  TapKey(Qt::Key_G);
  EXPECT_EQ(Editor.ShowGrid, 0u);
  EXPECT_TRUE(Control<QCheckBox>(options, kOptionsShowGrid)->isChecked());
  Control<QCheckBox>(options, kOptionsShowGrid)->click();
  EXPECT_EQ(Editor.ShowGrid, 1u);
  EXPECT_FALSE(Control<QCheckBox>(options, kOptionsShowGrid)->isChecked());
}

TEST_F(MenuCommandsTest, KeyCommandsRefreshTheOpenOptionsDialog) {
  ChooseMenu(kMenuOptions);
  const WindowHandle options = Shell.OptionsDialogHandle;
  Widget(Shell.MainWindow)->activateWindow();
  TapKey(Qt::Key_PageUp);
  EXPECT_EQ(Control<QLineEdit>(options, kOptionsCurrentAltitude)->text(), "66");
  TapKey(Qt::Key_Space);
  EXPECT_EQ(Control<QComboBox>(options, kOptionsModeList)->currentText(), "Terrain");
  QComboBox* items = Control<QComboBox>(options, kOptionsItemList);
  ASSERT_EQ(items->count(), 2);
  EXPECT_EQ(items->currentText(), "Yellow - sulphuric   ");
  TapKey(Qt::Key_9);
  EXPECT_EQ(items->currentText(), "Brown  - mud waste ");
  TapKey(Qt::Key_End);
  EXPECT_TRUE(Control<QCheckBox>(options, kOptionsShowAltitudeMap)->isChecked());
  EXPECT_EQ(Control<QComboBox>(options, kOptionsModeList)->count(), 5);
  // Space in Players mode goes to Select without a refresh.
  for (int i = 0; i < 4; ++i) TapKey(Qt::Key_Space);
  EXPECT_EQ(Editor.EditMode, kSelectMode);
  EXPECT_EQ(Control<QComboBox>(options, kOptionsModeList)->currentText(), "Players");
  EXPECT_EQ(items->count(), 8);
}

TEST_F(MenuCommandsTest, OptionsOpensOnceClosesWithItsCloseBoxAndOpensAfresh) {
  ChooseMenu(kMenuOptions);
  const WindowHandle first = Shell.OptionsDialogHandle;
  ChooseMenu(kMenuOptions);
  EXPECT_EQ(Shell.OptionsDialogHandle, first);
  QTest::keyClick(Widget(first), Qt::Key_Escape);
  EXPECT_TRUE(WindowExists(first));
  Widget(first)->close();
  EXPECT_FALSE(WindowExists(first));
  EXPECT_EQ(Shell.OptionsDialogHandle, 0u);
  Pass();
  Map.CurrentAltitude = 80;
  ChooseMenu(kMenuOptions);
  ASSERT_NE(Shell.OptionsDialogHandle, 0u);
  EXPECT_NE(Shell.OptionsDialogHandle, first);
  EXPECT_EQ(Control<QLineEdit>(Shell.OptionsDialogHandle, kOptionsCurrentAltitude)->text(), "80");
}

TEST_F(MenuCommandsTest, TheMiniMapShowsTheRadarAndAClickScrollsTheView) {
  ChooseMenu(kMenuMiniMap);
  const WindowHandle mini = Shell.MiniMapWindowHandle;
  ASSERT_NE(mini, 0u);
  QWidget* frame = Widget(mini);
  EXPECT_EQ(frame->windowTitle(), "Tesk Mini Map");
  EXPECT_EQ(frame->pos(), QPoint(128, 256));
  EXPECT_EQ(GetClientRect(mini).right, 262);
  EXPECT_EQ(Client(mini)->cursor().shape(), Qt::CrossCursor);
  ChooseMenu(kMenuMiniMap);
  EXPECT_EQ(Shell.MiniMapWindowHandle, mini);
  Pass();

  // The radar at (4, 4), one pixel per square tile.
  const QImage& picture = Client(mini)->Picture();
  const LockedPixels radar = LockSurface(*Surfaces.RadarBackSurface);
  int differences = 0;
  for (int y = 0; y < 256; y += 15) {
    for (int x = 0; x < 256; x += 17) {
      differences += picture.pixel(4 + x, 4 + y) != Shown(*PixelAt(radar, x, y));
    }
  }
  UnlockSurface(*Surfaces.RadarBackSurface);
  EXPECT_EQ(differences, 0);

  QTest::mouseClick(Client(mini), Qt::LeftButton, {}, QPoint(200, 150));
  EXPECT_EQ(Editor.ViewOrigin.column, 188u);
  EXPECT_EQ(Editor.ViewOrigin.row, 141u);
  EXPECT_EQ(Editor.ViewDirty, 1u);
  EXPECT_EQ(Bar(Shell.HorizontalScrollBar)->value(), 188);
  EXPECT_EQ(Bar(Shell.VerticalScrollBar)->value(), 141);
  QTest::mouseClick(Client(mini), Qt::LeftButton, {}, QPoint(12, 9));
  EXPECT_EQ(Editor.ViewOrigin.column, 0u);
  EXPECT_EQ(Editor.ViewOrigin.row, 0u);
  QTest::mouseClick(Client(mini), Qt::LeftButton, {}, QPoint(259, 259));
  EXPECT_EQ(Editor.ViewOrigin.column, 231u);
  EXPECT_EQ(Editor.ViewOrigin.row, 238u);

  frame->close();
  EXPECT_EQ(Shell.MiniMapWindowHandle, 0u);
  Pass();
}

TEST_F(MenuCommandsTest, OpenAndSaveGoThroughTheDialogs) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / "tesk_e2e_open_save";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "hills.isotiles").string();

  // Save of an untitled map asks for a name.
  PlaceDoad(3, 320, 640);
  fileDialogAnswer = path;
  ChooseMenu(kMenuSaveMap);
  ASSERT_EQ(fileDialogKinds.size(), 1u);
  EXPECT_EQ(fileDialogKinds[0], FileDialogKind::kSave);
  EXPECT_TRUE(std::filesystem::exists(folder / "hills.doads"));
  EXPECT_EQ(Document.UntitledFlag, 0u);
  ChooseMenu(kMenuSaveMap);  // now without a question
  EXPECT_EQ(fileDialogKinds.size(), 1u);
  ChooseMenu(kMenuSaveMapAs);
  EXPECT_EQ(fileDialogKinds.size(), 2u);

  // A new map, then Open brings the saved one back.
  WhenModalShows([&](QDialog& dialog) {
    QTest::mouseClick(Button(dialog, "Create new map"), Qt::LeftButton);
  });
  ChooseMenu(kMenuNewMap);
  EXPECT_EQ(Map.MapWidth, 126u);
  EXPECT_EQ(DoadList.LastIndex, -1);
  ChooseMenu(kMenuOpenMap);
  EXPECT_EQ(fileDialogKinds.back(), FileDialogKind::kOpen);
  EXPECT_EQ(Widget(Shell.MainWindow)->windowTitle().toStdString(),
            "Tesk Map Editor v0.07 - " + (folder / "hills").string() + ".isotiles");
  EXPECT_EQ(Map.MapWidth, 256u);
  EXPECT_EQ(DoadList.LastIndex, 0);
  EXPECT_EQ(Bar(Shell.HorizontalScrollBar)->maximum(), 256 - 25 + 1);
  EXPECT_TRUE(messageBoxes.empty());

  // A cancelled open changes nothing.
  fileDialogAnswer.clear();
  ChooseMenu(kMenuOpenMap);
  EXPECT_EQ(DoadList.LastIndex, 0);
  std::filesystem::remove_all(folder);
}

TEST_F(MenuCommandsTest, ExitClosesTheWindowReleasesTheDisplayAndEndsTheLoop) {
  ChooseMenu(kMenuMiniMap);
  PostMenuCommand(kMenuExit);
  EXPECT_FALSE(RunLoopPass());
  EXPECT_FALSE(WindowExists(Shell.MainWindow));
  EXPECT_EQ(Shell.MiniMapWindowHandle, 0u);
  EXPECT_FALSE(Surfaces.SystemBackSurface);
  // No frame runs any more.
  const uint32_t frames = FrameTimer.FrameCount;
  RunFrame();
  EXPECT_EQ(FrameTimer.FrameCount, frames);
}

TEST_F(MenuCommandsTest, ExitEndsTheProgramWithCodeZero) {
  EXPECT_EXIT(
      {
        PostMenuCommand(kMenuExit);
        RunMessageLoop();
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace tesk
