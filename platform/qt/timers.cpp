// Window timers as QTimer objects owned by the window's widget, so that a
// timer ends with its window.
#include <QPointer>
#include <QTimer>
#include <map>
#include <utility>

#include "platform/qt/window_records.h"
#include "platform/window.h"

namespace tesk {
namespace {

using TimerKey = std::pair<WindowHandle, uint32_t>;

std::map<TimerKey, QPointer<QTimer>>& Timers() {
  static std::map<TimerKey, QPointer<QTimer>> timers;
  return timers;
}

}  // namespace

void SetTimer(WindowHandle window, uint32_t id, uint32_t milliseconds) {
  qtbackend::WindowRecord* record = qtbackend::FindRecord(window);
  if (record == nullptr || record->widget == nullptr) return;
  // A known id keeps its QTimer and is restarted with the new interval, so no second connection is
  // made. When the widget has deleted the timer, the QPointer reads null and a new one is created.
  QPointer<QTimer>& timer = Timers()[{window, id}];
  if (timer == nullptr) {
    timer = new QTimer(record->widget.data());
    // The lambda keeps the handle rather than the record, so SendMessage looks the window up again
    // at each timeout.
    QObject::connect(timer, &QTimer::timeout, timer,
                     [window, id] { SendMessage(window, WM_TIMER, id, 0); });
  }
  timer->start(static_cast<int>(milliseconds));
}

void KillTimer(WindowHandle window, uint32_t id) {
  const auto found = Timers().find({window, id});
  if (found == Timers().end()) return;
  // The pointer is null when the timer already went with its widget; deleting null does nothing.
  delete found->second.data();
  Timers().erase(found);
}

}  // namespace tesk
