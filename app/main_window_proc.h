#pragma once
// The main window: its procedure, its three child controls (a status bar
// along the bottom, a vertical scroll bar at the right, a horizontal one
// above the status bar), the scrolling of the view and the status texts.
// The procedure never edits the map: mouse buttons and keys go into the
// InputLatch for the next frame.

#include <cstdint>

#include "platform/window.h"

namespace tesk {

inline constexpr const char* kMainWindowClassName = "Tesk_MapEdit_Class";

intptr_t MainWindowProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam);

void CreateChildControls(WindowHandle window);
// Places the controls for a client area of width x height (signed: the
// values are passed on as they come out, also negative).
void LayoutChildControls(int32_t width, int32_t height);
// Range (0 to the map size), page and position of both bars.
void UpdateScrollBars();
// The scroll-bar notifications: code and thumb position.
void ScrollHorizontally(uint32_t code, uint32_t position);
void ScrollVertically(uint32_t code, uint32_t position);
// The mouse moved to view pixel (x, y): the latch's position and the five
// status texts.
void ShowCursorInfo(uint32_t x, uint32_t y);

}  // namespace tesk
