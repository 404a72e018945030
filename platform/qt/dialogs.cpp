/*
 * Turns dialog templates into Qt widgets and lets the program drive them with window-style
 * messages and handles. BuildDialog registers a record for the dialog and one for each control,
 * creates the widgets, and then sends WM_INITDIALOG. User actions arrive as Qt signals, pass
 * through NotifyDialog and reach the dialog procedure as WM_COMMAND; in the other direction,
 * SendControlMessage translates messages into calls on the concrete widget. The window records are
 * the shared state: they link handles to widgets, controls to their dialog, and hold the result
 * that EndDialog leaves for DialogBoxParam. EndDialog may come as early as WM_INITDIALOG, so the
 * record's ended flag is tested before a dialog is shown.
 */
#include "platform/qt/dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QStandardItemModel>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>

#include "platform/dialog_units.h"
#include "platform/qt/client_area.h"

namespace tesk::qtbackend {
namespace {

// Reads the live text from the widget, not the text stored in the record, so it includes what the
// user has typed. For an editable combo box that is the content of its edit field. A null widget,
// or one of another type such as a list, fails every cast and gives an empty string.
QString ControlText(const WindowRecord& control) {
  QWidget* widget = control.widget.data();
  if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->currentText();
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
  return {};
}

// The record is looked up when the signal fires, and a control whose record is gone sends nothing.
// For a control, relative is its dialog, so the procedure gets identifier and code in wParam and
// the control's handle in lParam.
void NotifyDialog(WindowHandle control, uint32_t code) {
  const WindowRecord* record = FindRecord(control);
  if (record == nullptr) return;
  SendMessage(record->relative, WM_COMMAND, MakeParam(record->controlId, code),
              static_cast<intptr_t>(control));
}

// Every dialog is a dialog window of the desktop, which keeps it above its
// owner; the style picks the buttons of its frame.
Qt::WindowFlags FlagsOf(uint32_t style) {
  // CustomizeWindowHint switches off Qt's default frame hints; without it, a dialog would show
  // buttons that its style does not ask for.
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
  if (style & WS_CAPTION) flags |= Qt::WindowTitleHint;
  if (style & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (style & WS_MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
  if (style & WS_MAXIMIZEBOX) flags |= Qt::WindowMaximizeButtonHint;
  return flags;
}

// Measures all 52 letters in one string, so the average width follows the actual font. PixelRect
// and BuildDialog scale every template coordinate by these units.
DialogBaseUnits BaseUnitsOf(const QFont& font) {
  const QFontMetrics metrics(font);
  const int advance = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  return {AverageLetterWidth(advance), metrics.height()};
}

QRect PixelRect(const DialogControlTemplate& control, DialogBaseUnits base) {
  return QRect(HorizontalDialogUnitsToPixels(control.x, base),
               VerticalDialogUnitsToPixels(control.y, base),
               HorizontalDialogUnitsToPixels(control.width, base),
               VerticalDialogUnitsToPixels(control.height, base));
}

// Creates the widget as a child of the dialog, which therefore owns it. The lambdas capture the
// handle rather than a record pointer, so each notification finds the record afresh. The handle
// must already be registered, though its record gets the widget only after this returns.
QWidget* BuildControl(WindowHandle handle, const DialogControlTemplate& control, QRect geometry,
                      QWidget* dialog) {
  const QString text = QString::fromUtf8(control.text);
  switch (control.kind) {
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton: {
      auto* button = new QPushButton(text, dialog);
      button->setDefault(control.kind == ControlKind::DefaultPushButton);
      QObject::connect(button, &QPushButton::clicked, button,
                       [handle] { NotifyDialog(handle, BN_CLICKED); });
      button->setGeometry(geometry);
      return button;
    }
    case ControlKind::StaticText: {
      auto* label = new QLabel(text, dialog);
      label->setWordWrap(true);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      label->setGeometry(geometry);
      return label;
    }
    case ControlKind::ComboDropDown:
    case ControlKind::ComboDropDownList: {
      // The template's height is that of the opened list; closed, the box
      // is as high as its text needs.
      auto* combo = new QComboBox(dialog);
      if (control.kind == ControlKind::ComboDropDown) {
        combo->setEditable(true);
        // Without this, pressing Enter in the edit field would add the typed text to the list and
        // shift the count and indexes the program relies on.
        combo->setInsertPolicy(QComboBox::NoInsert);
        // textEdited reports typing only, so text written by WM_SETTEXT raises no CBN_EDITCHANGE.
        QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo,
                         [handle] { NotifyDialog(handle, CBN_EDITCHANGE); });
      }
      // activated is emitted for a choice by the user, not for setCurrentIndex, so CB_SETCURSEL
      // does not echo back as CBN_SELENDOK.
      QObject::connect(combo, &QComboBox::activated, combo,
                       [handle] { NotifyDialog(handle, CBN_SELENDOK); });
      combo->setGeometry(geometry.x(), geometry.y(), geometry.width(), combo->sizeHint().height());
      return combo;
    }
    case ControlKind::Edit: {
      auto* edit = new QLineEdit(text, dialog);
      if (control.style & ES_RIGHT) edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      edit->setReadOnly((control.style & ES_READONLY) != 0);
      edit->setFrame((control.style & kSunkenEdge) != 0);
      // Connected after the constructor has set the template's text, so that first text raises no
      // EN_CHANGE. Later writes by the program do, if they change the text; a procedure that
      // writes to the edit while handling EN_CHANGE is entered again.
      QObject::connect(edit, &QLineEdit::textChanged, edit,
                       [handle] { NotifyDialog(handle, EN_CHANGE); });
      edit->setGeometry(geometry);
      return edit;
    }
    case ControlKind::UpDown: {
      auto* upDown = new UpDownWidget(dialog);
      upDown->setGeometry(geometry);
      return upDown;
    }
    case ControlKind::AutoCheckBox: {
      auto* box = new QCheckBox(text, dialog);
      QObject::connect(box, &QCheckBox::clicked, box,
                       [handle] { NotifyDialog(handle, BN_CLICKED); });
      box->setGeometry(geometry);
      return box;
    }
    case ControlKind::ListBox: {
      auto* list = new QListWidget(dialog);
      list->setSelectionMode(QAbstractItemView::SingleSelection);
      list->setWordWrap(true);
      // Activation is a double click, or Enter on the current line.
      QObject::connect(list, &QListWidget::itemActivated, list,
                       [handle] { NotifyDialog(handle, LBN_DBLCLK); });
      list->setGeometry(geometry);
      return list;
    }
    case ControlKind::Picture: {
      auto* picture = new QLabel(dialog);
      picture->setAlignment(Qt::AlignCenter);
      picture->setFrameShape(QFrame::StyledPanel);
      picture->setGeometry(geometry);
      return picture;
    }
  }
  return nullptr;
}

// Builds the dialog hidden and returns its handle; showing it is left to the callers. The order
// matters: record, widget, font, controls, size and position, and last WM_INITDIALOG, when the
// procedure can already reach every control by its identifier.
WindowHandle BuildDialog(const DialogTemplate& dialog, WindowHandle owner, DialogProc procedure,
                         bool modal) {
  WindowRecord record;
  record.kind = RecordKind::Dialog;
  record.procedure = procedure;
  record.relative = owner;
  record.text = dialog.caption;
  record.modal = modal;
  // The record comes before the widget because DialogWidget needs the handle to send its messages;
  // the widget is entered in the record afterwards.
  const WindowHandle handle = AddRecord(std::move(record));

  const WindowRecord* ownerRecord = FindRecord(owner);
  QWidget* ownerWidget = ownerRecord == nullptr ? nullptr : ownerRecord->widget.data();
  auto* widget = new DialogWidget(handle, ownerWidget, FlagsOf(dialog.style));
  widget->setWindowTitle(QString::fromUtf8(dialog.caption));
  QFont font = QApplication::font();
  // A template without a font face or with no positive point size keeps the application's font.
  // Otherwise the size alone is taken from the template; the family stays the application's.
  if (dialog.fontFace != nullptr && dialog.fontPointSize > 0) {
    font.setPointSize(dialog.fontPointSize);
  }
  // Set before the controls are created, so they inherit the font that the base units are measured
  // from, and their boxes scale together with their text.
  widget->setFont(font);
  const DialogBaseUnits base = BaseUnitsOf(font);
  FindRecord(handle)->widget = widget;

  for (const DialogControlTemplate& control : dialog.controls) {
    WindowRecord entry;
    entry.kind = RecordKind::DialogControl;
    entry.relative = handle;
    entry.controlId = control.id;
    entry.controlKind = control.kind;
    entry.text = control.text;
    const WindowHandle controlHandle = AddRecord(std::move(entry));
    QWidget* built = BuildControl(controlHandle, control, PixelRect(control, base), widget);
    built->setEnabled((control.style & WS_DISABLED) == 0);
    FindRecord(controlHandle)->widget = built;
  }

  const QSize size(HorizontalDialogUnitsToPixels(dialog.width, base),
                   VerticalDialogUnitsToPixels(dialog.height, base));
  // Only a dialog with a sizing frame can be resized by the user; for the others the template's
  // size is fixed.
  if (dialog.style & WS_THICKFRAME) {
    widget->resize(size);
  } else {
    widget->setFixedSize(size);
  }
  // The position counts from the owner's client area.
  QPoint origin;
  if (ownerRecord != nullptr && ownerRecord->client != nullptr) {
    origin = ownerRecord->client->mapToGlobal(QPoint(0, 0));
  }
  widget->move(origin + QPoint(HorizontalDialogUnitsToPixels(dialog.x, base),
                               VerticalDialogUnitsToPixels(dialog.y, base)));
  // The procedure may call EndDialog in here, before the dialog was ever shown; both callers check
  // the ended flag for that reason.
  SendMessage(handle, WM_INITDIALOG, 0, 0);
  return handle;
}

// The picture at the largest whole scale that fits the label, or shrunk to
// fit when even one pixel per pixel does not.
void ShowPicture(QLabel& label, const PixelPicture& picture) {
  // RGB16 has two bytes per pixel, the same as the source, so rows can be copied without
  // conversion.
  QImage image(picture.width, picture.height, QImage::Format_RGB16);
  const auto* rows = reinterpret_cast<const uint8_t*>(picture.pixels);
  for (int32_t y = 0; y < picture.height; ++y) {
    // Copied row by row because the two pitches can differ: QImage pads its lines to four bytes,
    // so a picture 3 pixels wide has 6 bytes of pixels in an 8-byte line.
    std::memcpy(image.scanLine(y), rows + static_cast<ptrdiff_t>(y) * picture.pitchBytes,
                sizeof(uint16_t) * static_cast<size_t>(picture.width));
  }
  const QSize room = label.contentsRect().size();
  // Integer division gives the whole scale. A 30x30 picture in a room of 100x80 gets min(3, 2) = 2
  // and is shown at 60x60; one of 200x50 gets min(0, 1) = 0 and is shrunk to 100x25. An empty
  // picture takes scale 1, which avoids dividing by zero.
  const int scale = picture.width <= 0 || picture.height <= 0
                        ? 1
                        : std::min(room.width() / picture.width, room.height() / picture.height);
  const QImage shown =
      scale >= 1 ? image.scaled(image.size() * scale) : image.scaled(room, Qt::KeepAspectRatio);
  label.setPixmap(QPixmap::fromImage(shown));
}

// Searches the records related to the dialog and returns the first control with this identifier,
// or 0 if there is none. The kind is checked because a dialog owned by this one also names it as
// its relative.
WindowHandle ControlOf(WindowHandle dialog, uint32_t controlId) {
  for (WindowHandle related : RecordsRelatedTo(dialog)) {
    const WindowRecord* record = FindRecord(related);
    if (record != nullptr && record->kind == RecordKind::DialogControl &&
        record->controlId == controlId) {
      return related;
    }
  }
  return 0;
}

}  // namespace

DialogWidget::DialogWidget(WindowHandle handle, QWidget* owner, Qt::WindowFlags flags)
    : QDialog(owner, flags), handle_(handle) {}

// Qt calls this for Escape. The base class is deliberately not called, so the dialog stays open
// until the procedure answers IDCANCEL with EndDialog.
void DialogWidget::reject() {
  SendMessage(handle_, WM_COMMAND, MakeParam(IDCANCEL, BN_CLICKED),
              static_cast<intptr_t>(ControlOf(handle_, IDCANCEL)));
}

// Ignoring the event keeps Qt from closing the window by itself. The procedure decides on
// WM_CLOSE, and SendDialogMessage turns an unhandled one into IDCANCEL.
void DialogWidget::closeEvent(QCloseEvent* event) {
  event->ignore();
  SendMessage(handle_, WM_CLOSE, 0, 0);
}

UpDownWidget::UpDownWidget(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  upArrow = new QToolButton(this);
  downArrow = new QToolButton(this);
  upArrow->setArrowType(Qt::UpArrow);
  downArrow->setArrowType(Qt::DownArrow);
  for (QToolButton* arrow : {upArrow, downArrow}) {
    // While an arrow is held down, clicked is emitted repeatedly, and each emission counts one
    // step.
    arrow->setAutoRepeat(true);
    // Keeps the keyboard focus where it was, for instance in the buddy edit, when an arrow is
    // clicked.
    arrow->setFocusPolicy(Qt::NoFocus);
    arrow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(arrow);
  }
  connect(upArrow, &QToolButton::clicked, this, [this] { Step(+1); });
  connect(downArrow, &QToolButton::clicked, this, [this] { Step(-1); });
}

// Starts from the number in the buddy, so a value typed by the user is counted on; if the text is
// no number, the last position is used.
void UpDownWidget::Step(int32_t direction) {
  if (const WindowRecord* buddy = FindRecord(buddy_)) {
    uint32_t shown = 0;
    if (ParseUnsignedDecimal(ControlText(*buddy).toStdString(), shown)) {
      position_ = static_cast<int32_t>(std::min<uint32_t>(shown, 0x7FFFFFFF));
    }
  }
  // Up counts towards the highest end of the range, however it is ordered.
  const int32_t step = highest_ >= lowest_ ? direction : -direction;
  // The bounds are sorted first because std::clamp needs the lower one first. With a range of 0 to
  // 100 and 250 in the buddy, one step up gives 251, which is clamped to 100.
  position_ =
      std::clamp(position_ + step, std::min(lowest_, highest_), std::max(lowest_, highest_));
  const std::string text = std::to_string(position_);
  // When the buddy is an edit and its text changes, this raises EN_CHANGE just as typing would, so
  // the procedure needs no separate notification from the arrows.
  SendMessage(buddy_, WM_SETTEXT, 0, TextParam(text.c_str()));
}

intptr_t UpDownWidget::HandleMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  switch (message) {
    case UDM_SETBUDDY: {
      const WindowHandle previous = buddy_;
      buddy_ = static_cast<WindowHandle>(wParam);
      return static_cast<intptr_t>(previous);
    }
    // The low word holds the highest end and the high word the lowest, each read as a signed
    // 16-bit number: a low word of 50 and a high word of 0xFFFF give -1 to 50. The current
    // position is left alone until the next step clamps it.
    case UDM_SETRANGE:
      highest_ = static_cast<int16_t>(LowWord(static_cast<uintptr_t>(lParam)));
      lowest_ = static_cast<int16_t>(HighWord(static_cast<uintptr_t>(lParam)));
      return 0;
    default:
      return 0;
  }
}

intptr_t SendDialogMessage(WindowHandle dialog, uint32_t message, uintptr_t wParam,
                           intptr_t lParam) {
  const WindowRecord* record = FindRecord(dialog);
  if (record == nullptr || record->procedure == nullptr) return 0;
  // Copied out so that the record is not needed again once the procedure runs, which may itself
  // change the records.
  const DialogProc procedure = record->procedure;
  const intptr_t handled = procedure(dialog, message, wParam, lParam);
  // Unhandled, closing a dialog is the cancel command.
  if (!handled && message == WM_CLOSE) {
    SendMessage(dialog, WM_COMMAND, MakeParam(IDCANCEL, BN_CLICKED),
                static_cast<intptr_t>(ControlOf(dialog, IDCANCEL)));
  }
  return handled;
}

// Chooses the meaning of a message by the widget's actual type, and returns 0 for a control
// without record or widget. lParam is viewed as text up front but read as such only by the
// messages that carry text; for others it may be a plain number.
intptr_t SendControlMessage(WindowHandle control, uint32_t message, uintptr_t wParam,
                            intptr_t lParam) {
  WindowRecord* record = FindRecord(control);
  if (record == nullptr || record->widget == nullptr) return 0;
  QWidget* widget = record->widget.data();
  const auto* text = reinterpret_cast<const char*>(lParam);
  // A dynamic_cast, because UpDownWidget does not declare Q_OBJECT, which qobject_cast requires.
  if (auto* upDown = dynamic_cast<UpDownWidget*>(widget)) {
    return upDown->HandleMessage(message, wParam, lParam);
  }
  if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    switch (message) {
      case CB_ADDSTRING:
        combo->addItem(QString::fromUtf8(text));
        return combo->count() - 1;
      case CB_RESETCONTENT:
        combo->clear();
        return 0;
      case CB_SETCURSEL: {
        // The index travels as an unsigned value; the signed cast turns an all-ones wParam back
        // into -1, which clears the selection. With three entries, an index of 3 also clears it
        // and returns -1.
        const auto index = static_cast<int>(static_cast<intptr_t>(wParam));
        if (index < -1 || index >= combo->count()) {
          combo->setCurrentIndex(-1);
          return -1;
        }
        combo->setCurrentIndex(index);
        return index;
      }
      case CB_GETCURSEL:
        return combo->currentIndex();
      case CB_ENABLEITEM: {
        // A grey entry cannot be chosen, from the list or with the keys.
        auto* items = qobject_cast<QStandardItemModel*>(combo->model());
        // A row outside the list gives a null item, and the message then returns 0 without effect.
        QStandardItem* item = items == nullptr ? nullptr : items->item(static_cast<int>(wParam));
        if (item == nullptr) return 0;
        item->setEnabled(lParam != 0);
        return 1;
      }
      case WM_SETTEXT:
        if (combo->isEditable()) combo->setEditText(QString::fromUtf8(text));
        return 1;
      default:
        return 0;
    }
  }
  if (auto* list = qobject_cast<QListWidget*>(widget)) {
    switch (message) {
      case LB_ADDSTRING:
        list->addItem(QString::fromUtf8(text));
        return list->count() - 1;
      case LB_RESETCONTENT:
        list->clear();
        return 0;
      case LB_GETCURSEL:
        return list->currentItem() == nullptr ? -1 : list->currentRow();
      default:
        return 0;
    }
  }
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    if (message == WM_SETTEXT) edit->setText(QString::fromUtf8(text));
    if (message == EM_SETREADONLY) edit->setReadOnly(wParam != 0);
    return 1;
  }
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    // setChecked does not emit clicked, so marking a box from the program sends no BN_CLICKED.
    if (message == BM_SETCHECK) button->setChecked(wParam != 0);
    if (message == WM_SETTEXT) button->setText(QString::fromUtf8(text));
    return 1;
  }
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    // An empty text also takes away a picture.
    if (message == WM_SETTEXT && *text == '\0') label->clear();
    if (message == WM_SETTEXT) label->setText(QString::fromUtf8(text));
    // ShowPicture copies the pixels during the call, so the label keeps no pointer into the
    // caller's buffer.
    if (message == STM_SETPIXELS)
      ShowPicture(*label, *reinterpret_cast<const PixelPicture*>(lParam));
    return 1;
  }
  return 0;
}

}  // namespace tesk::qtbackend

namespace tesk {
using namespace qtbackend;

// Returns the value given to EndDialog, and removes the dialog before returning, so its handle is
// of no use to the caller afterwards.
intptr_t DialogBoxParam(const DialogTemplate& dialog, WindowHandle owner, DialogProc procedure) {
  const WindowHandle handle = BuildDialog(dialog, owner, procedure, true);
  WindowRecord* record = FindRecord(handle);
  if (record == nullptr) return 0;
  auto* widget = static_cast<DialogWidget*>(record->widget.data());
  // Window modality blocks the owner and the windows above it, not every window of the
  // application.
  widget->setWindowModality(Qt::WindowModal);
  // The dialog runs its own loop until EndDialog; the editor's loop, and so
  // every frame, waits meanwhile.
  if (!record->ended) widget->exec();
  // Looked up again because the procedure ran meanwhile and may have removed the record. The
  // result has to be read before DestroyWindow.
  record = FindRecord(handle);
  const intptr_t result = record == nullptr ? 0 : record->dialogResult;
  DestroyWindow(handle);
  return result;
}

// Returns without waiting for the user. The dialog becomes visible here only if its style asks for
// it and the procedure has not already ended it during WM_INITDIALOG.
WindowHandle CreateDialogParam(const DialogTemplate& dialog, WindowHandle owner,
                               DialogProc procedure) {
  const WindowHandle handle = BuildDialog(dialog, owner, procedure, false);
  WindowRecord* record = FindRecord(handle);
  if (record != nullptr && (dialog.style & kDialogVisible) && !record->ended) {
    record->widget->show();
  }
  return handle;
}

// Flag and result are stored before done, which hides the dialog and lets a running exec return.
// The 0 passed to Qt is not the answer: DialogBoxParam reads dialogResult, which keeps the full
// width of intptr_t. The record itself remains.
void EndDialog(WindowHandle dialog, intptr_t result) {
  WindowRecord* record = FindRecord(dialog);
  if (record == nullptr || record->kind != RecordKind::Dialog) return;
  record->ended = true;
  record->dialogResult = result;
  static_cast<QDialog*>(record->widget.data())->done(0);
}

WindowHandle GetDlgItem(WindowHandle dialog, uint32_t controlId) {
  return ControlOf(dialog, controlId);
}

intptr_t SendDlgItemMessage(WindowHandle dialog, uint32_t controlId, uint32_t message,
                            uintptr_t wParam, intptr_t lParam) {
  return SendMessage(ControlOf(dialog, controlId), message, wParam, lParam);
}

// Returns 0 both for a real zero and on failure, when the control is absent or its text does not
// parse; translated, which may be null, tells the two apart.
uint32_t GetDlgItemInt(WindowHandle dialog, uint32_t controlId, bool* translated) {
  uint32_t value = 0;
  const WindowRecord* record = FindRecord(ControlOf(dialog, controlId));
  const bool ok =
      record != nullptr && ParseUnsignedDecimal(ControlText(*record).toStdString(), value);
  if (translated != nullptr) *translated = ok;
  return ok ? value : 0;
}

void SetDlgItemInt(WindowHandle dialog, uint32_t controlId, uint32_t value) {
  const std::string text = std::to_string(value);
  SendDlgItemMessage(dialog, controlId, WM_SETTEXT, 0, TextParam(text.c_str()));
}

void SetDlgItemText(WindowHandle dialog, uint32_t controlId, const char* text) {
  SendDlgItemMessage(dialog, controlId, WM_SETTEXT, 0, TextParam(text));
}

// An unknown control and one with no text both give an empty string.
std::string GetDlgItemText(WindowHandle dialog, uint32_t controlId) {
  const WindowRecord* record = FindRecord(ControlOf(dialog, controlId));
  return record == nullptr ? std::string() : ControlText(*record).toStdString();
}

}  // namespace tesk
