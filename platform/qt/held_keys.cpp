// The held-key table fed from every key event of the application, whatever
// window has the focus: a press holds the key, a release (not one of the
// window system's auto-repeat releases) lets it go. When the application
// loses the keyboard no release will come, so nothing counts as held.
#include "platform/qt/held_keys.h"

#include <QApplication>
#include <QKeyEvent>

#include "platform/key_state.h"
#include "platform/qt/key_codes.h"

namespace tesk::qtbackend {
namespace {

void Hold(const QKeyEvent& event, bool held) {
  const uint32_t key = VirtualKeyOf(event);
  if (key != 0) SetKeyHeld(key, held);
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
