// Menus built from a template: texts, separators, commands from the queue,
// keyboard access through the mnemonics, disabled items, accelerators,
// texts changed later, check marks and submenus filled at run time.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <array>

#include "window_recorder.h"

namespace tesk {
namespace {

// Builds menu bars from constant templates named in a window class, then checks the Qt actions
// they become and the WM_COMMAND messages they send. Each fixture registers a class with its
// template and opens a window of it. A chosen item only queues its command, so
// DispatchPendingMessages has to run before CommandIds can find it. AcceleratorTest adds a
// template with a key table and points window and bar at its own window, so that the helpers of
// MenuTest work on that one.
constexpr auto kFile = std::to_array<MenuItemTemplate>({
    {201, "&New"},
    {kMenuSeparator, nullptr},
    {202, "&Quit"},
    {203, "&Recent", 0, false, true},
});
// The values after an item's text are its state flags, whether it can bear a check mark and, as
// for 203 above, whether it is a submenu filled later.
constexpr auto kHelp = std::to_array<MenuItemTemplate>({{301, "&About"}, {302, "&Grid", 0, true}});
constexpr auto kPopups = std::to_array<MenuPopupTemplate>({{"&File", kFile}, {"&Help", kHelp}});
constexpr MenuTemplate kMenu = {77, kPopups};

// The part of a text after the tab is only a label. The keys that act are those in kEditKeys.
constexpr auto kEdit = std::to_array<MenuItemTemplate>({
    {401, "&Undo\tCtrl+Z", MF_GRAYED},
    {402, "&Redo\tCtrl+Y"},
});
constexpr auto kEditPopups = std::to_array<MenuPopupTemplate>({{"&Edit", kEdit}});
// 402 has two keys, Ctrl+Y and Ctrl+Shift+Z, although its text shows just the first.
constexpr auto kEditKeys = std::to_array<AcceleratorTemplate>({
    {'Z', FCONTROL, 401},
    {'Y', FCONTROL, 402},
    {'Z', FCONTROL | FSHIFT, 402},
});
constexpr MenuTemplate kEditMenu = {78, kEditPopups, kEditKeys};

class MenuTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    RegisterClass({"Menu_Class", 0, RecordingProcedure(), kEditorIconResource, CursorShape::Arrow,
                   0, &kMenu});
    window = MakeWindow("Menu_Class", 400, 300);
    // Null if the window got no menu bar, which the first test rules out.
    bar = Widget(window)->findChild<QMenuBar*>();
  }
  // The check inside means that a command sent by a control fails the test even when its
  // identifier is the expected one.
  std::vector<uint32_t> CommandIds() const {
    std::vector<uint32_t> ids;
    for (const RecordedMessage& m : Only(WM_COMMAND)) {
      EXPECT_EQ(m.lParam, 0);  // no control: a menu command
      ids.push_back(LowWord(m.wParam));
    }
    return ids;
  }
  WindowHandle window = 0;
  QMenuBar* bar = nullptr;
};

TEST_F(MenuTest, TheMenuBarHoldsTheTemplateAboveTheClientArea) {
  ASSERT_NE(bar, nullptr);
  const QList<QAction*> popups = bar->actions();
  ASSERT_EQ(popups.size(), 2);
  EXPECT_EQ(popups[0]->text(), "&File");
  EXPECT_EQ(popups[1]->text(), "&Help");
  const QList<QAction*> items = popups[0]->menu()->actions();
  // The separator is an action as well and counts as one of the four.
  ASSERT_EQ(items.size(), 4);
  EXPECT_EQ(items[0]->text(), "&New");
  EXPECT_TRUE(items[1]->isSeparator());
  EXPECT_EQ(items[2]->text(), "&Quit");
  // The window's 300 pixels include the frame and the menu bar, and the client area is what
  // remains.
  EXPECT_EQ(GetClientRect(window).bottom, 300 - kFrameAllowanceHeight - kMenuAllowanceHeight);
  EXPECT_FALSE(Widget(window)->windowIcon().isNull());
}

TEST_F(MenuTest, ChoosingAnItemSendsItsCommandFromTheQueue) {
  messages.clear();
  bar->actions()[1]->menu()->actions()[0]->trigger();
  // Nothing has arrived yet: the command waits in the queue until the next line dispatches it.
  EXPECT_TRUE(CommandIds().empty());
  DispatchPendingMessages();
  EXPECT_EQ(CommandIds(), std::vector<uint32_t>{301});
}

TEST_F(MenuTest, ACheckableItemShowsTheMarkTheProgramSets) {
  const QList<QAction*> help = bar->actions()[1]->menu()->actions();
  ASSERT_EQ(help.size(), 2);
  EXPECT_FALSE(help[0]->isCheckable());
  ASSERT_TRUE(help[1]->isCheckable());
  EXPECT_FALSE(help[1]->isChecked());
  CheckMenuItem(window, 302, true);
  EXPECT_TRUE(help[1]->isChecked());
  CheckMenuItem(window, 301, true);  // no mark to set
  EXPECT_FALSE(help[0]->isChecked());
  CheckMenuItem(window, 302, false);
  EXPECT_FALSE(help[1]->isChecked());
  messages.clear();
  // Triggering a checkable QAction also flips its mark. Only the command is checked here, not the
  // mark that results.
  help[1]->trigger();
  DispatchPendingMessages();
  EXPECT_EQ(CommandIds(), std::vector<uint32_t>{302});
}

TEST_F(MenuTest, AltAndTheMnemonicsReachEveryItem) {
  messages.clear();
  // Mnemonics with Alt work in the active window only.
  Widget(window)->activateWindow();
  QTest::keyClick(Widget(window), Qt::Key_F, Qt::AltModifier);
  QMenu* file = bar->actions()[0]->menu();
  ASSERT_TRUE(file->isVisible());
  // Once the menu is open, the letter alone is enough, and it goes to the menu instead of the
  // window.
  QTest::keyClick(file, Qt::Key_Q);
  DispatchPendingMessages();
  EXPECT_FALSE(file->isVisible());
  EXPECT_EQ(CommandIds(), std::vector<uint32_t>{202});
}

TEST_F(MenuTest, ASubmenuGetsItsItemsAtRunTimeAndIsDisabledWithoutThem) {
  QMenu* recent = bar->actions()[0]->menu()->actions()[3]->menu();
  ASSERT_NE(recent, nullptr);
  // The template marks 203 as a submenu but gives it no items, so it starts disabled.
  EXPECT_FALSE(recent->isEnabled());
  const MenuItemTemplate first[] = {{210, "&1 one"}, {211, "&2 two"}};
  SetSubmenuItems(window, 203, first);
  EXPECT_TRUE(recent->isEnabled());
  ASSERT_EQ(recent->actions().size(), 2);
  EXPECT_EQ(recent->actions()[1]->text(), "&2 two");
  const MenuItemTemplate second[] = {{212, "&1 three"}};
  // A second call replaces the items and does not add to them: two become one.
  SetSubmenuItems(window, 203, second);
  ASSERT_EQ(recent->actions().size(), 1);
  messages.clear();
  // The actions are read again here, because those of the first list were replaced.
  recent->actions()[0]->trigger();
  DispatchPendingMessages();
  EXPECT_EQ(CommandIds(), std::vector<uint32_t>{212});
  // An empty list clears the submenu and disables it again.
  SetSubmenuItems(window, 203, {});
  EXPECT_FALSE(recent->isEnabled());
  EXPECT_TRUE(recent->actions().isEmpty());
}

class AcceleratorTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    RegisterClass({"Edit_Menu_Class", 0, RecordingProcedure(), IDI_APPLICATION, CursorShape::Arrow,
                   0, &kEditMenu});
    window = MakeWindow("Edit_Menu_Class", 400, 300);
    bar = Widget(window)->findChild<QMenuBar*>();
    Widget(window)->activateWindow();
  }
  // The index follows the order of kEdit: 0 is 401 and 1 is 402.
  QAction* Item(int index) const { return bar->actions()[0]->menu()->actions()[index]; }
  // The commands a key sends, and whether the procedure saw the key itself.
  struct KeyResult {
    std::vector<uint32_t> commands;
    bool keyDown = false;
    friend bool operator==(const KeyResult&, const KeyResult&) = default;
  };
  // Sends the key to the client area, then runs the queue so that a command it caused has arrived
  // before the result is read.
  KeyResult Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    messages.clear();
    QTest::keyClick(Client(window), key, modifiers);
    DispatchPendingMessages();
    KeyResult result{CommandIds(), false};
    for (const RecordedMessage& m : Only(WM_KEYDOWN)) {
      // For letters the Qt key code equals the virtual-key code in wParam, so this works for
      // letter keys. Key-downs of Ctrl or Shift themselves do not count.
      result.keyDown = result.keyDown || m.wParam == static_cast<uintptr_t>(key);
    }
    return result;
  }
};

TEST_F(AcceleratorTest, AnItemAndItsKeysActOnlyWhileEnabled) {
  EXPECT_FALSE(Item(0)->isEnabled());
  EXPECT_TRUE(Item(1)->isEnabled());
  // No command, and the procedure sees the key: keys of a disabled item are passed on to the
  // window and not swallowed.
  const KeyResult nothing{{}, true};
  EXPECT_EQ(Press(Qt::Key_Z, Qt::ControlModifier), nothing);
  EXPECT_EQ(Press(Qt::Key_Y, Qt::ControlModifier), (KeyResult{{402}, false}));
  EXPECT_EQ(Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier), (KeyResult{{402}, false}));
  // Without Ctrl the letters are keys of the window.
  EXPECT_EQ(Press(Qt::Key_Y, Qt::NoModifier), nothing);
  EXPECT_EQ(Press(Qt::Key_Z, Qt::NoModifier), nothing);

  EnableMenuItem(window, 401, true);
  EnableMenuItem(window, 402, false);
  EnableMenuItem(window, 999, false);  // no such item
  EXPECT_TRUE(Item(0)->isEnabled());
  EXPECT_FALSE(Item(1)->isEnabled());
  EXPECT_EQ(Press(Qt::Key_Z, Qt::ControlModifier), (KeyResult{{401}, false}));
  EXPECT_EQ(Press(Qt::Key_Y, Qt::ControlModifier), nothing);
  // Disabling 402 turns off both of its keys.
  EXPECT_EQ(Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier), nothing);
}

TEST_F(AcceleratorTest, ItemTextsChangeAndTheMnemonicReachesAnItemEnabledLater) {
  // The whole text is replaced, so the key label after the tab has to be given again. An unknown
  // identifier, as in the next call, changes no item.
  SetMenuItemText(window, 401, "&Undo Raise Hill\tCtrl+Z");
  SetMenuItemText(window, 999, "nothing");
  EXPECT_EQ(Item(0)->text(), "&Undo Raise Hill\tCtrl+Z");
  EXPECT_EQ(Item(1)->text(), "&Redo\tCtrl+Y");
  // The menu's own keys: Alt+E opens it, U chooses the enabled Undo.
  EnableMenuItem(window, 401, true);
  messages.clear();
  QTest::keyClick(Widget(window), Qt::Key_E, Qt::AltModifier);
  QMenu* edit = bar->actions()[0]->menu();
  ASSERT_TRUE(edit->isVisible());
  // The template grays 401, so U can choose it only because it was enabled above; the mnemonic has
  // to follow the item's present state.
  QTest::keyClick(edit, Qt::Key_U);
  DispatchPendingMessages();
  EXPECT_EQ(CommandIds(), std::vector<uint32_t>{401});
}

}  // namespace
}  // namespace tesk
