#pragma once
// Behind the window interface, for tests: the backend's widget and client
// area of a window handle, and whether the handle still names a window.

#include <QWidget>

#include "platform/qt/client_area.h"
#include "platform/qt/window_records.h"
#include "platform/window.h"

namespace tesk {

inline QWidget* Widget(WindowHandle window) {
  qtbackend::WindowRecord* record = qtbackend::FindRecord(window);
  return record == nullptr ? nullptr : record->widget.data();
}

inline qtbackend::ClientArea* Client(WindowHandle window) {
  qtbackend::WindowRecord* record = qtbackend::FindRecord(window);
  return record == nullptr ? nullptr : record->client.data();
}

// False once the window has been destroyed: handles are never reused.
inline bool WindowExists(WindowHandle window) {
  return qtbackend::FindRecord(window) != nullptr;
}

}  // namespace tesk
