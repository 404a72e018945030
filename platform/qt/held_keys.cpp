// The held-key table fed from every key and mouse event of the application,
// whatever window has the focus: a press holds the key or button, a release
// (not one of the window system's auto-repeat releases) lets it go. When the
// application loses the keyboard no release will come, so nothing counts as
// held.
#include "platform/qt/held_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/key_state.h"
#include "platform/qt/key_codes.h"

namespace tesk::qtbackend {
namespace {

void Hold(const QKeyEvent& event, bool held) {
  const uint32_t key = VirtualKeyOf(event);
  if (key != 0) SetKeyHeld(key, held);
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
      case QEvent::KeyPress:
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
};

}  // namespace

void WatchHeldKeys() {
  static HeldKeyFilter* filter = nullptr;
  if (filter != nullptr) return;
  filter = new HeldKeyFilter(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(filter);
}

}  // namespace tesk::qtbackend
