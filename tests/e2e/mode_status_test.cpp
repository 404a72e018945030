// The status bar's mode part and the Options dialog follow every key that
// changes the mode, its item, the altitude or an overlay, at once.
#include "app/mode_status.h"

#include <QCheckBox>
#include <QLineEdit>

#include "app/resources.h"
#include "editor_window_fixture.h"

namespace tesk {
namespace {

// Changes the edit mode, its item, the altitude and the overlays by key or through the Options
// dialog's lists, and checks the status bar after each step. The key tests also compare one line
// read from the dialog's widgets; it is read through Shell.OptionsDialogHandle, so the dialog has
// to be opened with kMenuOptions first. State builds up from step to step within a test, so the
// order of the steps matters.
class ModeStatusTest : public EditorWindowTest {
 protected:
  // What the Options dialog shows, in one line.
  static QString OptionsShown() {
    const WindowHandle options = Shell.OptionsDialogHandle;
    const auto mark = [&](uint32_t id) {
      return Control<QCheckBox>(options, id)->isChecked() ? QString("on") : QString("off");
    };
    // Only the ends of the item's text are trimmed, so the two spaces inside "Brown  - mud waste"
    // stay. A mode that shows no item leaves the middle empty, as in "Select |  | 64".
    return Control<QComboBox>(options, kOptionsModeList)->currentText() + " | " +
           Control<QComboBox>(options, kOptionsItemList)->currentText().trimmed() + " | " +
           Control<QLineEdit>(options, kOptionsCurrentAltitude)->text() + " | " +
           mark(kOptionsShowWalkMap) + " " + mark(kOptionsShowAltitudeMap) + " " +
           mark(kOptionsShowGrid);
  }
};

TEST_F(ModeStatusTest, TheModePartAndTheOptionsDialogFollowEachKey) {
  EXPECT_EQ(StatusText(static_cast<int>(kModeStatusPart)), "Select");
  ChooseMenu(kMenuOptions);
  // The dialog has just opened, so the main window is made active again before the keys are sent.
  Widget(Shell.MainWindow)->activateWindow();
  struct Step {
    Qt::Key key;
    const char* status;
    const char* options;  // mode | item | altitude | walk, altitude, grid marks
  };
  // Each row starts from what the row before left. Page Up takes the altitude from 64 to 66 and
  // Page Down back to 64; Home, End and G turn on one mark each, and a second G or End turns its
  // own off again. Digits depend on the mode: 3 picks Ramp 1 - South East in Doads but Player 03 -
  // Red in Players.
  const Step steps[] = {
      {Qt::Key_Space, "Terrain: Sulphur", "Terrain | Yellow - sulphuric | 64 | off off off"},
      {Qt::Key_9, "Terrain: Mud", "Terrain | Brown  - mud waste | 64 | off off off"},
      {Qt::Key_PageUp, "Terrain: Mud", "Terrain | Brown  - mud waste | 66 | off off off"},
      {Qt::Key_PageDown, "Terrain: Mud", "Terrain | Brown  - mud waste | 64 | off off off"},
      {Qt::Key_Home, "Terrain: Mud", "Terrain | Brown  - mud waste | 64 | on off off"},
      {Qt::Key_End, "Terrain: Mud", "Terrain | Brown  - mud waste | 64 | on on off"},
      {Qt::Key_G, "Terrain: Mud", "Terrain | Brown  - mud waste | 64 | on on on"},
      {Qt::Key_Space, "Doads: Tree 1", "Doads | Tree 1 | 64 | on on on"},
      {Qt::Key_2, "Doads: Tree 2", "Doads | Tree 2 | 64 | on on on"},
      {Qt::Key_3, "Doads: Ramp 1 - South East", "Doads | Ramp 1 - South East | 64 | on on on"},
      {Qt::Key_4, "Doads: Ramp 1 - South West", "Doads | Ramp 1 - South West | 64 | on on on"},
      {Qt::Key_1, "Doads: Tree 1", "Doads | Tree 1 | 64 | on on on"},
      {Qt::Key_G, "Doads: Tree 1", "Doads | Tree 1 | 64 | on on off"},
      {Qt::Key_Space, "Resource", "Resource |  | 64 | on on off"},
      {Qt::Key_Space, "Players: Player 01 - Yellow",
       "Players | Player 01 - Yellow | 64 | on on off"},
      {Qt::Key_3, "Players: Player 03 - Red", "Players | Player 03 - Red | 64 | on on off"},
      {Qt::Key_8, "Players: Player 08 - Magenta", "Players | Player 08 - Magenta | 64 | on on off"},
      {Qt::Key_Escape, "Select", "Select |  | 64 | on on off"},
      {Qt::Key_End, "Select", "Select |  | 64 | on off off"},
  };
  for (const Step& step : steps) {
    TapKey(step.key);
    EXPECT_EQ(StatusText(static_cast<int>(kModeStatusPart)), step.status) << step.status;
    EXPECT_EQ(OptionsShown(), step.options) << step.status;
  }
  // The five parts of the mouse stay as they were.
  MoveMouse(10, 10);
  EXPECT_EQ(StatusText(0), "Mouse position: 10, 10");
  EXPECT_EQ(StatusText(static_cast<int>(kModeStatusPart)), "Select");
}

TEST_F(ModeStatusTest, ShiftSpaceStepsBackAndTheModePartAndTheOptionsDialogFollow) {
  ChooseMenu(kMenuOptions);
  Widget(Shell.MainWindow)->activateWindow();
  // Shift stays held until the frame has taken the key, as a hand holds it.
  const auto shiftSpace = [] {
    PressKey(Qt::Key_Space, Qt::ShiftModifier);
    Pass();
    ReleaseKey(Qt::Key_Space, Qt::ShiftModifier);
    Pass();
  };
  // The order of Space backwards: the first step from Select wraps round to Players, and the fifth
  // is back at Select. Only the start of the text is compared, because an item's name may follow
  // the mode's.
  const char* const back[] = {"Players", "Resource", "Doads", "Terrain", "Select"};
  for (const char* mode : back) {
    shiftSpace();
    EXPECT_TRUE(StatusText(static_cast<int>(kModeStatusPart)).startsWith(mode)) << mode;
    EXPECT_TRUE(OptionsShown().startsWith(mode)) << mode;
  }
  shiftSpace();
  TapKey(Qt::Key_Space);  // forward from Players is still Select
  EXPECT_EQ(Tool.EditMode, kSelectMode);
}

TEST_F(ModeStatusTest, TheModePartFollowsTheOptionsDialogsModeAndItemLists) {
  ChooseMenu(kMenuOptions);
  const WindowHandle options = Shell.OptionsDialogHandle;
  QComboBox* modes = Control<QComboBox>(options, kOptionsModeList);
  modes->setFocus();
  // End jumps to the last mode, Players. The status names Player 01 before the item list is
  // touched, so a change of mode also brings its first item.
  QTest::keyClick(modes, Qt::Key_End);
  EXPECT_EQ(StatusText(static_cast<int>(kModeStatusPart)), "Players: Player 01 - Yellow");
  QComboBox* items = Control<QComboBox>(options, kOptionsItemList);
  items->setFocus();
  QTest::keyClick(items, Qt::Key_Down);
  EXPECT_EQ(StatusText(static_cast<int>(kModeStatusPart)), "Players: Player 02 - Blue");
}

}  // namespace
}  // namespace tesk
