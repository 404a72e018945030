#pragma once
// The main window: its procedure and its three child controls (a status bar
// along the bottom, a vertical scroll bar at the right, a horizontal one
// above the status bar; the bars' work is app/scroll_bars.h, the cursor's
// status texts app/cursor_info.h).
// The procedure never edits the map: mouse buttons and keys go into the
// InputLatch for the next frame.

#include <cstdint>

#include "platform/window.h"

namespace tesk {

inline constexpr const char* kMainWindowClassName = "Tesk_MapEdit_Class";
// The main window's outer size at start-up.
inline constexpr int32_t kMainWindowWidth = 828;
inline constexpr int32_t kMainWindowHeight = 688;

intptr_t MainWindowProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam);

void CreateChildControls(WindowHandle window);
// Places the controls for a client area of width x height (signed: the
// values are passed on as they come out, also negative). Wider than at
// start-up, the status bar's message part takes the extra width.
void LayoutChildControls(int32_t width, int32_t height);

}  // namespace tesk
