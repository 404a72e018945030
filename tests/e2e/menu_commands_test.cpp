// The menu of the running editor: every command, the New Map dialog, the
// Options dialog, the About box, the mini-map window, Open and Save.
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <filesystem>

#include "app/document_map.h"
#include "app/frame_pace.h"
#include "app/frame_pipeline.h"
#include "app/key_command_table.h"
#include "app/mini_map.h"
#include "app/resources.h"
#include "document/document.h"
#include "editor_window_fixture.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "platform/qt/dialogs.h"
#include "render/surface_set.h"
#include "terrain/player_markers.h"

namespace tesk {
namespace {

// Runs menu commands, shortcuts and dialog controls in the live editor and checks the document,
// tool and view state they leave behind. For a modal dialog a test first hands WhenModalShows the
// steps to do inside it and then chooses the command, because the steps have to run while the
// dialog is open. Options, the mini-map, the legend and the keyboard help stay open beside the
// editor, so tests reach them afterwards through their handles or by window title. Results
// gathered inside a dialog go into captured locals that are checked once it has closed.
class MenuCommandsTest : public EditorWindowTest {
 protected:
  // Matches the whole text of the button. A miss is recorded as a test failure and gives null,
  // since ADD_FAILURE does not end the function.
  static QPushButton* Button(QDialog& dialog, const QString& text) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
      if (button->text() == text) return button;
    }
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
  }
  // The edit text of one of the New Map dialog's lists.
  static QComboBox* NewMapList(QDialog& dialog, int index) {
    // The lists come in the order width, height, altitude, and callers pass 0, 1 or 2 on that
    // basis.
    const QList<QComboBox*> lists = dialog.findChildren<QComboBox*>();
    return lists.at(index);
  }
  // Selecting the old text first makes the typed characters replace it; otherwise they would be
  // added to the entry already there. Real key events are used so that the dialog reacts as it
  // does to a user.
  static void Type(QComboBox* list, const QString& text) {
    list->lineEdit()->selectAll();
    QTest::keyClicks(list->lineEdit(), text);
  }
};

// Flattens the menu bar into one list, each menu's title followed by its items and "-" for a
// separator, so a single comparison covers texts, order and grouping.
TEST_F(MenuCommandsTest, TheMenuBarIsMenu600WithShortcutsAndDistinctMnemonics) {
  const QMenuBar* bar = Widget(Shell.MainWindow)->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  QStringList texts;
  for (QAction* popup : bar->actions()) {
    texts << popup->text();
    for (QAction* item : popup->menu()->actions()) {
      texts << (item->isSeparator() ? "-" : item->text());
      // The key shown after the tab is one of the item's shortcuts, but for
      // the keys without a modifier that the view's key commands take
      // (Delete, and H and V while a paste floats; tests/e2e/region_editing_test.cpp).
      const qsizetype tab = item->text().indexOf('\t');
      // An item without a tab gives an empty key and is left out of the shortcut check.
      const QString key = tab >= 0 ? item->text().mid(tab + 1) : QString();
      if (tab >= 0 && key != "Del" && key != "H" && key != "V") {
        EXPECT_TRUE(item->shortcuts().contains(QKeySequence(item->text().mid(tab + 1))))
            << item->text().toStdString();
      }
    }
  }
  EXPECT_EQ(texts, QStringList({"&File",
                                "&New Map\tCtrl+N",
                                "&Generate Map...\tCtrl+G",
                                "-",
                                "&Open Existing Map\tCtrl+O",
                                "&Recent Maps",
                                "-",
                                "&Save Map\tCtrl+S",
                                "-",
                                "Save Map &As\tCtrl+Shift+S",
                                "-",
                                "E&xport Selection...",
                                "-",
                                "&Exit\tCtrl+Q",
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
                                "Re&generate Outside Selection\tCtrl+Shift+G",
                                "&View",
                                "&Mini map",
                                "-",
                                "Zoom &In\tCtrl+=",
                                "Zoom O&ut\tCtrl+-",
                                "A&ctual Size\tCtrl+0",
                                "-",
                                "&Options",
                                "Next M&irror",
                                "-",
                                "&Problems",
                                "&Reachability",
                                "Show All &Start Positions",
                                "&Legend",
                                "&Help",
                                "&Keyboard and Mouse",
                                "&About"}));
  // Alt+F, A reaches Save Map As.
  Widget(Shell.MainWindow)->activateWindow();
  // The mnemonics are tried with real keys: Alt+F has to open the first menu, and A has to close
  // it and lead to exactly one save dialog.
  QTest::keyClick(Widget(Shell.MainWindow), Qt::Key_F, Qt::AltModifier);
  QMenu* file = bar->actions()[0]->menu();
  ASSERT_TRUE(file->isVisible());
  QTest::keyClick(file, Qt::Key_A);
  EXPECT_FALSE(file->isVisible());
  Pass();
  EXPECT_EQ(fileDialogKinds, std::vector<FileDialogKind>{FileDialogKind::kSave});
}

TEST_F(MenuCommandsTest, EachShortcutRunsItsCommandFromTheView) {
  Widget(Shell.MainWindow)->activateWindow();
  ViewWidget()->setFocus();
  // Adds Ctrl to the given modifiers and runs a pass, so the command's effect can be checked as
  // soon as the call returns.
  const auto shortcut = [](Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(ViewWidget(), key, Qt::ControlModifier | modifiers);
    Pass();
  };
  shortcut(Qt::Key_O, Qt::NoModifier);
  shortcut(Qt::Key_S, Qt::NoModifier);  // untitled: asks for a name
  shortcut(Qt::Key_S, Qt::ShiftModifier);
  EXPECT_EQ(fileDialogKinds,
            (std::vector<FileDialogKind>{FileDialogKind::kOpen, FileDialogKind::kSave,
                                         FileDialogKind::kSave}));
  // Starts as false, so the test also fails if Ctrl+N opens no dialog and the steps below never
  // run.
  bool newMapShown = false;
  WhenModalShows([&](QDialog& dialog) {
    newMapShown = dialog.windowTitle() == "New Map Parameters";
    QTest::mouseClick(Button(dialog, "Cancel"), Qt::LeftButton);
  });
  shortcut(Qt::Key_N, Qt::NoModifier);
  EXPECT_TRUE(newMapShown);
  // None of them reached the key commands (O is a paint key, S none).
  EXPECT_EQ(Tool.EditMode, kSelectMode);
  Widget(Shell.MainWindow)->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Widget(Shell.MainWindow)));
  // Sent without the helper above, whose own pass would end the loop and drop the result that the
  // next line checks.
  QTest::keyClick(ViewWidget(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(RunLoopPass());
  EXPECT_FALSE(WindowExists(Shell.MainWindow));
}

// The map is two squares smaller each way than the even size entered: 128 gives 126.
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
  // Beyond the new map's last origin, which is 126 - 25 = 101 for the columns, so the check at the
  // end can tell a view that was kept from one that was moved back.
  View.ViewOrigin = {200, 220};
  ChooseMenu(kMenuNewMap);
  EXPECT_TRUE(listsFilled);
  EXPECT_EQ(Map.MapWidth, 126u);
  EXPECT_EQ(Map.MapHeight, 126u);
  EXPECT_EQ(Tool.CurrentAltitude, 64u);
  EXPECT_EQ(Document.UntitledFlag, 1u);
  // The bars take the new size; the view stays where it was.
  EXPECT_EQ(Bar(Shell.HorizontalScrollBar)->maximum(), 126 - 25 + 1);
  EXPECT_EQ(View.ViewOrigin.column, 200u);
}

// Under the size lists: the size the entries make and the mirrors it
// allows, as a size is chosen or typed.
TEST_F(MenuCommandsTest, NewMapShowsTheSizeItMakesAndTheMirrorsItAllows) {
  QStringList notes;
  WhenModalShows([&](QDialog& dialog) {
    // Finds the note by its wording, since it is one label among several: a size note contains ":
    // " and the error note contains "numbers". It is searched for again after each entry, and an
    // empty string means that neither form is shown.
    const auto note = [&dialog] {
      for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->text().contains(": ") || label->text().contains("numbers")) {
          return label->text();
        }
      }
      return QString();
    };
    notes << note();
    // An odd entry loses one and not two, so the width becomes 128 while the height stays 126.
    // Only the width differs from the first note, and that is enough to allow every mirror.
    Type(NewMapList(dialog, 0), "129");
    notes << note();
    Type(NewMapList(dialog, 1), "13");
    notes << note();
    Type(NewMapList(dialog, 1), "x");
    notes << note();
    NewMapList(dialog, 1)->setCurrentIndex(3);
    // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the
    // test emits it to stand for a pick from the list. The expected height of 254 is two less than
    // an entry of 256.
    emit NewMapList(dialog, 1)->activated(3);
    notes << note();
    QTest::mouseClick(Button(dialog, "Cancel"), Qt::LeftButton);
  });
  ChooseMenu(kMenuNewMap);
  EXPECT_EQ(notes, (QStringList{"126 x 126: Top-Bottom only", "128 x 126: every mirror",
                                "128 x 12: every mirror", "The width and the height are numbers",
                                "128 x 254: every mirror"}));
}

// Makes two attempts in one dialog. The first has a width that is no number and must leave the map
// as it was; the second has out-of-range numbers, which are accepted and wrapped.
TEST_F(MenuCommandsTest, NewMapTakesTypedSizesAndStaysOpenOnABadEntry) {
  int attempts = 0;
  WhenModalShows([&](QDialog& dialog) {
    Type(NewMapList(dialog, 0), "abc");
    // An odd altitude ends up even: 65 is expected as 64.
    Type(NewMapList(dialog, 2), "65");
    QTest::mouseClick(Button(dialog, "Create new map"), Qt::LeftButton);
    ++attempts;
    // Still open, nothing built, but the altitude is taken.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Map.MapWidth, 256u);
    EXPECT_EQ(Tool.CurrentAltitude, 64u);
    // Escape and the close box do not end it either.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    dialog.close();
    EXPECT_TRUE(dialog.isVisible());
    // The sizes wrap at 256. A width of 0 less 2 becomes 254, and a height of 300 becomes 300 -
    // 256 = 44, less 2 is 42. The altitude wraps too, but nothing is taken off, so 300 gives 44.
    Type(NewMapList(dialog, 0), "0");
    Type(NewMapList(dialog, 1), "300");
    Type(NewMapList(dialog, 2), "300");
    QTest::mouseClick(Button(dialog, "Create new map"), Qt::LeftButton);
    ++attempts;
  });
  ChooseMenu(kMenuNewMap);
  // Proves that both clicks were reached, as the checks inside the dialog would be skipped without
  // notice if the steps never ran.
  EXPECT_EQ(attempts, 2);
  EXPECT_EQ(Map.MapWidth, 254u);
  EXPECT_EQ(Map.MapHeight, 42u);
  EXPECT_EQ(Tool.CurrentAltitude, 44u);
}

TEST_F(MenuCommandsTest, NewMapCancelChangesNothingButStillRefreshes) {
  // Gives the document something to lose. LastIndex is the index of the last doad, so 0 means that
  // one is placed and -1 that the list is empty.
  PlaceDoad(DocumentMap, 1, 64, 64);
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
    // Several rounds of event handling give a frame that was waiting its turn the chance to run,
    // so an unchanged count means something.
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    framesInside = FrameTimer.FrameCount;
    QTest::mouseClick(Button(dialog, "OK"), Qt::LeftButton);
  });
  ChooseMenu(kMenuAbout);
  EXPECT_EQ(framesInside, framesBefore);
  EXPECT_EQ(FrameTimer.FrameCount, framesBefore + 1);  // the menu's pass, after the dialog
}

// Escape and the close box must leave the box open, and Return must end it through its default
// button. The label texts are collected first, while the box still exists.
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

// The tool state is set before the dialog opens, to show that the controls are filled from it.
// After that the changes go the other way, from the controls to the tool.
TEST_F(MenuCommandsTest, OptionsShowsTheStateAndItsControlsChangeIt) {
  Tool.CurrentAltitude = 70;
  Tool.ShowGrid = true;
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
  EXPECT_EQ(Tool.CurrentAltitude, 71u);
  Tool.CurrentAltitude = 255;
  // The field is written together with the tool's value, so both stand at 255 when the arrow is
  // clicked. The altitude must stay there and not wrap to 0.
  SetDlgItemInt(options, kOptionsCurrentAltitude, 255);
  upDown->upArrow->click();
  EXPECT_EQ(Tool.CurrentAltitude, 255u);

  // Choosing a mode fills the item list; choosing an item sets it.
  modes->setFocus();
  // Two steps down from Select, by way of Terrain, reach Doads. The keys are sent to the box
  // itself, so the second one arrives even if the first choice has moved the focus away.
  QTest::keyClick(modes, Qt::Key_Down);
  QTest::keyClick(modes, Qt::Key_Down);
  EXPECT_EQ(Tool.EditMode, kDoadsMode);
  QComboBox* items = Control<QComboBox>(options, kOptionsItemList);
  ASSERT_EQ(items->count(), 4);
  EXPECT_EQ(items->currentText(), "Tree 1");
  items->setFocus();
  QTest::keyClick(items, Qt::Key_End);
  // Doad kinds count from 1, so the last of the four entries is kind 4.
  EXPECT_EQ(Tool.CurrentDoadKind, 4u);
  EXPECT_EQ(items->currentText(), "Ramp 1 - South West");

  // A check box toggles the flag and runs a frame at once.
  const uint32_t frames = FrameTimer.FrameCount;
  // No Pass follows the click, so the one extra frame must come from the click itself.
  Control<QCheckBox>(options, kOptionsShowWalkMap)->click();
  EXPECT_TRUE(Tool.ShowWalkMap);
  EXPECT_EQ(FrameTimer.FrameCount, frames + 1);
  // G shows its change in the mark at once, so mark and flag stay together.
  TapKey(Qt::Key_G);
  EXPECT_FALSE(Tool.ShowGrid);
  EXPECT_FALSE(Control<QCheckBox>(options, kOptionsShowGrid)->isChecked());
  Control<QCheckBox>(options, kOptionsShowGrid)->click();
  EXPECT_TRUE(Tool.ShowGrid);
  EXPECT_TRUE(Control<QCheckBox>(options, kOptionsShowGrid)->isChecked());
}

// Compares the two altitude fields with the map's own range after a hill edit, its undo and its
// redo. The expected texts are built from Map, so the test does not depend on how far a hill
// widens the range.
TEST_F(MenuCommandsTest, TheOptionsAltitudeFieldsFollowHillEditsUndoAndRedo) {
  ChooseMenu(kMenuOptions);
  const WindowHandle options = Shell.OptionsDialogHandle;
  const auto shown = [options] {
    return Control<QLineEdit>(options, kOptionsMinAltitude)->text().toStdString() + "-" +
           Control<QLineEdit>(options, kOptionsMaxAltitude)->text().toStdString();
  };
  const auto range = [] {
    return std::to_string(Map.MinAltitude) + "-" + std::to_string(Map.MaxAltitude);
  };
  ASSERT_EQ(shown(), range());
  const std::string before = range();
  // Opening Options may leave that window active, so the main window is brought back before the
  // keys are sent.
  Widget(Shell.MainWindow)->activateWindow();
  TapKey(Qt::Key_PageUp);  // raising at 66 lifts the map above its range
  MoveMouse(400, 300);
  // The key is held over two passes, so the edit runs as it does under a user's finger, and the
  // release is followed by a pass of its own before the range is read.
  PressKey(Qt::Key_8);
  Pass();
  Pass();
  ReleaseKey(Qt::Key_8);
  Pass();
  // Without a changed range the undo and redo checks below would pass while proving nothing, so
  // the test stops here in that case.
  ASSERT_NE(range(), before) << "the hill widened the range";
  EXPECT_EQ(shown(), range());
  const std::string raised = range();
  ChooseMenu(kMenuUndo);
  Pass();
  EXPECT_EQ(range(), before);
  EXPECT_EQ(shown(), before);
  ChooseMenu(kMenuRedo);
  Pass();
  EXPECT_EQ(shown(), raised);
}

// The dialog stays open while keys change the tool in the main window. Each control is read
// straight after the key, without choosing the menu command again.
TEST_F(MenuCommandsTest, KeyCommandsRefreshTheOpenOptionsDialog) {
  ChooseMenu(kMenuOptions);
  const WindowHandle options = Shell.OptionsDialogHandle;
  Widget(Shell.MainWindow)->activateWindow();
  TapKey(Qt::Key_PageUp);
  // One step of the key is two units: 64 becomes 66.
  EXPECT_EQ(Control<QLineEdit>(options, kOptionsCurrentAltitude)->text(), "66");
  TapKey(Qt::Key_Space);
  EXPECT_EQ(Control<QComboBox>(options, kOptionsModeList)->currentText(), "Terrain");
  QComboBox* items = Control<QComboBox>(options, kOptionsItemList);
  ASSERT_EQ(items->count(), 2);
  // The trailing spaces belong to the entry's text, and the comparison is exact.
  EXPECT_EQ(items->currentText(), "Yellow - sulphuric   ");
  TapKey(Qt::Key_9);
  EXPECT_EQ(items->currentText(), "Brown  - mud waste ");
  TapKey(Qt::Key_End);
  EXPECT_TRUE(Control<QCheckBox>(options, kOptionsShowAltitudeMap)->isChecked());
  EXPECT_EQ(Control<QComboBox>(options, kOptionsModeList)->count(), 5);
  // Space in Players mode goes to Select, and the dialog shows it.
  for (int i = 0; i < 4; ++i) TapKey(Qt::Key_Space);
  EXPECT_EQ(Tool.EditMode, kSelectMode);
  EXPECT_EQ(Control<QComboBox>(options, kOptionsModeList)->currentText(), "Select");
  EXPECT_EQ(items->count(), 0);
}

// Covers a choice in a list, a check box and a click in the mini-map. For each it checks that the
// focus is back on the view, and then that a key typed there works as a command.
TEST_F(MenuCommandsTest, AChoiceInTheOptionsDialogOrTheMiniMapGivesTheKeyboardBack) {
  // Keys go where the keyboard is, as the user's keyboard sends them.
  const auto typeKey = [](Qt::Key key) {
    // Looks up the focused widget at each key instead of naming the view. A key sent straight to
    // the view would work even if the focus had stayed in the dialog.
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key);
    Pass();
  };
  ChooseMenu(kMenuOptions);
  const WindowHandle options = Shell.OptionsDialogHandle;
  QComboBox* modes = Control<QComboBox>(options, kOptionsModeList);
  Widget(options)->activateWindow();
  Pass();
  modes->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), modes);
  QTest::keyClick(modes, Qt::Key_Down);  // Terrain chosen
  Pass();
  EXPECT_EQ(QApplication::focusWidget(), ViewWidget());
  // Terrain was just chosen, so one Space moves on to Doads. Had the list kept the focus, the mode
  // command would not have run.
  typeKey(Qt::Key_Space);
  EXPECT_EQ(Tool.EditMode, kDoadsMode);

  Widget(options)->activateWindow();
  Pass();
  QCheckBox* grid = Control<QCheckBox>(options, kOptionsShowGrid);
  grid->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), grid);
  grid->click();
  Pass();
  EXPECT_TRUE(Tool.ShowGrid);
  EXPECT_EQ(QApplication::focusWidget(), ViewWidget());
  // The click has switched the grid on, so G reaching the view switches it off again.
  typeKey(Qt::Key_G);
  EXPECT_FALSE(Tool.ShowGrid);

  ChooseMenu(kMenuMiniMap);
  Widget(Shell.MiniMapWindowHandle)->activateWindow();
  Pass();
  // The view must not hold the focus before the click, or the check after it would pass without
  // any change of focus.
  ASSERT_NE(QApplication::focusWidget(), ViewWidget());
  QTest::mouseClick(Client(Shell.MiniMapWindowHandle), Qt::LeftButton, {}, QPoint(100, 100));
  Pass();
  EXPECT_EQ(QApplication::focusWidget(), ViewWidget());
  typeKey(Qt::Key_Home);
  EXPECT_TRUE(Tool.ShowWalkMap);
}

TEST_F(MenuCommandsTest, ViewLegendExplainsTheOverlaysColoursBesideTheEditor) {
  ChooseMenu(kMenuLegend);
  QDialog* legend = nullptr;
  // Found by title among the visible top-level windows, as the legend has no handle in Shell to
  // look it up by here.
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* dialog = qobject_cast<QDialog*>(widget);
    if (dialog != nullptr && dialog->isVisible() && dialog->windowTitle() == "Legend")
      legend = dialog;
  }
  ASSERT_NE(legend, nullptr);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  const auto* table = legend->findChild<QTableWidget*>();
  ASSERT_NE(table, nullptr);
  QStringList overlays;
  for (int row = 0; row < table->rowCount(); ++row) overlays << table->item(row, 0)->text();
  // An overlay with several colours takes one row for each, which is why names repeat.
  EXPECT_EQ(overlays, QStringList({"Walk map (Home)", "Walk map (Home)", "Altitude map (End)",
                                   "Reachability", "Reachability", "Reachability"}));
  EXPECT_EQ(table->item(0, 1)->text(), "green square");
  legend->close();
  Pass();
}

TEST_F(MenuCommandsTest, KeyboardAndMouseListsEveryCommandInOneWindow) {
  // Collects all matching windows and not just the first, so the test can tell one reused window
  // from two open ones, and later that none is left.
  const auto helpWindows = [] {
    QList<QDialog*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<QDialog*>(widget);
      if (dialog != nullptr && dialog->isVisible() && dialog->windowTitle() == "Keyboard and Mouse")
        found << dialog;
    }
    return found;
  };
  ChooseMenu(kMenuKeyboardHelp);
  ChooseMenu(kMenuKeyboardHelp);  // brings the open one to the front
  const QList<QDialog*> windows = helpWindows();
  ASSERT_EQ(windows.size(), 1);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);  // the editor runs on beside it
  const auto* table = windows[0]->findChild<QTableWidget*>();
  ASSERT_NE(table, nullptr);
  // The expected rows come from the key command table itself, so a command added there is covered
  // without a change here.
  const std::span<const KeyCommandHelp> commands = KeyCommandTable();
  ASSERT_EQ(table->rowCount(), static_cast<int>(commands.size()));
  ASSERT_EQ(table->columnCount(), 3);
  EXPECT_EQ(table->horizontalHeaderItem(2)->text(), "What it does");
  for (int row = 0; row < table->rowCount(); ++row) {
    const KeyCommandHelp& command = commands[static_cast<size_t>(row)];
    EXPECT_EQ(table->item(row, 0)->text(), command.input);
    EXPECT_EQ(table->item(row, 1)->text(), command.modes);
    EXPECT_EQ(table->item(row, 2)->text(), command.action);
  }
  // Every row is in view without scrolling.
  EXPECT_GE(table->viewport()->height(), table->verticalHeader()->length());
  windows[0]->close();
  Pass();
  EXPECT_TRUE(helpWindows().isEmpty());
}

// Reads one telling pixel of each player's marker from the drawn frame, first with the command
// off, then on, then off again with another current player.
TEST_F(MenuCommandsTest, ShowAllStartPositionsDrawsEveryPlayersMarkerInItsColour) {
  // Players 1 (the current one) and 3 have starts far apart.
  PlayerStarts.PlayerStartTable[0] = {5 * 32 + 16, 5 * 32 + 16, 25000};
  PlayerStarts.PlayerStartTable[2] = {17 * 32 + 16, 11 * 32 + 16, 25000};
  // The marker's brightest pixel, which takes each player's colour in full.
  const Surface& marker = *Surfaces.PlayerStartLargeSurface;
  const auto brightness = [](uint16_t p) {
    // Splits a 16-bit pixel into 5 bits of red, 6 of green and 5 of blue, brings them to a common
    // scale and takes the largest. Pure green, 0x07E0, gives 63 << 2 = 252, while pure red,
    // 0xF800, gives 31 << 3 = 248.
    return std::max({(p >> 11) << 3, ((p >> 5) & 0x3F) << 2, (p & 0x1F) << 3});
  };
  const LockedPixels markerPixels = LockSurface(*Surfaces.PlayerStartLargeSurface);
  int bx = 0, by = 0;
  for (int y = 0; y < static_cast<int>(marker.height); ++y) {
    for (int x = 0; x < static_cast<int>(marker.width); ++x) {
      // Strictly greater, so among equally bright pixels the first in row order is kept.
      if (brightness(*PixelAt(markerPixels, x, y)) > brightness(*PixelAt(markerPixels, bx, by))) {
        bx = x;
        by = y;
      }
    }
  }
  const uint16_t ownColour = *PixelAt(markerPixels, bx, by);
  UnlockSurface(*Surfaces.PlayerStartLargeSurface);
  // That pixel of a player's marker in the frame (origin 0, 0).
  const auto shownAt = [&](int player) {
    const PlayerStart& start = PlayerStarts.PlayerStartTable[static_cast<size_t>(player - 1)];
    const LockedPixels frame = LockSurface(*Surfaces.SystemBackSurface);
    // 224 skips the frame's hidden border, and the marker's corner lies 80 pixels left of and
    // above the start. For player 1 that is 224 + 176 - 80 = 320 on both axes, to which the bright
    // pixel's offset is added. The surface is locked for each read only, so that frames can be
    // drawn between reads.
    const uint16_t pixel = *PixelAt(frame, 224 + start.x - 80 + bx, 224 + start.y - 80 + by);
    UnlockSurface(*Surfaces.SystemBackSurface);
    return pixel;
  };
  QAction* item = nullptr;
  for (QAction* popup : Widget(Shell.MainWindow)->findChild<QMenuBar*>()->actions()) {
    for (QAction* entry : popup->menu()->actions()) {
      if (entry->text() == "Show All &Start Positions") item = entry;
    }
  }
  ASSERT_NE(item, nullptr);

  ShowFrame();  // the starts were set behind the window's back
  // The pixel without a marker, checked below to differ from player 3's colour, so that finding
  // the colour later means that the marker was drawn.
  const uint16_t groundAtPlayer3 = shownAt(3);
  EXPECT_EQ(shownAt(1), ownColour);  // the current player's, in its own colours
  EXPECT_NE(groundAtPlayer3, PlayerColour(3));
  EXPECT_FALSE(item->isChecked());

  ChooseMenu(kMenuAllStartPositions);
  EXPECT_TRUE(item->isChecked());
  EXPECT_EQ(shownAt(1), PlayerColour(1));
  EXPECT_EQ(shownAt(3), PlayerColour(3));
  // With the command on, player 1's marker keeps its player colour after the current player
  // changes.
  Tool.CurrentPlayer = 3;  // whoever is current
  ShowFrame();
  EXPECT_EQ(shownAt(1), PlayerColour(1));

  ChooseMenu(kMenuAllStartPositions);
  EXPECT_FALSE(item->isChecked());
  EXPECT_EQ(shownAt(3), ownColour);  // only the current player's again
  // Player 1 is no longer current, so its marker has to be gone: neither its own colours nor the
  // player's colour may show.
  EXPECT_NE(shownAt(1), ownColour);
  EXPECT_NE(shownAt(1), PlayerColour(1));
}

// Follows the dialog's handle through its life: a second command keeps the open window, Escape
// leaves it open, and closing it sets the handle to 0 at once. The next command makes a new window
// with a new handle.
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
  // Changed while no dialog is open, so the text shows that the new one reads the current state
  // and keeps nothing from the first.
  Tool.CurrentAltitude = 80;
  ChooseMenu(kMenuOptions);
  ASSERT_NE(Shell.OptionsDialogHandle, 0u);
  EXPECT_NE(Shell.OptionsDialogHandle, first);
  EXPECT_EQ(Control<QLineEdit>(Shell.OptionsDialogHandle, kOptionsCurrentAltitude)->text(), "80");
}

// On the 256 x 256 map one mini-map pixel stands for one square. A click puts the clicked square
// in the middle of the view, within the limits of the map.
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
  // The steps of 15 and 17 spread the samples over the whole radar without comparing all of its
  // 65536 pixels.
  for (int y = 0; y < 256; y += 15) {
    for (int x = 0; x < 256; x += 17) {
      differences += picture.pixel(4 + x, 4 + y) != Shown(*PixelAt(radar, x, y));
    }
  }
  UnlockSurface(*Surfaces.RadarBackSurface);
  EXPECT_EQ(differences, 0);

  // Half a view is 25 / 2 = 12 columns and 18 / 2 = 9 rows, so the click at (200, 150) gives the
  // origin 200 - 12 = 188 and 150 - 9 = 141.
  QTest::mouseClick(Client(mini), Qt::LeftButton, {}, QPoint(200, 150));
  EXPECT_EQ(View.ViewOrigin.column, 188u);
  EXPECT_EQ(View.ViewOrigin.row, 141u);
  EXPECT_TRUE(View.ViewDirty);
  EXPECT_EQ(Bar(Shell.HorizontalScrollBar)->value(), 188);
  EXPECT_EQ(Bar(Shell.VerticalScrollBar)->value(), 141);
  // The smallest click position that needs no limit: 12 - 12 and 9 - 9 are exactly 0.
  QTest::mouseClick(Client(mini), Qt::LeftButton, {}, QPoint(12, 9));
  EXPECT_EQ(View.ViewOrigin.column, 0u);
  EXPECT_EQ(View.ViewOrigin.row, 0u);
  // 259 - 12 = 247 and 259 - 9 = 250 lie past the last origins, so they are cut to 231 and 238.
  QTest::mouseClick(Client(mini), Qt::LeftButton, {}, QPoint(259, 259));
  EXPECT_EQ(View.ViewOrigin.column, 231u);
  EXPECT_EQ(View.ViewOrigin.row, 238u);

  frame->close();
  EXPECT_EQ(Shell.MiniMapWindowHandle, 0u);
  Pass();
}

// A map smaller than 256 squares is stretched over the 256 pixels. Square to pixel is times 256 /
// 126 and pixel to square is times 126 / 256, both rounded down.
TEST_F(MenuCommandsTest, TheMiniMapFillsItsWindowForASmallMapWithEveryStartInItsColour) {
  NewMap("128");  // 126 x 126: shown scaled by 256 / 126
  ASSERT_EQ(Map.MapWidth, 126u);
  ASSERT_TRUE(PlaceStartPositionFor(DocumentMap, 3, 60, 40));
  ASSERT_TRUE(PlaceStartPositionFor(DocumentMap, 6, 100, 100));
  ChooseMenu(kMenuMiniMap);
  const WindowHandle mini = Shell.MiniMapWindowHandle;
  Pass();
  const QImage& picture = Client(mini)->Picture();
  const auto shownAt = [&](int x, int y) { return picture.pixel(4 + x, 4 + y); };
  // Each shown pixel is the radar's pixel of the square it stands for, up
  // to the window's far corner; the starts are dots in their colours.
  const LockedPixels radar = LockSurface(*Surfaces.RadarBackSurface);
  int differences = 0;
  for (int y = 0; y < 256; y += 15) {
    for (int x = 0; x < 256; x += 17) {
      // The start dots cover the ground, so samples less than 4 pixels from a scaled start are
      // left out here and the dots are checked on their own below.
      const bool nearStart =
          (std::abs(x - 60 * 256 / 126) < 4 && std::abs(y - 40 * 256 / 126) < 4) ||
          (std::abs(x - 100 * 256 / 126) < 4 && std::abs(y - 100 * 256 / 126) < 4);
      if (nearStart) continue;
      // The last shown pixel, 255, gives 255 * 126 / 256 = 125, the map's last square, so the
      // lookup stays inside the map.
      differences += shownAt(x, y) != Shown(*PixelAt(radar, x * 126 / 256, y * 126 / 256));
    }
  }
  // Read while the surface is still locked, for the corner check after the unlock.
  const uint16_t farCorner = *PixelAt(radar, 125, 125);
  UnlockSurface(*Surfaces.RadarBackSurface);
  EXPECT_EQ(differences, 0);
  EXPECT_EQ(shownAt(255, 255), Shown(farCorner));
  // Rounding down makes 60 * 256 / 126 equal to 121, and pixel 121 still maps back to square 59.
  // Two pixels further on, 123 * 126 / 256 gives 60, the start's own square.
  EXPECT_EQ(shownAt(60 * 256 / 126 + 2, 40 * 256 / 126 + 2), Shown(PlayerColour(3)));
  EXPECT_EQ(shownAt(100 * 256 / 126 + 2, 100 * 256 / 126 + 2), Shown(PlayerColour(6)));

  // A click scrolls to the square shown under it: pixel 128 is square 63.
  QTest::mouseClick(Client(mini), Qt::LeftButton, {}, QPoint(128, 128));
  // 128 * 126 / 256 = 63, and half a view of 12 columns and 9 rows is taken off as on a large map,
  // which gives the origin (51, 54).
  EXPECT_EQ(View.ViewOrigin.column, 63u - 12u);
  EXPECT_EQ(View.ViewOrigin.row, 63u - 9u);
  Widget(mini)->close();
  Pass();
}

// Saves a map with one doad, replaces it with a new map and opens the saved one again. The dialogs
// are answered from fileDialogAnswer, and fileDialogKinds records which ones were asked for.
TEST_F(MenuCommandsTest, OpenAndSaveGoThroughTheDialogs) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / "tesk_e2e_open_save";
  // Files left by an earlier run would let the check for the saved file pass without a save.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "hills.isotiles").string();

  // Save of an untitled map asks for a name.
  PlaceDoad(DocumentMap, 3, 320, 640);
  fileDialogAnswer = path;
  ChooseMenu(kMenuSaveMap);
  ASSERT_EQ(fileDialogKinds.size(), 1u);
  EXPECT_EQ(fileDialogKinds[0], FileDialogKind::kSave);
  // The dialog is given the .isotiles name, and the doads go into a file beside it with the same
  // stem.
  EXPECT_TRUE(std::filesystem::exists(folder / "hills.doads"));
  EXPECT_EQ(Document.UntitledFlag, 0u);
  ChooseMenu(kMenuSaveMap);  // now without a question
  EXPECT_EQ(fileDialogKinds.size(), 1u);
  // Asks again although the map has a name by now. The answer is unchanged, so the same files are
  // written and Open can read them later.
  ChooseMenu(kMenuSaveMapAs);
  EXPECT_EQ(fileDialogKinds.size(), 2u);

  // A new map, then Open brings the saved one back.
  WhenModalShows([&](QDialog& dialog) {
    QTest::mouseClick(Button(dialog, "Create new map"), Qt::LeftButton);
  });
  ChooseMenu(kMenuNewMap);
  EXPECT_EQ(Map.MapWidth, 126u);
  // The width of 126 and the empty list show that the saved map is gone from memory, so the values
  // checked after Open come from the files.
  EXPECT_EQ(DoadList.LastIndex, -1);
  ChooseMenu(kMenuOpenMap);
  EXPECT_EQ(fileDialogKinds.back(), FileDialogKind::kOpen);
  EXPECT_EQ(Widget(Shell.MainWindow)->windowTitle().toStdString(),
            "Tesk Map Editor v0.07 - " + (folder / "hills").string() + ".isotiles");
  EXPECT_EQ(Map.MapWidth, 256u);
  EXPECT_EQ(DoadList.LastIndex, 0);
  // 256 - 25 + 1 = 232: the bars take the size of the opened map and drop the 102 of the 126 map.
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
  // Posted and not chosen through the helper, so that the test makes the loop's pass itself and
  // sees it report the end.
  PostMenuCommand(kMenuExit);
  EXPECT_FALSE(RunLoopPass());
  EXPECT_FALSE(WindowExists(Shell.MainWindow));
  EXPECT_EQ(Shell.MiniMapWindowHandle, 0u);
  EXPECT_FALSE(Surfaces.SystemBackSurface);
  // No frame runs any more.
  const uint32_t frames = FrameTimer.FrameCount;
  // Called directly after the window and the surfaces are gone; it must return without counting a
  // frame.
  RunFrame();
  EXPECT_EQ(FrameTimer.FrameCount, frames);
}

// The exit check runs its statement in a child process, so ending the program does not end the
// test run. A message loop that returned instead of exiting would fail the test.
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
