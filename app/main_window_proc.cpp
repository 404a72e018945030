/*
 * Receives the main window's messages and either acts at once or leaves the input for later.
 * Painting, scrolling, zooming, sizing and menu commands are carried out directly, while button
 * presses and keys are stored in InputLatch with a pending mark, which for keys HandleKeyDown and
 * HandleKeyUp clear. Mouse positions are latched in full-size view pixels, so their readers need
 * not know the zoom. WM_CREATE makes the child controls whose handles in Shell the later layout
 * depends on.
 */
#include "app/main_window_proc.h"

#include <algorithm>
#include <iterator>

#include "app/autosave.h"
#include "app/cursor_info.h"
#include "app/document_map.h"
#include "app/frame_pace.h"
#include "app/map_problems.h"
#include "app/menu_commands.h"
#include "app/mini_map.h"
#include "app/mode_status.h"
#include "app/object_selection.h"
#include "app/pointer_trail.h"
#include "app/recent_maps.h"
#include "app/recovery.h"
#include "app/region_editing.h"
#include "app/scroll_bars.h"
#include "app/shell_state.h"
#include "app/unsaved_question.h"
#include "app/view_navigation.h"
#include "app/view_presentation.h"
#include "app/view_scrolling.h"
#include "app/view_size.h"
#include "app/view_zoom.h"
#include "core/editor_state.h"
#include "core/grids.h"
#include "render/surface_set.h"

namespace tesk {
namespace {

inline constexpr int32_t kMinimumTrackSize = 350;
inline constexpr int32_t kScrollBarWidth = 16;
// Five parts for the cursor, the sixth for the map's problems (map_problems.h),
// the last for the edit mode and its item (mode_status.h), to the bar's end.
inline constexpr int32_t kStatusPartCount = 7;
inline constexpr int32_t kStatusPartEdges[kStatusPartCount] = {128, 256, 384, 512, 640, 700, -1};
// The width from which growth is measured: at exactly this client width the status parts keep the
// edges listed above.
inline constexpr int32_t kStartupClientWidth = kMainWindowWidth - kFrameAllowanceWidth;

// The parts at start-up, the message part (the sixth) widened by what the
// client area has grown by since, so a refusal's whole reason shows.
void ShowStatusParts(int32_t clientWidth) {
  int32_t edges[kStatusPartCount];
  std::copy(std::begin(kStatusPartEdges), std::end(kStatusPartEdges), edges);
  // A client area 200 pixels wider than at start-up moves this edge from 700 to 900. The last part
  // then begins 200 pixels further right and keeps its width. A narrower client area counts as no
  // growth, so the edges never move left of the start-up ones.
  edges[kProblemsStatusPart] += std::max(clientWidth - kStartupClientWidth, 0);
  SendMessage(Shell.StatusBar, SB_SETPARTS, kStatusPartCount, reinterpret_cast<intptr_t>(edges));
}

// A mouse message's position in the view's full-size pixels: the window's
// pixel times the view's scale.
uint32_t ViewPixelX(intptr_t lParam) {
  // At a scale of 4, window pixel 100 is view pixel 400.
  return LowWord(static_cast<uintptr_t>(lParam)) * View.ViewScale;
}
uint32_t ViewPixelY(intptr_t lParam) {
  return HighWord(static_cast<uintptr_t>(lParam)) * View.ViewScale;
}

// A mouse message's position for the next frame, so that picking, the
// cursor, the previews and the status bar read it at every scale.
void LatchMousePosition(intptr_t lParam) {
  const uint32_t x = ViewPixelX(lParam);
  const uint32_t y = ViewPixelY(lParam);
  // Must come before the two stores below: during this call InputLatch still holds the previous
  // position.
  ShowHeldPositionBefore(x, y);
  InputLatch.MouseX = x;
  InputLatch.MouseY = y;
  NoteLatchedPosition();
}

}  // namespace

intptr_t MainWindowProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  switch (message) {
    case WM_CREATE:
      CreateChildControls(window);
      return 0;
    case WM_CLOSE:
      // The close box and Exit: unsaved changes are settled first.
      if (!SettleUnsavedChanges(MapDrop::kExit)) return 0;
      // The default handling of WM_CLOSE destroys the window, which brings WM_DESTROY. Returning 0
      // above instead keeps the editor open.
      return DefWindowProc(window, message, wParam, lParam);
    case WM_DESTROY:
      EndRecoverySession();
      ReleaseDisplay();
      PostQuitMessage(0);
      return 0;
    case WM_TIMER:
      if (wParam == kAutosaveTimer) RunAutosave();
      return 0;
    case WM_GETMINMAXINFO:
      // lParam points to the sender's structure, so the limit is written in place. It applies to
      // the whole window, frame included.
      reinterpret_cast<MinMaxInfo*>(lParam)->minTrackSize = {kMinimumTrackSize, kMinimumTrackSize};
      return 0;
    case WM_SIZE:
      LayoutChildControls(static_cast<int32_t>(LowWord(static_cast<uintptr_t>(lParam))),
                          static_cast<int32_t>(HighWord(static_cast<uintptr_t>(lParam))));
      return 0;
    case WM_PAINT:
      PresentFrameToWindow();
      return 0;
    case WM_HSCROLL:
      ScrollHorizontally(LowWord(wParam), HighWord(wParam));
      return 0;
    case WM_VSCROLL:
      ScrollVertically(LowWord(wParam), HighWord(wParam));
      return 0;
    case WM_MOUSEMOVE:
      LatchMousePosition(lParam);
      NoteMousePosition(InputLatch.MouseX, InputLatch.MouseY);
      DragView(InputLatch.MouseX, InputLatch.MouseY, LowWord(wParam));
      ShowCursorInfo(InputLatch.MouseX, InputLatch.MouseY);
      return 0;
    case WM_MBUTTONDOWN:
      StartViewDrag(ViewPixelX(lParam), ViewPixelY(lParam));
      return 0;
    case WM_MBUTTONUP:
      EndViewDrag();
      return 0;
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
      // Only the vertical wheel zooms with Ctrl; a sideways wheel scrolls even then. The zoom gets
      // the position as the message carries it, not multiplied by the view's scale as for clicks.
      if (message == WM_MOUSEWHEEL && (LowWord(wParam) & MK_CONTROL) != 0) {
        ZoomViewByWheel(WheelTurn(wParam), LowWord(static_cast<uintptr_t>(lParam)),
                        HighWord(static_cast<uintptr_t>(lParam)));
        return 0;
      }
      ScrollViewByWheel(WheelTurn(wParam), message == WM_MOUSEHWHEEL, LowWord(wParam));
      return 0;
    case WM_LBUTTONDOWN:
      // Latching comes first because the calls below read the converted position back from
      // InputLatch.
      LatchMousePosition(lParam);
      NoteLeftPress(InputLatch.MouseX, InputLatch.MouseY);
      InputLatch.LeftDownPending = 1;
      NoteLeftButton(true);
      NoteObjectButton(true);
      return 0;
    case WM_LBUTTONUP:
      LatchMousePosition(lParam);
      NoteLeftRelease(InputLatch.MouseX, InputLatch.MouseY);
      NoteLeftButton(false);
      NoteObjectButton(false);
      return 0;
    case WM_RBUTTONDOWN:
      LatchMousePosition(lParam);
      NoteMousePosition(InputLatch.MouseX, InputLatch.MouseY);
      InputLatch.RightDownPending = 1;
      return 0;
    case WM_KEYDOWN:
      // The arrow keys scroll at once, as the scroll bars do.
      if (ScrollViewByKey(static_cast<uint32_t>(wParam))) return 0;
      // There is one slot for key presses, so a second press before HandleKeyDown has taken the
      // first replaces it. Scrolling keys have already returned and never reach the latch.
      InputLatch.KeyDownCode = static_cast<uint32_t>(wParam);
      InputLatch.KeyDownPending = 1;
      NoteKeyDown();
      return 0;
    case WM_KEYUP:
      InputLatch.KeyUpCode = static_cast<uint32_t>(wParam);
      InputLatch.KeyUpPending = 1;
      NoteKeyUp();
      return 0;
    case WM_COMMAND:
      // Menu commands only: they come without a control.
      if (lParam == 0) OnMenuCommand(LowWord(wParam));
      return 0;
    default:
      return DefWindowProc(window, message, wParam, lParam);
  }
}

// The scroll bars' positions and sizes here are provisional, since LayoutChildControls moves them
// at each WM_SIZE. The status bar's handle must be stored before ShowStatusParts, which sends its
// message to that handle.
void CreateChildControls(WindowHandle window) {
  Shell.StatusBar = CreateWindowEx(0, kStatusBarClass, "Tesk status", WS_CHILD | WS_VISIBLE, 0, 600,
                                   500, 42, window);
  ShowStatusParts(kStartupClientWidth);
  Shell.VerticalScrollBar =
      CreateWindowEx(0, kScrollBarClass, "tesk_scrollbar",
                     WS_CHILD | WS_VISIBLE | SBS_VERT | SBS_RIGHTALIGN, 0, 0, 800, 600, window);
  Shell.HorizontalScrollBar =
      CreateWindowEx(0, kScrollBarClass, "tesk_scrollbar",
                     WS_CHILD | WS_VISIBLE | SBS_HORZ | SBS_BOTTOMALIGN, 0, 0, 800, 600, window);
  RegisterMiniMapClass();
  ShowModeStatus();
  ShowRecentMaps(window);
}

void LayoutChildControls(int32_t width, int32_t height) {
  // Both bars end 22 pixels above the bottom edge, and 38 is that gap plus the bar's own 16. At a
  // height of 600 the vertical bar is 578 tall and the horizontal one covers 562 to 578. The
  // horizontal bar stops 16 pixels short of the right edge, so the two do not overlap.
  MoveWindow(Shell.VerticalScrollBar, width - kScrollBarWidth, 0, kScrollBarWidth, height - 22,
             true);
  MoveWindow(Shell.HorizontalScrollBar, 0, height - 38, width - kScrollBarWidth, kScrollBarWidth,
             true);
  UpdateScrollBars();
  FitViewToWindow(width, height);
  ShowStatusParts(width);
  // The status bar is not moved like the scroll bars: a standard status bar places itself along
  // the bottom of its parent when it receives WM_SIZE.
  SendMessage(Shell.StatusBar, WM_SIZE, 0,
              static_cast<intptr_t>(
                  MakeParam(static_cast<uint32_t>(width), static_cast<uint32_t>(height))));
}

}  // namespace tesk
