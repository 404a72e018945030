// Dialogs from templates: controls by identifier, their notifications, the
// ways a dialog can be asked to end, modal runs and the up-down control.
#include "platform/qt/dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <array>

#include "platform/dialog_units.h"
#include "window_recorder.h"

namespace tesk {
namespace {

// Makes dialogs from constant templates, works their controls as a user or the program would, and
// checks the widgets and what the dialog procedure was told. RecordDialog is that procedure: it
// stores each message in the one static log and answers with react, or with 0 when none is set.
// Because the log outlives a test, DialogTest empties it before and after each one. Tests that
// compare notifications clear it once the dialog is open, so that the messages of its creation do
// not count.
constexpr auto kControls = std::to_array<DialogControlTemplate>({
    {10, ControlKind::PushButton, "Go", 100, 10, 40, 14, 0},
    {11, ControlKind::DefaultPushButton, "Stop", 100, 30, 40, 14, 0},
    {12, ControlKind::ComboDropDown, "", 10, 10, 60, 50, 0},
    {13, ControlKind::ComboDropDownList, "", 10, 30, 60, 50, 0},
    {14, ControlKind::Edit, "", 10, 50, 30, 12, ES_RIGHT | kSunkenEdge},
    {15, ControlKind::UpDown, "", 42, 48, 10, 16, 0},
    {16, ControlKind::AutoCheckBox, "Mark", 10, 70, 50, 12, 0},
    {17, ControlKind::Edit, "", 10, 90, 30, 12, WS_DISABLED},
    {kNoControlId, ControlKind::StaticText, "Label", 60, 90, 30, 9, 0},
});
// After the title come position, size, style, font name and font size. Position and size are in
// dialog units, so the pixels depend on the font.
constexpr DialogTemplate kTestDialog = {
    900, "Test Dialog", 6, 6, 150, 110, kDialogVisible | WS_CAPTION | WS_SYSMENU, "MS Sans Serif",
    8,   kControls,
};

constexpr auto kListControls = std::to_array<DialogControlTemplate>({
    {20, ControlKind::ListBox, "", 4, 4, 140, 60, 0},
});
// This dialog has no button, so a Return pressed in it cannot end as a default button's click.
constexpr DialogTemplate kListDialog = {
    901, "List Dialog", 6, 6, 150, 70, kDialogVisible | WS_CAPTION, "MS Sans Serif",
    8,   kListControls,
};

struct DialogLog {
  std::vector<RecordedMessage> messages;
  // A result other than 0 marks the message as handled and keeps the dialog from its default
  // action.
  std::function<intptr_t(const RecordedMessage&)> react;
};
DialogLog& Log() {
  static DialogLog log;
  return log;
}
intptr_t RecordDialog(WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  // Stored before react runs: a react that destroys the dialog causes WM_DESTROY during its own
  // call, and the log must already hold the message that led to it.
  Log().messages.push_back({dialog, message, wParam, lParam});
  // Calling an empty std::function throws, hence the test for one.
  return Log().react ? Log().react({dialog, message, wParam, lParam}) : 0;
}

class DialogTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Log() = {};
    owner = MakeWindow("Recording_Class", 600, 500);
  }
  // The dialog goes first, because destroying it still calls RecordDialog. The handle may be 0 or
  // already dead here: the modal test does not set it, and another test destroys its dialog
  // itself.
  void TearDown() override {
    DestroyWindow(dialog);
    Log() = {};
    WindowTest::TearDown();
  }
  // The identifier must belong to a control of the dialog, since its record is used unchecked. A
  // control of another widget class gives null.
  template <typename T>
  T* Control(uint32_t id) {
    return qobject_cast<T*>(qtbackend::FindRecord(GetDlgItem(dialog, id))->widget.data());
  }
  // The WM_COMMAND messages as (identifier, notification).
  static std::vector<std::pair<uint32_t, uint32_t>> Commands() {
    std::vector<std::pair<uint32_t, uint32_t>> commands;
    for (const RecordedMessage& m : Log().messages) {
      // The sender's handle in lParam is left out of the pairs;
      // ControlsNotifyTheProcedureWithTheirIdentifiers checks it separately.
      if (m.message == WM_COMMAND) commands.emplace_back(LowWord(m.wParam), HighWord(m.wParam));
    }
    return commands;
  }
  WindowHandle owner = 0;
  WindowHandle dialog = 0;
};

TEST(DialogUnitsTest, UnitsFollowTheFontAndTextsAreNumbersOnlyWhenWhole) {
  // The average letter width and the height of the font in pixels.
  const DialogBaseUnits sansSerif8 = {6, 13};
  // A horizontal unit is a quarter of the letter width and a vertical one an eighth of the height:
  // 273 * 6 / 4 = 409.5 rounds to 410, and 168 * 13 / 8 is exactly 273.
  EXPECT_EQ(HorizontalDialogUnitsToPixels(273, sansSerif8), 410);
  EXPECT_EQ(VerticalDialogUnitsToPixels(168, sansSerif8), 273);
  EXPECT_EQ(HorizontalDialogUnitsToPixels(2, {7, 15}), 4);  // 3.5 rounds up
  // The argument is the width of all 52 letters together, and the average is rounded to the
  // nearest: 337 / 52 is about 6.48 and gives 6, 338 / 52 is 6.5 and gives 7.
  EXPECT_EQ(AverageLetterWidth(52 * 6 + 25), 6);
  EXPECT_EQ(AverageLetterWidth(52 * 6 + 26), 7);

  struct Case {
    const char* text;
    bool number;
    uint32_t value;
  };
  // Blanks around a number are accepted; signs, inner blanks and other characters are not.
  // 4294967295 is the largest 32-bit value, and one more is refused, not wrapped to 0.
  const Case cases[] = {
      {"128", true, 128},       {"  64 ", true, 64},
      {"0", true, 0},           {"4294967295", true, 4294967295u},
      {"4294967296", false, 0}, {"", false, 0},
      {"   ", false, 0},        {"12a", false, 0},
      {"-5", false, 0},         {"+5", false, 0},
      {"1 2", false, 0},
  };
  for (const Case& c : cases) {
    // No case expects 77, so a success that leaves the value unwritten is noticed.
    uint32_t value = 77;
    EXPECT_EQ(ParseUnsignedDecimal(c.text, value), c.number) << c.text;
    if (c.number) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
}

TEST_F(DialogTest, InitDialogComesFirstAndControlsAreFoundByIdentifier) {
  dialog = CreateDialogParam(kTestDialog, owner, &RecordDialog);
  ASSERT_NE(dialog, 0u);
  ASSERT_FALSE(Log().messages.empty());
  // The procedure can prepare its controls before it hears from any of them.
  EXPECT_EQ(Log().messages.front().message, WM_INITDIALOG);
  EXPECT_TRUE(Widget(dialog)->isVisible());
  EXPECT_EQ(Widget(dialog)->windowTitle(), "Test Dialog");
  EXPECT_NE(GetDlgItem(dialog, 14), 0u);
  EXPECT_EQ(GetDlgItem(dialog, 99), 0u);
  EXPECT_FALSE(Control<QLineEdit>(17)->isEnabled());
  EXPECT_TRUE(Control<QPushButton>(11)->isDefault());
  // The alignment also holds vertical flags, so only the horizontal one is compared.
  EXPECT_EQ(Control<QLineEdit>(14)->alignment() & Qt::AlignRight, Qt::AlignRight);
  // Laid out in dialog units of the dialog's font.
  const QFontMetrics metrics(Widget(dialog)->font());
  // Measured from the font the dialog really got, which may be a substitute on systems without the
  // one named in the template.
  const DialogBaseUnits base = {AverageLetterWidth(metrics.horizontalAdvance(
                                    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")),
                                metrics.height()};
  // QWidget::size leaves out the window frame, so the template's 150 by 110 units are the inside
  // of the dialog.
  EXPECT_EQ(Widget(dialog)->size(), QSize(HorizontalDialogUnitsToPixels(150, base),
                                          VerticalDialogUnitsToPixels(110, base)));
  EXPECT_EQ(
      Control<QPushButton>(10)->geometry().topLeft(),
      QPoint(HorizontalDialogUnitsToPixels(100, base), VerticalDialogUnitsToPixels(10, base)));
}

TEST_F(DialogTest, ControlsNotifyTheProcedureWithTheirIdentifiers) {
  dialog = CreateDialogParam(kTestDialog, owner, &RecordDialog);
  Log().messages.clear();
  QTest::mouseClick(Control<QPushButton>(10), Qt::LeftButton);
  Control<QCheckBox>(16)->click();
  EXPECT_TRUE(Control<QCheckBox>(16)->isChecked());
  SetDlgItemInt(dialog, 14, 42);  // an edit tells of text the program writes, too
  SendDlgItemMessage(dialog, 13, CB_ADDSTRING, 0, TextParam("first"));
  SendDlgItemMessage(dialog, 13, CB_ADDSTRING, 0, TextParam("second"));
  SendDlgItemMessage(dialog, 13, CB_SETCURSEL, 0, 0);  // no notification
  QComboBox* list = Control<QComboBox>(13);
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Down);  // the user chooses the next entry
  const std::vector<std::pair<uint32_t, uint32_t>> expected = {
      {10, BN_CLICKED}, {16, BN_CLICKED}, {14, EN_CHANGE}, {13, CBN_SELENDOK}};
  EXPECT_EQ(Commands(), expected);
  // CB_SETCURSEL had chosen entry 0, and the Down key moved on to entry 1.
  EXPECT_EQ(SendDlgItemMessage(dialog, 13, CB_GETCURSEL, 0, 0), 1);
  // lParam must be the handle of the control whose identifier is in the low word of wParam. The
  // loop does not filter for WM_COMMAND, so any other message logged since the clear is held to
  // this too.
  for (const RecordedMessage& m : Log().messages) {
    EXPECT_EQ(m.lParam, static_cast<intptr_t>(GetDlgItem(dialog, LowWord(m.wParam))));
  }
}

TEST_F(DialogTest, ListsEditsAndMarksAreSetAndReadByIdentifier) {
  dialog = CreateDialogParam(kTestDialog, owner, &RecordDialog);
  SetDlgItemText(dialog, 12, "128");
  bool translated = false;
  // A text that is no number reads as 0, so the flag is what tells "12x" from a real "0".
  EXPECT_EQ(GetDlgItemInt(dialog, 12, &translated), 128u);
  EXPECT_TRUE(translated);
  SetDlgItemText(dialog, 12, "12x");
  EXPECT_EQ(GetDlgItemInt(dialog, 12, &translated), 0u);
  EXPECT_FALSE(translated);
  EXPECT_EQ(SendDlgItemMessage(dialog, 13, CB_ADDSTRING, 0, TextParam("a")), 0);
  EXPECT_EQ(SendDlgItemMessage(dialog, 13, CB_ADDSTRING, 0, TextParam("b")), 1);
  // Only entries 0 and 1 exist. Choosing 5 fails with -1 and leaves no entry chosen.
  EXPECT_EQ(SendDlgItemMessage(dialog, 13, CB_SETCURSEL, 5, 0), -1);
  EXPECT_EQ(SendDlgItemMessage(dialog, 13, CB_GETCURSEL, 0, 0), -1);
  SendDlgItemMessage(dialog, 13, CB_RESETCONTENT, 0, 0);
  EXPECT_EQ(Control<QComboBox>(13)->count(), 0);
  SendDlgItemMessage(dialog, 16, BM_SETCHECK, 1, 0);
  EXPECT_TRUE(Control<QCheckBox>(16)->isChecked());
  SendDlgItemMessage(dialog, 14, EM_SETREADONLY, 1, 0);
  EXPECT_TRUE(Control<QLineEdit>(14)->isReadOnly());
}

TEST_F(DialogTest, AListBoxTakesLinesAndTellsOfTheOneActivated) {
  dialog = CreateDialogParam(kListDialog, owner, &RecordDialog);
  QListWidget* list = Control<QListWidget>(20);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(SendDlgItemMessage(dialog, 20, LB_ADDSTRING, 0, TextParam("first")), 0);
  EXPECT_EQ(SendDlgItemMessage(dialog, 20, LB_ADDSTRING, 0, TextParam("second")), 1);
  EXPECT_EQ(SendDlgItemMessage(dialog, 20, LB_GETCURSEL, 0, 0), -1);
  EXPECT_EQ(list->item(1)->text(), "second");
  Log().messages.clear();
  // visualItemRect is in viewport coordinates, which is why the clicks go to the viewport and not
  // to the list itself.
  const QPoint second = list->visualItemRect(list->item(1)).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
  EXPECT_EQ(SendDlgItemMessage(dialog, 20, LB_GETCURSEL, 0, 0), 1);
  EXPECT_TRUE(Commands().empty());  // choosing is not activating
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second);
  // Return activates the line chosen by the mouse and gives the same notification as the double
  // click, hence two equal entries.
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Return);
  const std::vector<std::pair<uint32_t, uint32_t>> expected = {{20, LBN_DBLCLK}, {20, LBN_DBLCLK}};
  EXPECT_EQ(Commands(), expected);
  SendDlgItemMessage(dialog, 20, LB_RESETCONTENT, 0, 0);
  EXPECT_EQ(list->count(), 0);
  EXPECT_EQ(SendDlgItemMessage(dialog, 20, LB_GETCURSEL, 0, 0), -1);
}

TEST_F(DialogTest, EscapeAndTheCloseBoxAskTheProcedure) {
  dialog = CreateDialogParam(kTestDialog, owner, &RecordDialog);
  Log().messages.clear();
  QTest::keyClick(Widget(dialog), Qt::Key_Escape);
  // With no react set the procedure answers 0 to WM_CLOSE, so the cancel command follows it.
  Widget(dialog)->close();
  std::vector<uint32_t> kinds;
  for (const RecordedMessage& m : Log().messages) kinds.push_back(m.message);
  // Escape is the cancel command; the close box is WM_CLOSE, and unhandled,
  // the cancel command too. Neither ends the dialog by itself.
  EXPECT_EQ(kinds, (std::vector<uint32_t>{WM_COMMAND, WM_CLOSE, WM_COMMAND}));
  EXPECT_EQ(Commands(), (std::vector<std::pair<uint32_t, uint32_t>>{{IDCANCEL, BN_CLICKED},
                                                                    {IDCANCEL, BN_CLICKED}}));
  EXPECT_TRUE(Widget(dialog)->isVisible());
  // Enter is the default button's click.
  Log().messages.clear();
  QTest::keyClick(Widget(dialog), Qt::Key_Return);
  EXPECT_EQ(Commands(), (std::vector<std::pair<uint32_t, uint32_t>>{{11, BN_CLICKED}}));
}

TEST_F(DialogTest, AProcedureThatHandlesCloseCanDestroyItsDialog) {
  Log().react = [](const RecordedMessage& m) -> intptr_t {
    if (m.message != WM_CLOSE) return 0;
    DestroyWindow(m.window);
    // Counts as handled, so no cancel command follows for a dialog that is already destroyed.
    return 1;
  };
  dialog = CreateDialogParam(kTestDialog, owner, &RecordDialog);
  Widget(dialog)->close();
  EXPECT_FALSE(WindowExists(dialog));
  EXPECT_EQ(Log().messages.back().message, WM_DESTROY);
  // Whatever is still queued must cope with the dialog being gone.
  DispatchPendingMessages();
}

TEST_F(DialogTest, AModalDialogRunsUntilEndDialogAndGivesItsResult) {
  Log().react = [](const RecordedMessage& m) -> intptr_t {
    // BN_CLICKED is 0, so for a click the whole of wParam equals the identifier. The cancel
    // command from Escape is answered with 1 as well but does not end the dialog.
    if (m.message == WM_COMMAND && m.wParam == 10) EndDialog(m.window, 7);
    return m.message == WM_COMMAND ? 1 : 0;
  };
  bool showed = false;
  // DialogBoxParam returns only when the dialog has ended, so the user's part is put on a timer
  // that fires inside the dialog's own event loop.
  QTimer::singleShot(0, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    showed = modal != nullptr && modal->isVisible();
    if (modal == nullptr) return;
    QTest::keyClick(modal, Qt::Key_Escape);  // stays open
    // The button is found by its text, as the test has no dialog handle while the modal run lasts.
    for (QPushButton* button : modal->findChildren<QPushButton*>()) {
      if (button->text() == "Go") button->click();
    }
  });
  const intptr_t result = DialogBoxParam(kTestDialog, owner, &RecordDialog);
  EXPECT_TRUE(showed);
  EXPECT_EQ(result, 7);
  EXPECT_EQ(Log().messages.back().message, WM_DESTROY);
  EXPECT_FALSE(WindowExists(Log().messages.back().window));
}

TEST_F(DialogTest, UpDownCountsFromTheBuddysNumberWithinItsRange) {
  dialog = CreateDialogParam(kTestDialog, owner, &RecordDialog);
  // The buddy is the edit whose number the arrows read and write.
  SendDlgItemMessage(dialog, 15, UDM_SETBUDDY, GetDlgItem(dialog, 14), 0);
  // The low word is the upper limit and the high word the lower one: 0 to 255.
  SendDlgItemMessage(dialog, 15, UDM_SETRANGE, 0, static_cast<intptr_t>(MakeParam(255, 0)));
  auto* upDown = dynamic_cast<qtbackend::UpDownWidget*>(
      qtbackend::FindRecord(GetDlgItem(dialog, 15))->widget.data());
  ASSERT_NE(upDown, nullptr);
  SetDlgItemInt(dialog, 14, 253);
  Log().messages.clear();
  // 253 goes to 254 and 255; the third click is at the limit and writes nothing, which leaves two
  // notifications for three clicks.
  for (int i = 0; i < 3; ++i) upDown->upArrow->click();
  EXPECT_EQ(Control<QLineEdit>(14)->text(), "255");
  // Each change that writes a new number tells the dialog.
  EXPECT_EQ(Commands().size(), 2u);
  SetDlgItemInt(dialog, 14, 1);
  // 1 goes to 0 and stays there instead of wrapping round.
  for (int i = 0; i < 3; ++i) upDown->downArrow->click();
  EXPECT_EQ(Control<QLineEdit>(14)->text(), "0");
}

}  // namespace
}  // namespace tesk
