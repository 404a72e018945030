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
    {202, "&Quit"},
});
constexpr auto kHelp = std::to_array<MenuItemTemplate>({{301, "&About"}, {302, "&Grid", true}});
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
  ASSERT_EQ(items.size(), 3);
  EXPECT_EQ(items[0]->text(), "&New");
  EXPECT_TRUE(items[1]->isSeparator());
  EXPECT_EQ(items[2]->text(), "&Quit");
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
  help[1]->trigger();
  DispatchPendingMessages();
  EXPECT_EQ(CommandIds(), std::vector<uint32_t>{302});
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

}  // namespace
}  // namespace tesk
