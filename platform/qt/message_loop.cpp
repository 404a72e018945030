// The editor's loop turns by itself: each pass takes every pending event
// and returns, so that the caller can run a frame when the queue is empty.
#include <QApplication>

#include "platform/qt/window_records.h"
#include "platform/window.h"

namespace tesk {
namespace {

struct QuitState {
  bool posted = false;
  int32_t exitCode = 0;
};

QuitState& Quit() {
  static QuitState state;
  return state;
}

}  // namespace

void PostQuitMessage(int32_t exitCode) {
  Quit().posted = true;
  Quit().exitCode = exitCode;
}

bool DispatchPendingMessages() {
  qtbackend::DeleteDestroyedWidgets();
  QApplication::processEvents(QEventLoop::AllEvents);
  qtbackend::DeleteDestroyedWidgets();
  if (!Quit().posted) return false;
  Quit() = QuitState{};
  return true;
}

}  // namespace tesk
