// The editor's loop: each pass takes every pending event and returns, so
// that the caller can run a frame when the queue is empty; or it sleeps until
// an event comes. The window table notes every message a procedure handles.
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

bool& MessagesHandled() {
  static bool handled = false;
  return handled;
}

}  // namespace

namespace qtbackend {

void NoteHandledMessage(uint32_t message) {
  if (message != WM_PAINT) MessagesHandled() = true;
}

}  // namespace qtbackend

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

void WaitForMessages() {
  qtbackend::DeleteDestroyedWidgets();
  QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  qtbackend::DeleteDestroyedWidgets();
}

bool TakeHandledMessages() {
  const bool handled = MessagesHandled();
  MessagesHandled() = false;
  return handled;
}

}  // namespace tesk
