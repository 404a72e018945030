// Windows of registered classes: creation, sizes, close and destroy, mouse
// and key messages, pictures.
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <functional>

#include "platform/key_state.h"
#include "platform/message_box.h"
#include "window_recorder.h"

namespace tesk {
namespace {

// The frame allowance is 10 across and 30 down, so 300 x 200 outer leaves a client area of 290 x
// 170. The same allowance comes off the 200 x 150 that Record answers to WM_GETMINMAXINFO, which
// leaves 190 x 120 as the widget's minimum size.
TEST_F(WindowTest, CreationAsksForLimitsThenCreatesThenSizesOnShow) {
  const WindowHandle window = MakeWindow();
  ASSERT_NE(window, 0u);
  const std::vector<uint32_t> kinds = Kinds();
  // Stops the test here if too little was recorded, since the next lines index into the list.
  ASSERT_GE(kinds.size(), 3u);
  EXPECT_EQ(kinds[0], WM_GETMINMAXINFO);
  EXPECT_EQ(kinds[1], WM_CREATE);
  // Showing may send more than one WM_SIZE; the last one has to agree with the client area the
  // window ends up with.
  const auto sizes = Only(WM_SIZE);
  ASSERT_FALSE(sizes.empty());
  // 300 x 200 outer, less the frame allowance.
  EXPECT_EQ(LowWord(static_cast<uintptr_t>(sizes.back().lParam)), 290u);
  EXPECT_EQ(HighWord(static_cast<uintptr_t>(sizes.back().lParam)), 170u);
  const ClientRect client = GetClientRect(window);
  EXPECT_EQ(client.right, 290);
  EXPECT_EQ(client.bottom, 170);
  // The smallest outer size the procedure gave, 200 x 150.
  EXPECT_EQ(Widget(window)->minimumSize(), QSize(190, 120));
  EXPECT_FALSE(Only(WM_PAINT).empty());
}

// Creation reports failure as handle 0. The first call names a class nobody registered, and the
// second asks for a WS_CHILD window of a known class but gives 0 as its parent. The last line
// registers a name that SetUp has already taken, with a null procedure.
TEST_F(WindowTest, UnknownClassesAndChildrenWithoutParentsAreNotCreated) {
  EXPECT_EQ(CreateWindowEx(0, "No_Such_Class", "", WS_VISIBLE, 0, 0, 10, 10, 0), 0u);
  EXPECT_EQ(CreateWindowEx(0, kScrollBarClass, "", WS_CHILD, 0, 0, 10, 10, 0), 0u);
  EXPECT_FALSE(RegisterClass({"Recording_Class", 0, nullptr, 0, CursorShape::Arrow, 0, nullptr}));
}

// Nothing is set in react, so each message falls through to DefWindowProc, and that is what
// carries the close forward: WM_SYSCOMMAND with SC_CLOSE leads to WM_CLOSE, and WM_CLOSE to
// WM_DESTROY. The whole list is compared, so an additional message during the close fails the test
// too.
TEST_F(WindowTest, CloseBoxGoesThroughTheProcedureToDestruction) {
  const WindowHandle window = MakeWindow();
  messages.clear();
  Widget(window)->close();
  EXPECT_EQ(Kinds(), (std::vector<uint32_t>{WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY}));
  EXPECT_EQ(messages[0].wParam, SC_CLOSE);
  EXPECT_FALSE(WindowExists(window));
  // Lets work still queued from the destruction run first, so the handle is tried when nothing of
  // the window is pending.
  DispatchPendingMessages();
  // A handle of a window that is gone finds nothing.
  EXPECT_EQ(SendMessage(window, WM_CLOSE, 0, 0), 0);
}

TEST_F(WindowTest, AProcedureThatKeepsWmCloseKeepsTheWindow) {
  const WindowHandle window = MakeWindow();
  // True makes Record return 0 before DefWindowProc is reached, so the default step from WM_CLOSE
  // to destruction never happens. WM_SYSCOMMAND still gets false and takes its default course,
  // without which WM_CLOSE would not arrive.
  react = [](const RecordedMessage& m) { return m.message == WM_CLOSE; };
  Widget(window)->close();
  EXPECT_TRUE(WindowExists(window));
  EXPECT_TRUE(Widget(window)->isVisible());
}

// Without WS_CHILD the last argument of CreateWindowEx names an owner, not a parent: the new
// window stays a top-level one, as isWindow shows, but shares its owner's end. Both classes use
// the same procedure, so one list shows the order of the two WM_DESTROY messages.
TEST_F(WindowTest, OwnedWindowsEndBeforeTheirOwner) {
  const WindowHandle owner = MakeWindow();
  // Created directly and not through MakeWindow, so the list for TearDown does not hold it;
  // destroying the owner is what ends it.
  const WindowHandle owned =
      CreateWindowEx(0, "Plain_Class", "Owned", WS_OVERLAPPEDWINDOW, 50, 50, 100, 100, owner);
  ASSERT_NE(owned, 0u);
  EXPECT_TRUE(Widget(owned)->isWindow());
  messages.clear();
  DestroyWindow(owner);
  const auto destroys = Only(WM_DESTROY);
  ASSERT_EQ(destroys.size(), 2u);
  EXPECT_EQ(destroys[0].window, owned);
  EXPECT_EQ(destroys[1].window, owner);
  EXPECT_FALSE(WindowExists(owned));
}

TEST_F(WindowTest, MouseMessagesCarryClientPositionsInTwoWords) {
  const WindowHandle window = MakeWindow();
  QWidget* client = Client(window);
  messages.clear();
  // x goes in the low word and y in the high word: (17, 23) becomes 23 * 65536 + 17 = 1507345.
  QTest::mouseMove(client, QPoint(17, 23));
  QTest::mousePress(client, Qt::LeftButton, {}, QPoint(40, 50));
  QTest::mouseRelease(client, Qt::LeftButton, {}, QPoint(41, 52));
  QTest::mousePress(client, Qt::RightButton, {}, QPoint(5, 6));
  QTest::mouseRelease(client, Qt::RightButton, {}, QPoint(5, 6));
  const auto moves = Only(WM_MOUSEMOVE);
  // Only the first move is compared, so further moves around the presses do no harm.
  ASSERT_FALSE(moves.empty());
  EXPECT_EQ(moves.front().lParam, static_cast<intptr_t>(MakeParam(17, 23)));
  const auto downs = Only(WM_LBUTTONDOWN);
  ASSERT_EQ(downs.size(), 1u);
  EXPECT_EQ(LowWord(static_cast<uintptr_t>(downs[0].lParam)), 40u);
  EXPECT_EQ(HighWord(static_cast<uintptr_t>(downs[0].lParam)), 50u);
  EXPECT_EQ(Only(WM_LBUTTONUP).size(), 1u);
  EXPECT_EQ(Only(WM_RBUTTONDOWN).size(), 1u);
  EXPECT_EQ(Only(WM_RBUTTONUP).size(), 1u);
}

TEST_F(WindowTest, TheMiddleButtonAndTheWheelArriveWithTheButtonsAndKeysHeld) {
  const WindowHandle window = MakeWindow();
  QWidget* client = Client(window);
  messages.clear();
  QTest::mousePress(client, Qt::MiddleButton, {}, QPoint(40, 50));
  // QTest::mouseMove takes no modifiers, so the drag is built by hand. A move has no button of its
  // own, hence Qt::NoButton; the middle button is in the set of buttons held, and that set
  // together with Shift gives MK_MBUTTON | MK_SHIFT.
  QMouseEvent drag(QEvent::MouseMove, QPointF(60, 70), client->mapToGlobal(QPointF(60, 70)),
                   Qt::NoButton, Qt::MiddleButton, Qt::ShiftModifier);
  QApplication::sendEvent(client, &drag);
  QTest::mouseRelease(client, Qt::MiddleButton, {}, QPoint(60, 70));
  ASSERT_EQ(Only(WM_MBUTTONDOWN).size(), 1u);
  EXPECT_EQ(Only(WM_MBUTTONDOWN)[0].lParam, static_cast<intptr_t>(MakeParam(40, 50)));
  ASSERT_EQ(Only(WM_MBUTTONUP).size(), 1u);
  ASSERT_FALSE(Only(WM_MOUSEMOVE).empty());
  EXPECT_EQ(Only(WM_MOUSEMOVE).back().wParam, MK_MBUTTON | MK_SHIFT);

  // A wheel's turn, up and down or sideways, in the high word.
  struct Case {
    QPoint angle;
    Qt::KeyboardModifiers modifiers;
    uint32_t message;
    int32_t turn;
    uint32_t flags;
  };
  // The turn is Qt's angle delta, 120 for a notch. A part turn of 30 is passed on at once and not
  // saved up until it makes 120. A sideways angle selects WM_MOUSEHWHEEL instead of WM_MOUSEWHEEL.
  const Case cases[] = {
      {QPoint(0, -120), Qt::NoModifier, WM_MOUSEWHEEL, -120, 0},
      {QPoint(0, 30), Qt::ShiftModifier, WM_MOUSEWHEEL, 30, MK_SHIFT},
      {QPoint(0, 120), Qt::ControlModifier, WM_MOUSEWHEEL, 120, MK_CONTROL},
      {QPoint(120, 0), Qt::NoModifier, WM_MOUSEHWHEEL, 120, 0},
  };
  for (const Case& c : cases) {
    messages.clear();
    QWheelEvent wheel(QPointF(20, 30), client->mapToGlobal(QPointF(20, 30)), QPoint(), c.angle,
                      Qt::NoButton, c.modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(client, &wheel);
    const auto turns = Only(c.message);
    ASSERT_EQ(turns.size(), 1u) << c.turn;
    // One message in all: the vertical and the horizontal kind must not both be sent for one
    // event.
    EXPECT_EQ(messages.size(), 1u) << c.turn;
    // The high word is a signed 16-bit number: -120 is stored as 0xFF88, and WheelTurn has to
    // bring the sign back.
    EXPECT_EQ(WheelTurn(turns[0].wParam), c.turn);
    EXPECT_EQ(LowWord(turns[0].wParam), c.flags);
    // The client position (20, 30) is expected here, not the global one that the event also
    // carries.
    EXPECT_EQ(turns[0].lParam, static_cast<intptr_t>(MakeParam(20, 30)));
  }
}

// Qt keeps sending mouse events to the widget on which a button went down, even when the pointer
// has left it. The backend therefore has to drop them by position: x = -5 is left of the client
// area, so neither the move nor the release may reach the procedure.
TEST_F(WindowTest, MovesOutsideTheClientAreaAreNotDelivered) {
  const WindowHandle window = MakeWindow();
  QWidget* client = Client(window);
  QTest::mousePress(client, Qt::LeftButton, {}, QPoint(10, 10));
  // Cleared after the press, so that what is left in the list comes from the drag and the release.
  messages.clear();
  // A drag past the left edge: the mouse is not captured.
  QMouseEvent outside(QEvent::MouseMove, QPointF(-5, 10), client->mapToGlobal(QPointF(-5, 10)),
                      Qt::NoButton, Qt::LeftButton, {});
  QApplication::sendEvent(client, &outside);
  QTest::mouseRelease(client, Qt::LeftButton, {}, QPoint(-5, 10));
  EXPECT_TRUE(Only(WM_MOUSEMOVE).empty());
  EXPECT_TRUE(Only(WM_LBUTTONUP).empty());
}

// mouseClick gives one WM_LBUTTONDOWN for either class. The double-click event that follows
// becomes WM_LBUTTONDBLCLK where the class has CS_DBLCLKS, and an ordinary second WM_LBUTTONDOWN
// where it does not: counts of 1 and 1 against 2 and 0.
TEST_F(WindowTest, DoubleClicksNeedTheClassStyle) {
  for (const char* className : {"Recording_Class", "Plain_Class"}) {
    SCOPED_TRACE(className);
    const WindowHandle window = MakeWindow(className);
    messages.clear();
    // A double click: press, release, then the second press as a double
    // click, and its release.
    QTest::mouseClick(Client(window), Qt::LeftButton, {}, QPoint(30, 30));
    QTest::mouseDClick(Client(window), Qt::LeftButton, {}, QPoint(30, 30));
    const bool doubleClicks = std::string(className) == "Recording_Class";
    EXPECT_EQ(Only(WM_LBUTTONDOWN).size(), doubleClicks ? 1u : 2u);
    EXPECT_EQ(Only(WM_LBUTTONDBLCLK).size(), doubleClicks ? 1u : 0u);
  }
}

TEST_F(WindowTest, KeysArriveAsVirtualKeyCodes) {
  const WindowHandle window = MakeWindow();
  QWidget* client = Client(window);
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    uint32_t code;
  };
  // The code stands for the key and not for the character it types: 8 is 0x38 with Shift and
  // without. The keypad modifier does change it, to 0x68, since the keypad's 8 is a key of its
  // own.
  const Case cases[] = {
      {Qt::Key_8, Qt::NoModifier, 0x38},         {Qt::Key_8, Qt::ShiftModifier, 0x38},
      {Qt::Key_Q, Qt::ShiftModifier, 0x51},      {Qt::Key_Space, Qt::NoModifier, 0x20},
      {Qt::Key_PageUp, Qt::ShiftModifier, 0x21}, {Qt::Key_Backspace, Qt::NoModifier, 0x08},
      {Qt::Key_Escape, Qt::NoModifier, 0x1B},    {Qt::Key_Insert, Qt::NoModifier, 0x2D},
      {Qt::Key_Tab, Qt::NoModifier, 0x09},       {Qt::Key_8, Qt::KeypadModifier, 0x68},
      {Qt::Key_Shift, Qt::ShiftModifier, 0x10},  {Qt::Key_F5, Qt::NoModifier, 0x74},
  };
  for (const Case& c : cases) {
    messages.clear();
    QTest::keyPress(client, c.key, c.modifiers);
    QTest::keyRelease(client, c.key, c.modifiers);
    // With a modifier QTest presses the modifier's key first.
    const auto downs = Only(WM_KEYDOWN);
    // The modifier is pressed first and released last, which is why the last down but the first up
    // belongs to the key itself. Shift+Q gives the downs 0x10, 0x51 and the ups 0x51, 0x10.
    const auto ups = Only(WM_KEYUP);
    ASSERT_FALSE(downs.empty()) << c.key;
    ASSERT_FALSE(ups.empty()) << c.key;
    EXPECT_EQ(downs.back().wParam, c.code) << c.key;
    EXPECT_EQ(ups.front().wParam, c.code) << c.key;
  }
}

TEST_F(WindowTest, LetterKeysThatAreNotLatinArriveAsTheLettersOfTheirPlaces) {
  const WindowHandle window = MakeWindow();
  QWidget* client = Client(window);
  // The key a layout gives, and the XKB key code of the key's place.
  struct Case {
    int key;
    quint32 scanCode;
    uint32_t code;  // 0: no message
  };
  const Case cases[] = {
      {0x0419, 24, 'Q'},              // Cyrillic Short I, on the Q key
      {0x0423, 26, 'E'},              // Cyrillic U, on the E key
      {0x041F, 42, 'G'},              // Cyrillic Pe, on the G key
      {0x0427, 53, 'X'},              // Cyrillic Che, on the X key
      {0x0399, 31, 'I'},              // Greek Iota, on the I key
      {0x03A8, 54, 'C'},              // Greek Psi, on the C key
      {Qt::Key_A, 24, 'A'},           // a Latin letter counts as itself (AZERTY)
      {Qt::Key_Semicolon, 24, 0xBA},  // so does a key the editor has a code for
      {0x0416, 47, 0},                // Cyrillic Zhe, beside L: no letter's place
  };
  for (const Case& c : cases) {
    messages.clear();
    // QTest::keyPress cannot set a scan code, so the events are made by hand. The native virtual
    // key and native modifiers stay 0, which leaves the key and the scan code as the sources of
    // the answer.
    QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier, c.scanCode, 0, 0,
                    QString(QChar(c.key)));
    QApplication::sendEvent(client, &press);
    QKeyEvent release(QEvent::KeyRelease, c.key, Qt::NoModifier, c.scanCode, 0, 0,
                      QString(QChar(c.key)));
    QApplication::sendEvent(client, &release);
    if (c.code == 0) {
      // The whole list must be empty, not just free of WM_KEYDOWN: the key may not arrive under
      // another message either.
      EXPECT_TRUE(messages.empty()) << c.key;
      continue;
    }
    ASSERT_EQ(Only(WM_KEYDOWN).size(), 1u) << c.key;
    EXPECT_EQ(Only(WM_KEYDOWN)[0].wParam, c.code) << c.key;
    EXPECT_EQ(Only(WM_KEYUP)[0].wParam, c.code) << c.key;
  }
}

// The first press and three repeated presses make four WM_KEYDOWN. The three releases marked as
// repeats are swallowed, since the key is still down, and the real release at the end gives the
// single WM_KEYUP.
TEST_F(WindowTest, AutoRepeatGivesKeyDownsAndOneKeyUp) {
  const WindowHandle window = MakeWindow();
  QWidget* client = Client(window);
  messages.clear();
  QTest::keyPress(client, Qt::Key_8);
  for (int i = 0; i < 3; ++i) {
    // The window system's repeat: a release, then a press, both repeats.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_8, Qt::NoModifier, "8", true);
    QApplication::sendEvent(client, &release);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_8, Qt::NoModifier, "8", true);
    QApplication::sendEvent(client, &press);
  }
  QTest::keyRelease(client, Qt::Key_8);
  EXPECT_EQ(Only(WM_KEYDOWN).size(), 4u);
  EXPECT_EQ(Only(WM_KEYUP).size(), 1u);
}

TEST_F(WindowTest, AltKeysGoToTheMenuNotToTheWindow) {
  const WindowHandle window = MakeWindow();
  messages.clear();
  QTest::keyClick(Client(window), Qt::Key_X, Qt::AltModifier);
  EXPECT_TRUE(Only(WM_KEYDOWN).empty());
  const auto downs = Only(WM_SYSKEYDOWN);
  // QTest presses Alt before X, so there are two downs, and Alt's own is already a system key
  // message.
  ASSERT_EQ(downs.size(), 2u);
  EXPECT_EQ(downs[0].wParam, 0x12u);  // Alt itself
  EXPECT_EQ(downs[1].wParam, 0x58u);
}

// The arguments after the pixels are the bytes in a row, the width and height, and the target x
// and y. A 565 pixel takes 2 bytes, so the row is 2 for one pixel, 8 for four and 4 for two.
TEST_F(WindowTest, PixelsCopiedOutsidePaintShowAtOnceAndInsidePaintJoinIt) {
  const WindowHandle window = MakeWindow();
  qtbackend::ClientArea* client = Client(window);
  // Each 565 pixel shows as the colour Qt gives it.
  const uint16_t odd = 0x8A51;
  // The expected colour comes from Qt's own conversion, so the test needs no rule for filling the
  // low bits. 0x8A51 splits into 17, 18 and 17, values between empty and full, where a different
  // way of widening the channels would show.
  QImage oddPixel(1, 1, QImage::Format_RGB16);
  *reinterpret_cast<uint16_t*>(oddPixel.scanLine(0)) = odd;
  CopyPixelsToWindow(window, &odd, 2, 1, 1, 50, 60);
  EXPECT_EQ(client->Picture().pixel(50, 60), oddPixel.pixel(0, 0));

  std::vector<uint16_t> red(4 * 3, 0xF800);
  // Covers x 10 to 13 and y 20 to 22, so (13, 22) is the last pixel inside and (14, 22) the first
  // one outside.
  CopyPixelsToWindow(window, red.data(), 8, 4, 3, 10, 20);
  EXPECT_EQ(client->Picture().pixelColor(10, 20), QColor(255, 0, 0));
  EXPECT_EQ(client->Picture().pixelColor(13, 22), QColor(255, 0, 0));
  EXPECT_NE(client->Picture().pixelColor(14, 22), QColor(255, 0, 0));
  // grab draws the widget itself, so this checks what is shown and not only the stored picture.
  EXPECT_EQ(client->grab().toImage().pixelColor(12, 21), QColor(255, 0, 0));

  // During WM_PAINT the copy goes into the paint; with erase the background
  // is laid first.
  std::vector<uint16_t> blue(2 * 2, 0x001F);
  // Returning false lets the default handling of WM_PAINT follow the copy.
  react = [&](const RecordedMessage& m) {
    if (m.message == WM_PAINT) CopyPixelsToWindow(window, blue.data(), 4, 2, 2, 0, 0);
    return false;
  };
  // The erase wipes out the red block, which nobody draws again. UpdateWindow has the paint done
  // before it returns, so the checks below need no event loop.
  InvalidateRect(window, true);
  UpdateWindow(window);
  EXPECT_EQ(client->Picture().pixelColor(0, 0), QColor(0, 0, 255));
  EXPECT_NE(client->Picture().pixelColor(10, 20), QColor(255, 0, 0));
  // Recording_Class was registered with COLOR_BTNSHADOW + 1 as its background, and that colour
  // shows as the palette's Dark.
  EXPECT_EQ(client->Picture().pixel(10, 20), QApplication::palette().color(QPalette::Dark).rgb());
}

TEST_F(WindowTest, ACopyIsCutToTheClientArea) {
  const WindowHandle window = MakeWindow();
  std::vector<uint16_t> green(400 * 300, 0x07E0);
  // Placed at (-10, -10), the 400 x 300 block sticks out on all four sides and reaches to x 389
  // and y 289. The picture must keep its 290 x 170 pixels, and its last one, (289, 169), comes
  // from (299, 179) of the block.
  CopyPixelsToWindow(window, green.data(), 800, 400, 300, -10, -10);
  const QImage& picture = Client(window)->Picture();
  EXPECT_EQ(picture.size(), QSize(290, 170));
  EXPECT_EQ(picture.pixelColor(289, 169), QColor(0, 255, 0));
}

}  // namespace
}  // namespace tesk

namespace tesk {
namespace {

// Run with QT_SCALE_FACTOR=2 (its own ctest entry): each picture pixel
// becomes 2 x 2 screen pixels of exactly its colour.
TEST_F(WindowTest, OnAScaledScreenPicturePixelsStaySharp) {
  const WindowHandle window = MakeWindow();
  QWidget* client = Client(window);
  // At a ratio of 1 a picture pixel is one screen pixel, and the test would show nothing.
  if (client->devicePixelRatioF() == 1.0) GTEST_SKIP() << "the screen is not scaled";
  // Neighbouring pixels differ strongly, so smoothing while scaling up would mix them and miss the
  // exact colours.
  const uint16_t pattern[] = {0xF800, 0x001F, 0x07E0, 0xFFFF};
  CopyPixelsToWindow(window, pattern, 4, 4, 1, 0, 0);
  const QImage shot = client->grab(QRect(0, 0, 4, 1)).toImage();
  // A whole ratio is expected here. With 2 the shot is 8 pixels wide: columns 0 and 1 belong to
  // the first colour, 2 and 3 to the second, which is what x / scale picks.
  const int scale = static_cast<int>(client->devicePixelRatioF());
  ASSERT_EQ(shot.width(), 4 * scale);
  const QColor expected[] = {QColor(255, 0, 0), QColor(0, 0, 255), QColor(0, 255, 0),
                             QColor(255, 255, 255)};
  for (int x = 0; x < shot.width(); ++x) {
    for (int y = 0; y < shot.height(); ++y) {
      EXPECT_EQ(shot.pixelColor(x, y), expected[x / scale]) << x << ", " << y;
    }
  }
}

}  // namespace
}  // namespace tesk

namespace tesk {
namespace {

// The table belongs to the program and not to a window, so it is emptied first: a key left over
// from an earlier test would otherwise count as held. The presses go to a plain QWidget as well as
// to a window of the backend, and both must reach the table.
TEST_F(WindowTest, TheHeldKeyTableFollowsEveryWindowsKeys) {
  ResetHeldKeys();
  const WindowHandle window = MakeWindow();
  QWidget other;  // keys held in any window of the program count
  QTest::keyPress(&other, Qt::Key_Q);
  EXPECT_TRUE(IsKeyHeld(0x51));
  // A release marked as a repeat comes while the key is still down, so it must not clear the
  // entry; the real release below does.
  QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_Q, Qt::NoModifier, "q", true);
  QApplication::sendEvent(&other, &repeatRelease);
  EXPECT_TRUE(IsKeyHeld(0x51));
  QTest::keyRelease(&other, Qt::Key_Q);
  EXPECT_FALSE(IsKeyHeld(0x51));

  QTest::keyPress(Client(window), Qt::Key_Shift);
  EXPECT_TRUE(IsKeyHeld(0x10));
  // Once the program loses the keyboard no release comes: nothing is held.
  QEvent deactivate(QEvent::ApplicationDeactivate);
  // Sent to the application object because losing the keyboard concerns the whole program. Shift
  // is still down at this point, so only the deactivation can have cleared it.
  QApplication::sendEvent(QApplication::instance(), &deactivate);
  EXPECT_FALSE(IsKeyHeld(0x10));
}

}  // namespace
}  // namespace tesk

namespace tesk {
namespace {

TEST_F(WindowTest, MessageBoxesAreRealBoxesWithTheirCaptionAndOneButton) {
  QString title;
  QString text;
  int buttons = 0;
  // ShowMessageBox does not return until the box is closed, so the work on the box is queued
  // beforehand and runs in the box's own event loop. It copies what the test needs and clicks
  // last, because the click ends the box.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    text = box->text();
    buttons = static_cast<int>(box->buttons().size());
    box->button(QMessageBox::Ok)->click();
  });
  // The text comes first and the caption second.
  ShowMessageBox("Unable to Lock", "Message from Fail:");
  EXPECT_EQ(title, "Message from Fail:");
  EXPECT_EQ(text, "Unable to Lock");
  EXPECT_EQ(buttons, 1);
}

// The question box: the desktop's standard buttons (and Restore, which has
// no standard button), the default and escape buttons, and the answer of
// each button, of Enter and of Escape.
TEST_F(WindowTest, QuestionsAreRealBoxesWhoseButtonsGiveTheirAnswers) {
  using B = QuestionButton;
  const Question unsaved{"Tesk Map Editor v0.07",
                         "Save the changes?",
                         "Or lose them.",
                         {B::kSave, B::kDiscard, B::kCancel},
                         B::kSave,
                         B::kCancel};
  const Question replace{"Tesk Map Editor v0.07", "Replace it?", "",
                         {B::kYes, B::kNo},       B::kNo,        B::kNo};
  const Question restore{"Tesk Map Editor v0.07",
                         "Restore it?",
                         "",
                         {B::kRestore, B::kDiscard, B::kCancel},
                         B::kRestore,
                         B::kCancel};
  // The questions are held by reference, so a case can later be recognised by the address of its
  // question. Enter is tried on two of them because their defaults differ: kSave is the first
  // button of one, kNo the last of the other. Restore has no QMessageBox constant to look it up
  // by, so its case clicks the front button.
  const struct {
    const Question& question;
    std::function<void(QMessageBox&)> act;
    B answer;
  } cases[] = {
      {unsaved, [](QMessageBox& box) { box.button(QMessageBox::Save)->click(); }, B::kSave},
      {unsaved, [](QMessageBox& box) { box.button(QMessageBox::Discard)->click(); }, B::kDiscard},
      {unsaved, [](QMessageBox& box) { box.button(QMessageBox::Cancel)->click(); }, B::kCancel},
      {unsaved, [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, B::kSave},
      {unsaved, [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, B::kCancel},
      {replace, [](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); }, B::kYes},
      {replace, [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, B::kNo},
      {restore, [](QMessageBox& box) { box.buttons().front()->click(); }, B::kRestore},
      {restore, [](QMessageBox& box) { box.button(QMessageBox::Discard)->click(); }, B::kDiscard},
  };
  for (const auto& c : cases) {
    QStringList shown;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      // Caption, text and details take the first three places and the button labels follow, hence
      // the 3 taken off when the buttons are counted.
      shown << box->windowTitle() << box->text() << box->informativeText();
      for (QAbstractButton* button : box->buttons()) shown << button->text();
      c.act(*box);
    });
    // Blocks until the act queued above has closed the box, so shown is filled once the answer is
    // back.
    EXPECT_EQ(AskQuestion(c.question), c.answer) << c.question.text;
    ASSERT_GE(shown.size(), 3) << c.question.text;
    EXPECT_EQ(shown[0], "Tesk Map Editor v0.07");
    EXPECT_EQ(shown[1].toStdString(), c.question.text);
    EXPECT_EQ(shown[2].toStdString(), c.question.details);
    EXPECT_EQ(shown.size() - 3, static_cast<qsizetype>(c.question.buttons.size()));
    // The label has to appear for the third question and for none of the others, so both sides are
    // compared as booleans.
    EXPECT_EQ(shown.contains("&Restore"), &c.question == &restore);
  }
}

// Two timers on one window are told apart by the id in wParam. Timer 9 is killed before the event
// loop gets to run, so no tick may carry its id.
TEST_F(WindowTest, TimersSendWmTimerWithTheirIdUntilKilledOrTheWindowIsGone) {
  const WindowHandle window = MakeWindow();
  messages.clear();
  SetTimer(window, 7, 5);
  SetTimer(window, 9, 5);
  KillTimer(window, 9);
  QTest::qWait(60);
  const std::vector<RecordedMessage> ticks = Only(WM_TIMER);
  // 60 ms has room for about 12 ticks of 5 ms; asking for just 2 leaves slack for a busy machine.
  EXPECT_GE(ticks.size(), 2u);
  for (const RecordedMessage& tick : ticks) EXPECT_EQ(tick.wParam, 7u);

  KillTimer(window, 7);
  messages.clear();
  QTest::qWait(30);
  EXPECT_TRUE(Only(WM_TIMER).empty());

  // Started again and left running, so that destroying the window is what has to stop it. The list
  // is cleared after the destruction, and the wait spans six intervals.
  SetTimer(window, 7, 5);
  DestroyWindow(window);
  messages.clear();
  QTest::qWait(30);
  EXPECT_TRUE(Only(WM_TIMER).empty());
}

}  // namespace
}  // namespace tesk
