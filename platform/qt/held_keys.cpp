// The held-key table fed from every key event of the application, whatever
// window has the focus: a press holds the key, a release (not one of the
// window system's auto-repeat releases) lets it go. The left and right mouse
// buttons are held the same way, wherever they are pressed and released
// (also a release outside the window that got the press). When the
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

void HoldButton(const QMouseEvent& event, bool held) {
  if (event.button() == Qt::LeftButton) SetKeyHeld(vk::kLeftButton, held);
  if (event.button() == Qt::RightButton) SetKeyHeld(vk::kRightButton, held);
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
        HoldButton(*static_cast<QMouseEvent*>(event), true);
        break;
      case QEvent::MouseButtonRelease:
        HoldButton(*static_cast<QMouseEvent*>(event), false);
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
