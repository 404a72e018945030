#pragma once
// The backend's table of windows: every handle the editor holds names one
// record here, which points at the Qt widget behind it. Handles are never
// reused, so a handle kept after its window is gone finds nothing.

#include <QPointer>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/window.h"

namespace tesk::qtbackend {

class ClientArea;

enum class RecordKind { ClassWindow, StatusBar, ScrollBar, Dialog, DialogControl };

struct RegisteredClass {
  std::string name;
  WindowClass settings;
};

struct WindowRecord {
  WindowHandle handle = 0;
  RecordKind kind = RecordKind::ClassWindow;
  WindowProc procedure = nullptr;  // class windows and dialogs
  const RegisteredClass* windowClass = nullptr;
  WindowHandle relative = 0;          // owner, parent, or the dialog of a control
  QPointer<QWidget> widget;           // the top-level frame, or the control itself
  QPointer<ClientArea> client;        // class windows: their client area
  uint32_t controlId = kNoControlId;  // dialog controls
  ControlKind controlKind = ControlKind::StaticText;
  std::string text;           // the window text
  bool modal = false;         // dialogs run by DialogBoxParam
  bool ended = false;         // EndDialog was called
  intptr_t dialogResult = 0;  // its result
  bool destroying = false;    // DestroyWindow is under way
};

const RegisteredClass* FindClass(const char* name);
bool AddClass(const WindowClass& settings);

WindowHandle AddRecord(WindowRecord record);
WindowRecord* FindRecord(WindowHandle handle);
// Every record whose relative is handle (owned windows, children, controls).
std::vector<WindowHandle> RecordsRelatedTo(WindowHandle handle);
void RemoveRecord(WindowHandle handle);

// Every message a window or dialog procedure has handled passes here, for
// TakeHandledMessages; after the procedure, so that a frame the procedure
// itself runs does not take it.
void NoteHandledMessage(uint32_t message);

// Widgets of destroyed windows are hidden at once and deleted on the next
// pass of the loop, outside every event handler that may still use them.
void DeleteWidgetLater(QWidget* widget);
void DeleteDestroyedWidgets();

}  // namespace tesk::qtbackend
