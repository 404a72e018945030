// The held-key table fed from every key and mouse event of the application,
// whatever window has the focus: a press holds the key or button, a release
// (not one of the window system's auto-repeat releases) lets it go. When the
// application loses the keyboard no release will come, so nothing counts as
// held.
//
// A key counts once it is pressed after the program's first window is shown:
// a key that was down before (the window system repeats it into the new
// window, or names it as a modifier of other keys) does nothing, neither as
// a key nor as a shortcut, until it is released and pressed again. So an
// editor started while Ctrl and Q are held does not quit.
#include "platform/qt/held_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <array>
#include <utility>

#include "platform/key_state.h"
#include "platform/qt/key_codes.h"

namespace tesk::qtbackend {
namespace {

void Hold(const QKeyEvent& event, bool held) {
  const uint32_t key = VirtualKeyOf(event);
  if (key != 0) SetKeyHeld(key, held);
}

// Whether the press comes from a key pressed since the first window showed:
// not a repeat of a key the table does not hold, and with no modifier whose
// key the table does not hold.
bool PressedSinceShown(const QKeyEvent& event) {
  const uint32_t key = VirtualKeyOf(event);
  if (event.isAutoRepeat() && key != 0 && !IsKeyHeld(key)) return false;
  static constexpr std::array<std::pair<Qt::KeyboardModifier, uint32_t>, 3> kModifiers = {
      {{Qt::ShiftModifier, vk::kShift},
       {Qt::ControlModifier, vk::kControl},
       {Qt::AltModifier, kKeyMenu}}};
  for (const auto& [modifier, modifierKey] : kModifiers) {
    if (event.modifiers().testFlag(modifier) && key != modifierKey && !IsKeyHeld(modifierKey)) {
      return false;
    }
  }
  return true;
}

// Every mouse event tells which buttons are down after it, so a release
// that went to no window is made good by the next move.
void HoldButtons(const QMouseEvent& event) {
  SetKeyHeld(vk::kLeftButton, event.buttons().testFlag(Qt::LeftButton));
  SetKeyHeld(vk::kRightButton, event.buttons().testFlag(Qt::RightButton));
  SetKeyHeld(vk::kMiddleButton, event.buttons().testFlag(Qt::MiddleButton));
}

class HeldKeyFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Show:
        if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) shown_ = true;
        break;
      case QEvent::ShortcutOverride:
        // Taken here, it is no shortcut; the key press that follows is
        // dropped below.
        if (!shown_ || !PressedSinceShown(*static_cast<QKeyEvent*>(event))) {
          event->accept();
          return true;
        }
        break;
      case QEvent::KeyPress:
        if (!shown_ || !PressedSinceShown(*static_cast<QKeyEvent*>(event))) return true;
        Hold(*static_cast<QKeyEvent*>(event), true);
        break;
      case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat()) Hold(*key, false);
        break;
      }
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseMove:
        HoldButtons(*static_cast<QMouseEvent*>(event));
        break;
      case QEvent::ApplicationDeactivate:
        ResetHeldKeys();
        break;
      default:
        break;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool shown_ = false;  // a window of the program has been shown
};

}  // namespace

void WatchHeldKeys() {
  static HeldKeyFilter* filter = nullptr;
  if (filter != nullptr) return;
  filter = new HeldKeyFilter(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(filter);
}

}  // namespace tesk::qtbackend
