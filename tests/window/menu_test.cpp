// Menus built from a template: texts, separators, commands from the queue,
// and keyboard access through the mnemonics.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <array>

#include "window_recorder.h"

namespace tesk {
namespace {

constexpr auto kFile = std::to_array<MenuItemTemplate>({
    {201, "&New"},
    {kMenuSeparator, nullptr},
    {202, "&Quit", "Ctrl+Q"},
    {203, "&Recent", nullptr, MenuItemKind::kSubmenu},
    {204, "&Grid", nullptr, MenuItemKind::kCheck},
});
constexpr auto kHelp = std::to_array<MenuItemTemplate>({{301, "&About"}});
constexpr auto kPopups = std::to_array<MenuPopupTemplate>({{"&File", kFile}, {"&Help", kHelp}});
constexpr MenuTemplate kMenu = {77, kPopups};

class MenuTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    RegisterClass({"Menu_Class", 0, RecordingProcedure(), kEditorIconResource, CursorShape::Arrow,
                   0, &kMenu});
    window = MakeWindow("Menu_Class", 400, 300);
    bar = Widget(window)->findChild<QMenuBar*>();
  }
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
  ASSERT_EQ(items.size(), 5);
  EXPECT_EQ(items[0]->text(), "&New");
  EXPECT_TRUE(items[1]->isSeparator());
  EXPECT_EQ(items[2]->text(), "&Quit");
  EXPECT_EQ(items[2]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
  EXPECT_TRUE(items[0]->shortcut().isEmpty());
  EXPECT_EQ(GetClientRect(window).bottom, 300 - kFrameAllowanceHeight - kMenuAllowanceHeight);
  EXPECT_FALSE(Widget(window)->windowIcon().isNull());
}

TEST_F(MenuTest, ChoosingAnItemSendsItsCommandFromTheQueue) {
  messages.clear();
  bar->actions()[1]->menu()->actions()[0]->trigger();
  EXPECT_TRUE(CommandIds().empty());
  DispatchPendingMessages();
  EXPECT_EQ(CommandIds(), std::vector<uint32_t>{301});
}

TEST_F(MenuTest, AltAndTheMnemonicsReachEveryItem) {
  messages.clear();
  Widget(window)->activateWindow();
  QTest::keyClick(Widget(window), Qt::Key_F, Qt::AltModifier);
  QMenu* file = bar->actions()[0]->menu();
  ASSERT_TRUE(file->isVisible());
  QTest::keyClick(file, Qt::Key_Q);
  DispatchPendingMessages();
  EXPECT_FALSE(file->isVisible());
  EXPECT_EQ(CommandIds(), std::vector<uint32_t>{202});
}

TEST_F(MenuTest, AShortcutSendsItsCommandFromTheClientArea) {
  messages.clear();
  Widget(window)->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Widget(window)));
  QTest::keyClick(Client(window), Qt::Key_Q, Qt::ControlModifier);
  DispatchPendingMessages();
  EXPECT_EQ(CommandIds(), std::vector<uint32_t>{202});
  // The key itself does not reach the procedure.
  for (const RecordedMessage& m : Only(WM_KEYDOWN)) EXPECT_NE(m.wParam, 0x51u);
}

TEST_F(MenuTest, ASubmenuGetsItsItemsAtRunTimeAndIsDisabledWithoutThem) {
  QMenu* recent = bar->actions()[0]->menu()->actions()[3]->menu();
  ASSERT_NE(recent, nullptr);
  EXPECT_FALSE(recent->isEnabled());
  const MenuItemTemplate first[] = {{210, "&1 one"}, {211, "&2 two"}};
  SetSubmenuItems(window, 203, first);
  EXPECT_TRUE(recent->isEnabled());
  ASSERT_EQ(recent->actions().size(), 2);
  EXPECT_EQ(recent->actions()[1]->text(), "&2 two");
  const MenuItemTemplate second[] = {{212, "&1 three"}};
  SetSubmenuItems(window, 203, second);
  ASSERT_EQ(recent->actions().size(), 1);
  messages.clear();
  recent->actions()[0]->trigger();
  DispatchPendingMessages();
  EXPECT_EQ(CommandIds(), std::vector<uint32_t>{212});
  SetSubmenuItems(window, 203, {});
  EXPECT_FALSE(recent->isEnabled());
  EXPECT_TRUE(recent->actions().isEmpty());
}

TEST_F(MenuTest, ACheckItemShowsTheMarkItsOwnerSets) {
  QAction* grid = bar->actions()[0]->menu()->actions()[4];
  ASSERT_TRUE(grid->isCheckable());
  EXPECT_FALSE(grid->isChecked());
  // Choosing it asks for the command; the mark stays until the owner sets it.
  messages.clear();
  grid->trigger();
  EXPECT_FALSE(grid->isChecked());
  DispatchPendingMessages();
  EXPECT_EQ(CommandIds(), std::vector<uint32_t>{204});
  CheckMenuItem(window, 204, true);
  EXPECT_TRUE(grid->isChecked());
  CheckMenuItem(window, 204, false);
  EXPECT_FALSE(grid->isChecked());
}

}  // namespace
}  // namespace tesk
