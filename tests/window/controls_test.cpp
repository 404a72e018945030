// The status bar and the scroll bars of a window.
#include <QLabel>
#include <QStyle>
#include <QTest>

#include "platform/qt/scroll_bar.h"
#include "platform/qt/status_bar.h"
#include "support/scroll_bar_parts.h"
#include "window_recorder.h"

namespace tesk {
namespace {

// Drives status bars and scroll bars through window calls and messages, then checks the Qt widgets
// behind the handles. SetUp makes one recording window that is the parent of the controls; MakeBar
// hangs a scroll bar on it and Bar reaches that bar's widget. What a bar tells its owner ends up
// in the recorded messages, which Scrolls turns into pairs of code and position. Tests that look
// at notifications clear messages after setting the bar up, so that only the action under test is
// counted.
class ControlsTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    window = MakeWindow("Recording_Class", 500, 400);
  }
  // Each bar asks for the same 300 by 200 rectangle, so an align style has to cut it down to a
  // strip along one edge.
  WindowHandle MakeBar(uint32_t style) {
    return CreateWindowEx(0, kScrollBarClass, "bar", WS_CHILD | WS_VISIBLE | style, 0, 0, 300, 200,
                          window);
  }
  // The cast is unchecked: bar must be a window of kScrollBarClass.
  static qtbackend::ScrollBarWidget* Bar(WindowHandle bar) {
    return static_cast<qtbackend::ScrollBarWidget*>(Widget(bar));
  }
  // The low word of wParam is the notification code and the high word the position, so a thumb
  // tracked to 239 gives {SB_THUMBTRACK, 239}. The message picks the direction, WM_HSCROLL or
  // WM_VSCROLL.
  std::vector<std::pair<uint32_t, uint32_t>> Scrolls(uint32_t message) const {
    std::vector<std::pair<uint32_t, uint32_t>> codes;
    for (const RecordedMessage& m : Only(message)) {
      codes.emplace_back(LowWord(m.wParam), HighWord(m.wParam));
    }
    return codes;
  }
  WindowHandle window = 0;
};

TEST_F(ControlsTest, StatusBarShowsItsTextUntilDividedThenOneTextPerPart) {
  const WindowHandle status = CreateWindowEx(0, kStatusBarClass, "Tesk status",
                                             WS_CHILD | WS_VISIBLE, 0, 600, 500, 42, window);
  ASSERT_NE(status, 0u);
  auto* bar = static_cast<qtbackend::StatusBarWidget*>(Widget(status));
  // It lies along the bottom of the client area whatever rectangle it got.
  const ClientRect client = GetClientRect(window);
  EXPECT_EQ(bar->geometry(), QRect(0, client.bottom - qtbackend::kStatusBarHeight, client.right,
                                   qtbackend::kStatusBarHeight));
  // Before the bar is divided, the window text given at creation is the text of part 0, and
  // dividing the bar keeps it there.
  EXPECT_EQ(bar->PartText(0), "Tesk status");
  const int32_t edges[] = {128, 256, 384, 512, 640};
  // wParam is the number of parts and lParam the address of their right edges in pixels, so part 1
  // spans 128 to 256.
  SendMessage(status, SB_SETPARTS, 5, reinterpret_cast<intptr_t>(edges));
  EXPECT_EQ(bar->PartText(0), "Tesk status");
  SendMessage(status, SB_SETTEXT, 3, TextParam("Iso Tile: 4"));
  EXPECT_EQ(bar->PartText(3), "Iso Tile: 4");
  // Parts count from 0: index 5 is one past the last of the five, and the message answers 0.
  EXPECT_EQ(SendMessage(status, SB_SETTEXT, 5, TextParam("none")), 0);
  // The notice is a label of the bar too, so hidden labels must be dropped before the count means
  // parts.
  QList<QLabel*> parts = bar->findChildren<QLabel*>();
  parts.removeIf([](const QLabel* label) { return label->isHidden(); });  // the notice
  ASSERT_EQ(parts.size(), 5);
  // An edge is taken as given even past the end of the bar: the window is 500 wide, yet the last
  // part ends at 640. QRect::right() is left + width - 1, hence the + 1.
  EXPECT_EQ(parts[4]->geometry().right() + 1, 640);
  EXPECT_EQ(parts[1]->geometry().left(), 128 + 2);
}

TEST_F(ControlsTest, ANoticeCoversTheWholeBarForItsTimeAndThePartsStay) {
  const WindowHandle status = CreateWindowEx(0, kStatusBarClass, "Tesk status",
                                             WS_CHILD | WS_VISIBLE, 0, 600, 500, 42, window);
  auto* bar = static_cast<qtbackend::StatusBarWidget*>(Widget(status));
  const int32_t edges[] = {128, 256};
  SendMessage(status, SB_SETPARTS, 2, reinterpret_cast<intptr_t>(edges));
  SendMessage(status, SB_SETTEXT, 1, TextParam("Iso Tile: 4"));
  EXPECT_EQ(bar->NoticeText(), "");
  // wParam is how long the notice lasts. The value is far below the 2000 milliseconds that the
  // test later waits for it to go.
  EXPECT_EQ(SendMessage(status, SB_SETNOTICE, 200, TextParam("Brush size 3")), 1);
  EXPECT_EQ(bar->NoticeText(), "Brush size 3");
  // A part can be written while the notice covers it: the part takes the text at once and the
  // notice stays up.
  SendMessage(status, SB_SETTEXT, 1, TextParam("Iso Tile: 5"));
  EXPECT_EQ(bar->PartText(1), "Iso Tile: 5");
  const QLabel* notice = nullptr;
  // The notice is found by its text, so this has to happen before its time runs out.
  for (const QLabel* label : bar->findChildren<QLabel*>()) {
    if (label->text() == "Brush size 3") notice = label;
  }
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->geometry().width(), bar->width() - 4);
  // Keeps the event loop running while it waits, without which the notice could not expire.
  QTRY_COMPARE_WITH_TIMEOUT(bar->NoticeText(), QString(), 2000);
  EXPECT_EQ(bar->PartText(1), "Iso Tile: 5");
}

TEST_F(ControlsTest, AStatusPartWithoutARightEdgeReachesTheBarsEndAsTheWindowResizes) {
  const WindowHandle status = CreateWindowEx(0, kStatusBarClass, "Tesk status",
                                             WS_CHILD | WS_VISIBLE, 0, 600, 500, 42, window);
  // An edge of -1 stands for the end of the bar and moves with it, while 128 and 256 stay fixed.
  const int32_t edges[] = {128, 256, -1};
  SendMessage(status, SB_SETPARTS, 3, reinterpret_cast<intptr_t>(edges));
  // The parts, without the notice, which is hidden.
  QList<QLabel*> parts = Widget(status)->findChildren<QLabel*>();
  parts.removeIf([](const QLabel* label) { return label->isHidden(); });
  ASSERT_EQ(parts.size(), 3);
  EXPECT_EQ(parts[2]->geometry().left(), 256 + 2);
  EXPECT_EQ(parts[2]->geometry().right() + 1, GetClientRect(window).right);
  Widget(window)->resize(700, 400);
  QApplication::processEvents();
  // The bar learns of the resize from this message but takes its width from the parent, since both
  // parameters are 0. The labels collected above are used again afterwards, so the bar must move
  // them and not make new ones.
  SendMessage(status, WM_SIZE, 0, 0);
  EXPECT_EQ(parts[2]->geometry().right() + 1, GetClientRect(window).right);
  EXPECT_EQ(parts[1]->geometry().right() + 1, 256);

  // A text too long for its part even in the smallest font ends in an
  // ellipsis and shows whole as the part's tool tip.
  const QString text = "Players: Player 08 - Magenta, and a great deal more besides";
  SendMessage(status, SB_SETTEXT, 1, TextParam(text.toUtf8().constData()));
  auto* bar = static_cast<qtbackend::StatusBarWidget*>(Widget(status));
  // PartText gives the text as it was set; only the label holds the shortened one.
  EXPECT_EQ(bar->PartText(1), text);
  EXPECT_TRUE(parts[1]->text().endsWith(QChar(0x2026))) << parts[1]->text().toStdString();
  EXPECT_EQ(parts[1]->toolTip(), text);
  // A text that fits must also clear the tool tip, or the earlier long text would still pop up
  // over it.
  SendMessage(status, SB_SETTEXT, 1, TextParam("Select"));
  EXPECT_EQ(parts[1]->text(), "Select");
  EXPECT_TRUE(parts[1]->toolTip().isEmpty());
}

TEST_F(ControlsTest, AlignStylesGiveTheStandardThickness) {
  const WindowHandle vertical = MakeBar(SBS_VERT | SBS_RIGHTALIGN);
  const WindowHandle horizontal = MakeBar(SBS_HORZ | SBS_BOTTOMALIGN);
  // The strip is 16 pixels thick and lies at the far edge: 300 - 16 = 284 here, 200 - 16 = 184 for
  // the horizontal bar.
  EXPECT_EQ(Widget(vertical)->geometry(), QRect(284, 0, 16, 200));
  EXPECT_EQ(Widget(horizontal)->geometry(), QRect(0, 184, 300, 16));
  MoveWindow(vertical, 474, 0, 16, 348, true);
  EXPECT_EQ(Widget(vertical)->geometry(), QRect(474, 0, 16, 348));
  // Negative sizes (a client area smaller than the strips) become empty.
  MoveWindow(horizontal, 0, -38, -16, 16, true);
  EXPECT_EQ(Widget(horizontal)->geometry().width(), 0);
}

TEST_F(ControlsTest, RangeAndPageLimitThePositionAsTheirOwnerSetsThem) {
  const WindowHandle bar = MakeBar(SBS_HORZ);
  // The values after the mask are minimum, maximum, page and position.
  SetScrollInfo(bar, {SIF_RANGE | SIF_PAGE | SIF_POS, 0, 256, 25, 10}, true);
  EXPECT_EQ(Bar(bar)->maximum(), 232);  // 256 - 25 + 1
  EXPECT_EQ(Bar(bar)->value(), 10);
  // The mask names the position alone, so the zeros for range and page are ignored. 500 is cut to
  // the highest position, 232.
  SetScrollInfo(bar, {SIF_POS, 0, 0, 0, 500}, true);
  EXPECT_EQ(Bar(bar)->Info().position, 232);
  // Info keeps the maximum as the owner set it, while the widget's own maximum has the page taken
  // off.
  EXPECT_EQ(Bar(bar)->Info().maximum, 256);
  SetScrollInfo(bar, {SIF_RANGE | SIF_PAGE | SIF_POS, 0, 20, 25, 3}, true);
  // 20 - 25 + 1 would be -4. A page longer than the range leaves 0 as the one position, and the 3
  // asked for is cut to it.
  EXPECT_EQ(Bar(bar)->maximum(), 0);
  EXPECT_EQ(Bar(bar)->value(), 0);
}

TEST_F(ControlsTest, EveryActionIsANotificationAndTheBarStaysWhereItsOwnerPutIt) {
  const WindowHandle bar = MakeBar(SBS_HORZ);
  SetScrollInfo(bar, {SIF_RANGE | SIF_PAGE | SIF_POS, 0, 256, 25, 100}, true);
  auto* widget = Bar(bar);
  messages.clear();
  // A click is a press and a release, so it gives two notifications: the action, then
  // SB_ENDSCROLL.
  QTest::mouseClick(widget, Qt::LeftButton, {},
                    ScrollBarPartCentre(widget, QStyle::SC_ScrollBarAddLine));
  QTest::mouseClick(widget, Qt::LeftButton, {},
                    ScrollBarPartCentre(widget, QStyle::SC_ScrollBarSubLine));
  QTest::mouseClick(widget, Qt::LeftButton, {},
                    ScrollBarPartCentre(widget, QStyle::SC_ScrollBarAddPage));
  QTest::mouseClick(widget, Qt::LeftButton, {},
                    ScrollBarPartCentre(widget, QStyle::SC_ScrollBarSubPage));
  const auto codes = Scrolls(WM_HSCROLL);
  const std::vector<uint32_t> expected = {SB_LINERIGHT, SB_ENDSCROLL, SB_LINELEFT, SB_ENDSCROLL,
                                          SB_PAGERIGHT, SB_ENDSCROLL, SB_PAGELEFT, SB_ENDSCROLL};
  ASSERT_EQ(codes.size(), expected.size());
  for (size_t i = 0; i < codes.size(); ++i) EXPECT_EQ(codes[i].first, expected[i]) << i;
  for (const RecordedMessage& m : Only(WM_HSCROLL)) EXPECT_EQ(m.lParam, static_cast<intptr_t>(bar));
  // The owner set nothing, so the bar has not moved.
  EXPECT_EQ(widget->value(), 100);
}

TEST_F(ControlsTest, DraggingTheThumbTracksThenSetsThePosition) {
  const WindowHandle bar = MakeBar(SBS_VERT);
  SetScrollInfo(bar, {SIF_RANGE | SIF_PAGE | SIF_POS, 0, 256, 18, 0}, true);
  auto* widget = Bar(bar);
  // The owner follows every notification, as the editor does.
  react = [&](const RecordedMessage& m) {
    // No code is filtered out, so SB_ENDSCROLL must carry the position as well: a 0 in its high
    // word would send the bar back to the top and fail the last check.
    if (m.message == WM_VSCROLL) {
      SetScrollInfo(bar, {SIF_POS, 0, 0, 0, static_cast<int32_t>(HighWord(m.wParam))}, true);
    }
    return false;
  };
  const QPoint thumb = ScrollBarPartCentre(widget, QStyle::SC_ScrollBarSlider);
  messages.clear();
  QTest::mousePress(widget, Qt::LeftButton, {}, thumb);
  QTest::mouseMove(widget, thumb + QPoint(0, 40));
  // 200 pixels past the end of the bar, where the position has to stop at its maximum.
  QTest::mouseMove(widget, QPoint(thumb.x(), widget->height() + 200));
  QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(thumb.x(), widget->height() + 200));
  const auto codes = Scrolls(WM_VSCROLL);
  // Two moves, the final position and the end make four. There may be more tracking messages, so
  // the last three are counted from the back.
  ASSERT_GE(codes.size(), 4u);
  EXPECT_EQ(codes[0].first, SB_THUMBTRACK);
  EXPECT_GT(codes[0].second, 0u);
  EXPECT_EQ(codes[codes.size() - 3].first, SB_THUMBTRACK);
  // At the far end of the bar: the highest position, 256 - 18 + 1.
  EXPECT_EQ(codes[codes.size() - 3].second, 239u);
  EXPECT_EQ(codes[codes.size() - 2].first, SB_THUMBPOSITION);
  EXPECT_EQ(codes[codes.size() - 2].second, 239u);
  EXPECT_EQ(codes.back().first, SB_ENDSCROLL);
  EXPECT_EQ(widget->value(), 239);
}

TEST_F(ControlsTest, TheWheelScrollsNothing) {
  const WindowHandle bar = MakeBar(SBS_VERT);
  SetScrollInfo(bar, {SIF_RANGE | SIF_PAGE | SIF_POS, 0, 256, 18, 50}, true);
  messages.clear();
  // An angle of -120 is one notch of a common mouse wheel, turned towards the user.
  QWheelEvent wheel(QPointF(5, 50), Bar(bar)->mapToGlobal(QPointF(5, 50)), QPoint(),
                    QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(Bar(bar), &wheel);
  EXPECT_TRUE(Only(WM_VSCROLL).empty());
  EXPECT_EQ(Bar(bar)->value(), 50);
}

}  // namespace
}  // namespace tesk
