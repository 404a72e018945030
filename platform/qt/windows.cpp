// Windows of registered classes and the built-in child controls: creation,
// destruction, messages and the default handling, showing, painting,
// placement and texts.
#include <QApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPalette>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>

#include "platform/qt/client_area.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/editor_icon.h"
#include "platform/qt/menu_bar.h"
#include "platform/qt/scroll_bar.h"
#include "platform/qt/status_bar.h"
#include "platform/qt/window_records.h"
#include "platform/window.h"

namespace tesk {
using namespace qtbackend;

namespace {

// Class brushes hold a system colour plus one, so only COLOR_BTNSHADOW + 1 (17) picks the dark
// palette shade; any other value, 0 included, gives the ordinary window colour.
QColor BrushColour(uint32_t brush) {
  if (brush == COLOR_BTNSHADOW + 1) return QApplication::palette().color(QPalette::Dark);
  return QApplication::palette().color(QPalette::Window);
}

Qt::CursorShape QtCursor(CursorShape shape) {
  return shape == CursorShape::Cross ? Qt::CrossCursor : Qt::ArrowCursor;
}

// Gives null both for an unknown handle and for a record whose widget Qt has already deleted (the
// QPointer clears itself), so callers need one test for either.
QWidget* WidgetOf(WindowHandle handle) {
  WindowRecord* record = FindRecord(handle);
  return record == nullptr ? nullptr : record->widget.data();
}

// The record enters the table before any widget exists, because the frame, the menu bar and the
// client area are all built with its handle. Returns 0 when the procedure refuses WM_CREATE.
WindowHandle CreateClassWindow(const RegisteredClass& windowClass, const char* text, uint32_t style,
                               int32_t x, int32_t y, int32_t width, int32_t height,
                               WindowHandle owner) {
  const WindowClass& settings = windowClass.settings;
  WindowRecord record;
  record.kind = RecordKind::ClassWindow;
  record.procedure = settings.procedure;
  // Only the address is kept, so a registered class must stay where it is for as long as a window
  // uses it.
  record.windowClass = &windowClass;
  record.relative = owner;
  record.text = text == nullptr ? "" : text;
  const WindowHandle handle = AddRecord(std::move(record));

  auto* frame = new FrameWidget(handle, WidgetOf(owner));
  frame->setWindowTitle(QString::fromUtf8(text == nullptr ? "" : text));
  if (settings.icon == kEditorIconResource) frame->setWindowIcon(EditorIcon());
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  int32_t menuAllowance = 0;
  int menuHeight = 0;
  if (settings.menu != nullptr) {
    frame->menuBar = BuildMenuBar(*settings.menu, handle, frame);
    layout->setMenuBar(frame->menuBar);
    menuAllowance = kMenuAllowanceHeight;
    menuHeight = frame->menuBar->sizeHint().height();
  }
  auto* client =
      new ClientArea(handle, settings.style, BrushColour(settings.backgroundBrush), frame);
  client->setCursor(QtCursor(settings.cursor));
  layout->addWidget(client);
  // Focus given to the frame lands on the client area; SetActiveWindow relies on this when it
  // focuses the frame.
  frame->setFocusProxy(client);
  // The local record was moved from, so the widgets go into the table's own copy. This has to come
  // before the first SendMessage below, or a procedure asking for its client rectangle would get
  // an empty one.
  WindowRecord* stored = FindRecord(handle);
  stored->widget = frame;
  stored->client = client;

  // Outer sizes become client sizes with the fixed frame allowance; the menu
  // bar keeps its own height above the client area.
  const auto frameSize = [&](int32_t outerWidth, int32_t outerHeight) {
    // With a menu, outer 640 x 480 gives 630 across and 480 - 30 - 20 = 430 down for the client.
    // If the real bar is 24 high the frame becomes 454 high, and the layout leaves the client its
    // 430.
    return QSize(std::max(1, outerWidth - kFrameAllowanceWidth),
                 std::max(1, outerHeight - kFrameAllowanceHeight - menuAllowance) + menuHeight);
  };
  MinMaxInfo limits;
  // The limits start at 0, so a procedure that ignores the message sets no minimum. If it fills in
  // one direction only, the other falls to the floor of 1 pixel, plus the menu bar in height.
  SendMessage(handle, WM_GETMINMAXINFO, 0, reinterpret_cast<intptr_t>(&limits));
  if (limits.minTrackSize.x > 0 || limits.minTrackSize.y > 0) {
    frame->setMinimumSize(frameSize(limits.minTrackSize.x, limits.minTrackSize.y));
  }
  frame->resize(frameSize(width, height));
  frame->move(x, y);
  // A hidden widget is normally laid out only when shown. Doing it now gives the client area its
  // real size before WM_CREATE, whose handler may measure it.
  layout->activate();

  // A procedure that answers -1 still receives WM_DESTROY, since the half-made window goes the
  // normal way out.
  if (SendMessage(handle, WM_CREATE, 0, 0) == -1) {
    DestroyWindow(handle);
    return 0;
  }
  if (style & WS_VISIBLE) ShowWindow(handle, SW_SHOWNORMAL);
  return handle;
}

// The parent needs a client area, as class windows have; otherwise the result is 0 and no record
// is added.
WindowHandle CreateChildControl(const char* className, const char* text, uint32_t style, int32_t x,
                                int32_t y, int32_t width, int32_t height, WindowHandle parent) {
  WindowRecord* parentRecord = FindRecord(parent);
  if (parentRecord == nullptr || parentRecord->client == nullptr) return 0;
  QWidget* parentWidget = parentRecord->client.data();
  const bool statusBar = std::strcmp(className, kStatusBarClass) == 0;
  WindowRecord record;
  record.kind = statusBar ? RecordKind::StatusBar : RecordKind::ScrollBar;
  record.relative = parent;
  record.text = text == nullptr ? "" : text;
  const WindowHandle handle = AddRecord(std::move(record));
  QWidget* widget = nullptr;
  if (statusBar) {
    // Position and size are not used here: the bar fits itself along the bottom of its parent when
    // it is sent WM_SIZE.
    widget = new StatusBarWidget(text == nullptr ? "" : text, parentWidget);
  } else {
    const bool vertical = (style & SBS_VERT) != 0;
    // The align styles give the bar its standard thickness at the right or
    // bottom edge of the rectangle.
    if (vertical && (style & SBS_RIGHTALIGN)) {
      // The position must move before the width is overwritten. For x 100 and width 50 the bar
      // starts at 150 less its thickness, so its right edge stays at 150.
      x += width - kScrollBarThickness;
      width = kScrollBarThickness;
    }
    if (!vertical && (style & SBS_BOTTOMALIGN)) {
      y += height - kScrollBarThickness;
      height = kScrollBarThickness;
    }
    widget = new ScrollBarWidget(handle, parent, vertical, parentWidget);
    widget->setGeometry(x, y, std::max(0, width), std::max(0, height));
  }
  FindRecord(handle)->widget = widget;
  // Set explicitly in both directions: Qt would otherwise show the child together with a parent
  // that is shown later, even without WS_VISIBLE.
  widget->setVisible((style & WS_VISIBLE) != 0);
  return handle;
}

}  // namespace

bool RegisterClass(const WindowClass& windowClass) {
  return AddClass(windowClass);
}

// The built-in names are tested first, so they win over a registered class of the same name. The
// extended style has no effect.
WindowHandle CreateWindowEx(uint32_t, const char* className, const char* text, uint32_t style,
                            int32_t x, int32_t y, int32_t width, int32_t height,
                            WindowHandle parentOrOwner) {
  if (className == nullptr) return 0;
  if (std::strcmp(className, kStatusBarClass) == 0 ||
      std::strcmp(className, kScrollBarClass) == 0) {
    if ((style & WS_CHILD) == 0) return 0;
    return CreateChildControl(className, text, style, x, y, width, height, parentOrOwner);
  }
  const RegisteredClass* windowClass = FindClass(className);
  if (windowClass == nullptr) return 0;
  return CreateClassWindow(*windowClass, text, style, x, y, width, height, parentOrOwner);
}

// Procedures run in the middle of this and may destroy further windows, so the kind is copied
// early and records are looked up again after each round of messages.
void DestroyWindow(WindowHandle window) {
  WindowRecord* record = FindRecord(window);
  if (record == nullptr || record->destroying) return;
  // Set before any procedure runs: a nested DestroyWindow for the same handle, say from its
  // WM_DESTROY handler, then returns at once.
  record->destroying = true;
  const RecordKind kind = record->kind;
  // Owned windows go first; then this window hears of its end; its children
  // and controls end with it.
  for (WindowHandle related : RecordsRelatedTo(window)) {
    // The list is a snapshot; destroying one owned window may already have removed another that is
    // still in it.
    const WindowRecord* other = FindRecord(related);
    if (other != nullptr &&
        (other->kind == RecordKind::ClassWindow || other->kind == RecordKind::Dialog)) {
      DestroyWindow(related);
    }
  }
  if (kind == RecordKind::ClassWindow || kind == RecordKind::Dialog) {
    SendMessage(window, WM_DESTROY, 0, 0);
  }
  // Only the records are dropped. The widgets of status and scroll bars are Qt children of the
  // client area and go with the frame.
  for (WindowHandle related : RecordsRelatedTo(window)) RemoveRecord(related);
  record = FindRecord(window);
  if (record == nullptr) return;
  QWidget* widget = record->widget.data();
  // Read before RemoveRecord, after which the record must not be touched.
  const bool modalRunning = record->modal && !record->ended;
  RemoveRecord(window);
  if (modalRunning) {
    // Ends the dialog's own loop with result 0; without this, the modal call would go on waiting
    // for a window that has no record.
    if (auto* dialog = qobject_cast<QDialog*>(widget)) dialog->done(0);
  }
  DeleteWidgetLater(widget);
}

// Calls the receiver directly and returns its answer. An unknown handle gives 0, which a caller
// can't tell from a procedure that returned 0.
intptr_t SendMessage(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  WindowRecord* record = FindRecord(window);
  if (record == nullptr) return 0;
  switch (record->kind) {
    case RecordKind::ClassWindow: {
      // The record may be gone when the procedure returns, as after a WM_CLOSE that destroys the
      // window, so nothing below reads it again.
      const WindowProc procedure = record->procedure;
      if (procedure == nullptr) return DefWindowProc(window, message, wParam, lParam);
      const intptr_t result = procedure(window, message, wParam, lParam);
      NoteHandledMessage(message);
      return result;
    }
    case RecordKind::StatusBar:
      return static_cast<StatusBarWidget*>(record->widget.data())
          ->HandleMessage(message, wParam, lParam);
    case RecordKind::ScrollBar:
      // Scroll bars take no messages; SetScrollInfo drives them directly.
      return 0;
    case RecordKind::Dialog: {
      const intptr_t result = SendDialogMessage(window, message, wParam, lParam);
      NoteHandledMessage(message);
      return result;
    }
    case RecordKind::DialogControl:
      return SendControlMessage(window, message, wParam, lParam);
  }
  return 0;
}

// The close command goes back through SendMessage so that the procedure sees WM_CLOSE and can keep
// the window open by not passing it on here. The 0 for everything else also lets WM_CREATE
// succeed.
intptr_t DefWindowProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t) {
  if (message == WM_SYSCOMMAND && wParam == SC_CLOSE) return SendMessage(window, WM_CLOSE, 0, 0);
  if (message == WM_CLOSE) DestroyWindow(window);
  return 0;
}

void ShowWindow(WindowHandle window, uint32_t command) {
  QWidget* widget = WidgetOf(window);
  if (widget == nullptr || command != SW_SHOWNORMAL) return;
  widget->showNormal();
  widget->activateWindow();
}

void SetActiveWindow(WindowHandle window) {
  QWidget* widget = WidgetOf(window);
  if (widget == nullptr) return;
  widget->activateWindow();
  widget->setFocus(Qt::OtherFocusReason);
}

void UpdateWindow(WindowHandle window) {
  WindowRecord* record = FindRecord(window);
  if (record != nullptr && record->client != nullptr) record->client->PaintNowIfPending();
}

void InvalidateRect(WindowHandle window, bool erase) {
  WindowRecord* record = FindRecord(window);
  if (record != nullptr && record->client != nullptr) record->client->Invalidate(erase);
}

void MoveWindow(WindowHandle window, int32_t x, int32_t y, int32_t width, int32_t height,
                bool repaint) {
  QWidget* widget = WidgetOf(window);
  if (widget == nullptr) return;
  // A child bar is placed in client pixels of its parent. Negative sizes, as layout arithmetic may
  // give in a small window, become 0.
  widget->setGeometry(x, y, std::max(0, width), std::max(0, height));
  if (repaint) widget->update();
}

ClientRect GetClientRect(WindowHandle window) {
  WindowRecord* record = FindRecord(window);
  if (record == nullptr) return {};
  // Class windows are measured by their client area, which leaves out the menu bar; dialogs and
  // controls by their whole widget.
  const QWidget* area = record->client != nullptr ? record->client.data() : record->widget.data();
  if (area == nullptr) return {};
  return {0, 0, area->width(), area->height()};
}

void SetWindowText(WindowHandle window, const char* text) {
  WindowRecord* record = FindRecord(window);
  if (record == nullptr) return;
  if (record->kind == RecordKind::DialogControl || record->kind == RecordKind::StatusBar) {
    // These widgets take their text as a message, and record->text is left as it was. For a status
    // bar the 0 names its first part.
    SendMessage(window, record->kind == RecordKind::StatusBar ? SB_SETTEXT : WM_SETTEXT, 0,
                TextParam(text));
    return;
  }
  record->text = text == nullptr ? "" : text;
  // A null text clears the title, since fromUtf8 turns it into an empty string; std::string can't
  // take null, hence the test above.
  if (record->widget != nullptr) record->widget->setWindowTitle(QString::fromUtf8(text));
}

void SetCursor(CursorShape shape) {
  // Shown until the mouse next moves over a client area, which then shows
  // its class cursor again.
  if (QGuiApplication::overrideCursor() != nullptr) {
    // Override cursors form a stack. Replacing the top one keeps repeated calls from piling up, so
    // a single restore brings the class cursor back.
    QGuiApplication::changeOverrideCursor(QCursor(QtCursor(shape)));
  } else {
    QGuiApplication::setOverrideCursor(QCursor(QtCursor(shape)));
  }
}

void SetScrollInfo(WindowHandle bar, const ScrollInfo& info, bool) {
  WindowRecord* record = FindRecord(bar);
  // The kind test is what makes the cast below valid.
  if (record == nullptr || record->kind != RecordKind::ScrollBar) return;
  static_cast<ScrollBarWidget*>(record->widget.data())->Apply(info);
}

void CopyPixelsToWindow(WindowHandle window, const uint16_t* pixels, int32_t pitchBytes,
                        int32_t width, int32_t height, int32_t x, int32_t y) {
  WindowRecord* record = FindRecord(window);
  if (record == nullptr || record->client == nullptr) return;
  record->client->CopyPixels(pixels, pitchBytes, width, height, x, y);
}

}  // namespace tesk
