#pragma once
// Windows, window classes, messages and the message loop. The editor's own
// procedures (the main window, the mini-map window and the dialogs) receive
// their messages through these services, with the parameters packed the way
// the procedures unpack them: positions and codes in low and high 16-bit
// words, control handles and record pointers in the second parameter.
// The Qt backend (platform/qt) implements them.
//
// Sizes of top-level windows are outer sizes: the backend takes a fixed
// allowance for the frame and caption off them (see kFrameAllowance...), so
// that the client area has the size the editor's layout arithmetic expects
// whatever decoration the desktop draws around it.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/resource_templates.h"

namespace tesk {

using WindowHandle = uint32_t;  // 0: no window
using WindowProc = intptr_t (*)(WindowHandle window, uint32_t message, uintptr_t wParam,
                                intptr_t lParam);
// Dialog procedures return 1 for a message they handled, 0 otherwise.
using DialogProc = WindowProc;

// Parameter packing.
constexpr uint32_t LowWord(uintptr_t value) {
  return static_cast<uint32_t>(value & 0xFFFFu);
}
constexpr uint32_t HighWord(uintptr_t value) {
  return static_cast<uint32_t>((value >> 16) & 0xFFFFu);
}
constexpr uintptr_t MakeParam(uint32_t low, uint32_t high) {
  return static_cast<uintptr_t>((low & 0xFFFFu) | ((high & 0xFFFFu) << 16));
}
inline intptr_t TextParam(const char* text) {
  return reinterpret_cast<intptr_t>(text);
}

// Messages.
inline constexpr uint32_t WM_CREATE = 1;          // before the window is shown
inline constexpr uint32_t WM_DESTROY = 2;         // the window is going away
inline constexpr uint32_t WM_SIZE = 3;            // lParam: client width, height
inline constexpr uint32_t WM_PAINT = 4;           // the client area needs its picture
inline constexpr uint32_t WM_CLOSE = 5;           // the close box or the close command
inline constexpr uint32_t WM_QUIT = 6;            // only as the loop's result
inline constexpr uint32_t WM_GETMINMAXINFO = 7;   // lParam: MinMaxInfo*
inline constexpr uint32_t WM_KEYDOWN = 8;         // wParam: virtual-key code
inline constexpr uint32_t WM_KEYUP = 9;           // wParam: virtual-key code
inline constexpr uint32_t WM_SYSKEYDOWN = 10;     // keys with Alt, Alt itself, F10
inline constexpr uint32_t WM_SYSKEYUP = 11;       //
inline constexpr uint32_t WM_INITDIALOG = 12;     // dialogs only
inline constexpr uint32_t WM_COMMAND = 13;        // wParam: id, notification; lParam: control
inline constexpr uint32_t WM_SYSCOMMAND = 14;     // wParam: SC_CLOSE
inline constexpr uint32_t WM_HSCROLL = 15;        // wParam: code, position; lParam: bar
inline constexpr uint32_t WM_VSCROLL = 16;        //
inline constexpr uint32_t WM_MOUSEMOVE = 17;      // lParam: x, y (client pixels)
inline constexpr uint32_t WM_LBUTTONDOWN = 18;    //
inline constexpr uint32_t WM_LBUTTONUP = 19;      //
inline constexpr uint32_t WM_LBUTTONDBLCLK = 20;  // only for classes with CS_DBLCLKS
inline constexpr uint32_t WM_RBUTTONDOWN = 21;    //
inline constexpr uint32_t WM_RBUTTONUP = 22;      //
inline constexpr uint32_t WM_RBUTTONDBLCLK = 23;  //
inline constexpr uint32_t WM_MBUTTONDOWN = 24;    // the middle button
inline constexpr uint32_t WM_MBUTTONUP = 25;      //
inline constexpr uint32_t WM_MOUSEWHEEL = 26;     // wParam: key flags, WheelTurn; lParam: x, y
inline constexpr uint32_t WM_MOUSEHWHEEL = 27;    // the same for a sideways turn
inline constexpr uint32_t WM_TIMER = 28;          // wParam: the timer's id

inline constexpr uint32_t SC_CLOSE = 1;  // WM_SYSCOMMAND

// Mouse messages: the buttons and keys held, in the low word of wParam.
inline constexpr uint32_t MK_LBUTTON = 0x01;
inline constexpr uint32_t MK_RBUTTON = 0x02;
inline constexpr uint32_t MK_SHIFT = 0x04;
inline constexpr uint32_t MK_CONTROL = 0x08;
inline constexpr uint32_t MK_MBUTTON = 0x10;
// One notch of a mouse wheel.
inline constexpr int32_t WHEEL_DELTA = 120;
// The turn of a wheel message, signed, in eighths of a degree (WHEEL_DELTA a
// notch): positive away from the user, or to the left for a sideways turn.
constexpr int32_t WheelTurn(uintptr_t wParam) {
  return static_cast<int16_t>(HighWord(wParam));
}

// Notification codes in the high word of a WM_COMMAND's wParam.
inline constexpr uint32_t BN_CLICKED = 0;
inline constexpr uint32_t EN_CHANGE = 1;
inline constexpr uint32_t CBN_SELENDOK = 2;
inline constexpr uint32_t LBN_DBLCLK = 3;  // a list box line double-clicked or Enter pressed on it
inline constexpr uint32_t CBN_EDITCHANGE = 4;  // the text of an editable list typed
inline constexpr uint32_t IDCANCEL = 2;        // Escape and the close box of a dialog

// Class styles.
inline constexpr uint32_t CS_DBLCLKS = 1u << 0;  // double clicks arrive as ...DBLCLK

// Window styles.
inline constexpr uint32_t WS_CHILD = 1u << 0;
inline constexpr uint32_t WS_VISIBLE = 1u << 1;
inline constexpr uint32_t WS_OVERLAPPEDWINDOW = 1u << 2;  // caption, sizing frame, boxes
inline constexpr uint32_t SBS_HORZ = 0;
inline constexpr uint32_t SBS_VERT = 1u << 8;
inline constexpr uint32_t SBS_RIGHTALIGN = 1u << 9;
inline constexpr uint32_t SBS_BOTTOMALIGN = 1u << 10;
inline constexpr uint32_t WS_EX_CLIENTEDGE = 1u << 0;  // extended style

// The frame allowance of top-level windows: outer size minus client size.
inline constexpr int32_t kFrameAllowanceWidth = 10;   // two borders of 5
inline constexpr int32_t kFrameAllowanceHeight = 30;  // two borders and the caption
inline constexpr int32_t kMenuAllowanceHeight = 20;   // one line of menu bar

// ShowWindow.
inline constexpr uint32_t SW_SHOWNORMAL = 1;

// Class cursors, icons and background brushes.
enum class CursorShape : uint32_t { Arrow, Cross };
inline constexpr uint32_t IDI_APPLICATION = 0;  // the desktop's generic program icon
inline constexpr uint32_t kEditorIconResource = 501;
inline constexpr uint32_t COLOR_BTNSHADOW = 16;  // brush value COLOR_BTNSHADOW + 1

struct WindowClass {
  const char* name = nullptr;
  uint32_t style = 0;
  WindowProc procedure = nullptr;
  uint32_t icon = IDI_APPLICATION;  // or kEditorIconResource
  CursorShape cursor = CursorShape::Arrow;
  uint32_t backgroundBrush = 0;  // a system colour + 1
  const MenuTemplate* menu = nullptr;
};

// Built-in classes of child controls.
inline constexpr const char* kStatusBarClass = "msctls_statusbar32";
inline constexpr const char* kScrollBarClass = "SCROLLBAR";

struct ClientRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};

struct PointValue {
  int32_t x = 0;
  int32_t y = 0;
};

// WM_GETMINMAXINFO: the smallest outer size the user can drag the window to.
struct MinMaxInfo {
  PointValue minTrackSize;
};

// Scroll bars.
inline constexpr uint32_t SB_LINEUP = 0;  // also SB_LINELEFT
inline constexpr uint32_t SB_LINELEFT = 0;
inline constexpr uint32_t SB_LINEDOWN = 1;  // also SB_LINERIGHT
inline constexpr uint32_t SB_LINERIGHT = 1;
inline constexpr uint32_t SB_PAGEUP = 2;  // also SB_PAGELEFT
inline constexpr uint32_t SB_PAGELEFT = 2;
inline constexpr uint32_t SB_PAGEDOWN = 3;  // also SB_PAGERIGHT
inline constexpr uint32_t SB_PAGERIGHT = 3;
inline constexpr uint32_t SB_THUMBPOSITION = 4;
inline constexpr uint32_t SB_THUMBTRACK = 5;
inline constexpr uint32_t SB_TOP = 6;
inline constexpr uint32_t SB_BOTTOM = 7;
inline constexpr uint32_t SB_ENDSCROLL = 8;

inline constexpr uint32_t SIF_RANGE = 1u << 0;
inline constexpr uint32_t SIF_PAGE = 1u << 1;
inline constexpr uint32_t SIF_POS = 1u << 2;

// A bar of range minimum..maximum with a page of `page` reaches positions
// minimum..maximum - page + 1.
struct ScrollInfo {
  uint32_t mask = 0;
  int32_t minimum = 0;
  int32_t maximum = 0;
  uint32_t page = 0;
  int32_t position = 0;
};

// Status bar messages (SendMessage to the status bar; it also takes WM_SIZE
// and then fits itself along the bottom of its parent).
// wParam: count; lParam: const int32_t* edges, -1: to the end. As many parts
// as the bar has already move to the new edges and keep their texts.
inline constexpr uint32_t SB_SETPARTS = 100;
inline constexpr uint32_t SB_SETTEXT = 101;  // wParam: part; lParam: const char*
// A notice across the whole bar, over its parts, for wParam milliseconds
// (lParam: const char*); the parts keep their texts and show again after it.
inline constexpr uint32_t SB_SETNOTICE = 102;

// Control messages (SendDlgItemMessage).
inline constexpr uint32_t WM_SETTEXT = 110;       // lParam: const char*
inline constexpr uint32_t CB_ADDSTRING = 120;     // lParam: const char*
inline constexpr uint32_t CB_RESETCONTENT = 121;  //
inline constexpr uint32_t CB_SETCURSEL = 122;     // wParam: index (-1: none)
inline constexpr uint32_t CB_GETCURSEL = 123;     // result: index, -1 when none
inline constexpr uint32_t CB_ENABLEITEM = 124;    // wParam: index; lParam: 0 greys it out, 1 not
inline constexpr uint32_t BM_SETCHECK = 130;      // wParam: 0 or 1
inline constexpr uint32_t EM_SETREADONLY = 140;   // wParam: 0 or 1
inline constexpr uint32_t UDM_SETBUDDY = 150;     // wParam: the buddy's handle
inline constexpr uint32_t UDM_SETRANGE = 151;     // lParam: highest in the low word, lowest high
inline constexpr uint32_t LB_ADDSTRING = 160;     // lParam: const char*; result: its index
inline constexpr uint32_t LB_RESETCONTENT = 161;  //
inline constexpr uint32_t LB_GETCURSEL = 162;     // result: index, -1 when none
inline constexpr uint32_t STM_SETPIXELS = 170;    // lParam: const PixelPicture*, copied

// The image a Picture control shows; it is copied, and shown whole at the
// largest whole-pixel scale that fits the control.
struct PixelPicture {
  const uint16_t* pixels = nullptr;
  int32_t pitchBytes = 0;
  int32_t width = 0;
  int32_t height = 0;
};

// Starts the toolkit (with the program's command line, platform/toolkit.h)
// and connects it to the editor: the real message box and the held-key
// table fed from the keyboard. Call before any window; again has no effect.
void StartWindowSystem(int argc = 0, char** argv = nullptr);
// The name of the program's desktop entry (its application ID), by which
// the desktop finds the windows' icon and entry.
void SetDesktopEntryName(std::string_view name);

// Windows and classes. Registering a class name twice fails.
bool RegisterClass(const WindowClass& windowClass);
// A window of a registered class (top-level, with WS_OVERLAPPEDWINDOW; an
// owner makes it an owned window that closes with its owner) or a built-in
// child control (parent required). Sends WM_GETMINMAXINFO and WM_CREATE to
// the class procedure before returning; 0 on failure.
WindowHandle CreateWindowEx(uint32_t extendedStyle, const char* className, const char* text,
                            uint32_t style, int32_t x, int32_t y, int32_t width, int32_t height,
                            WindowHandle parentOrOwner);
// Destroys the owned windows first, then sends WM_DESTROY and removes it.
void DestroyWindow(WindowHandle window);
intptr_t SendMessage(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam);
// Default handling: WM_SYSCOMMAND SC_CLOSE sends WM_CLOSE, WM_CLOSE destroys.
intptr_t DefWindowProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam);
void ShowWindow(WindowHandle window, uint32_t command);
// Makes the window the active one, so that the keyboard goes to it.
void SetActiveWindow(WindowHandle window);
// Paints the window at once if any part of it waits for painting.
void UpdateWindow(WindowHandle window);
// Marks the whole client area for painting; with erase, the class background
// is laid first.
void InvalidateRect(WindowHandle window, bool erase);
void MoveWindow(WindowHandle window, int32_t x, int32_t y, int32_t width, int32_t height,
                bool repaint);
ClientRect GetClientRect(WindowHandle window);
void SetWindowText(WindowHandle window, const char* text);
// The cursor shown until the mouse next moves over a window.
void SetCursor(CursorShape shape);

// Sets the mark of a checkable item of the window's menu bar.
void CheckMenuItem(WindowHandle window, uint32_t identifier, bool checked);
// A submenu item of the window's menu bar gets its items, replacing those
// it had; without items it shows disabled.
void SetSubmenuItems(WindowHandle window, uint32_t submenuId,
                     std::span<const MenuItemTemplate> items);

// Scroll bars created from kScrollBarClass.
void SetScrollInfo(WindowHandle bar, const ScrollInfo& info, bool redraw);

// The items of a window's menu bar, named by their command identifier; an
// identifier the menu lacks changes nothing. A disabled item and its
// accelerators send no command. The text takes '&' and a tab as in the
// template.
void EnableMenuItem(WindowHandle window, uint32_t itemId, bool enabled);
void SetMenuItemText(WindowHandle window, uint32_t itemId, const char* text);

// Copies a rectangle of 16-bit 565 pixels into the client area of a window
// at (x, y) and shows it at once (inside WM_PAINT: as part of that paint).
// This is both the presentation of the frame and the copy of the radar.
void CopyPixelsToWindow(WindowHandle window, const uint16_t* pixels, int32_t pitchBytes,
                        int32_t width, int32_t height, int32_t x, int32_t y);

// The loop. Takes and dispatches every pending message; returns true when
// the quit message was taken (PostQuitMessage), false when the queue is
// empty.
bool DispatchPendingMessages();
void PostQuitMessage(int32_t exitCode);
// Sleeps until the window system or a queued call has something for the
// program, then dispatches that and whatever came with it. A quit message
// posted meanwhile stays for the next DispatchPendingMessages.
void WaitForMessages();
// Whether a window or dialog procedure has been given a message other than
// WM_PAINT since the last call: whether anything the procedures keep may
// have changed. Painting only shows what is there.
bool TakeHandledMessages();

// Timers: every `milliseconds` the window's procedure is sent WM_TIMER with
// the id, from the loop that takes the window system's events (also the
// loop of a modal dialog), so a loop that waits for messages wakes for it.
// Setting an id again restarts its period; a timer ends with KillTimer or
// with its window.
void SetTimer(WindowHandle window, uint32_t id, uint32_t milliseconds);
void KillTimer(WindowHandle window, uint32_t id);

// Dialogs built from templates. DialogBoxParam runs the dialog modally with
// its own loop and returns the EndDialog result; CreateDialogParam shows it
// modelessly and returns its handle. WM_INITDIALOG comes first in both.
intptr_t DialogBoxParam(const DialogTemplate& dialog, WindowHandle owner, DialogProc procedure);
WindowHandle CreateDialogParam(const DialogTemplate& dialog, WindowHandle owner,
                               DialogProc procedure);
void EndDialog(WindowHandle dialog, intptr_t result);
WindowHandle GetDlgItem(WindowHandle dialog, uint32_t controlId);
intptr_t SendDlgItemMessage(WindowHandle dialog, uint32_t controlId, uint32_t message,
                            uintptr_t wParam, intptr_t lParam);
// The control's text as an unsigned decimal number; translated tells whether
// it was one (surrounding spaces allowed, nothing else, at most 2^32 - 1).
uint32_t GetDlgItemInt(WindowHandle dialog, uint32_t controlId, bool* translated);
void SetDlgItemInt(WindowHandle dialog, uint32_t controlId, uint32_t value);
void SetDlgItemText(WindowHandle dialog, uint32_t controlId, const char* text);
// The text of an edit, a list's text, a label's or a button's (UTF-8).
std::string GetDlgItemText(WindowHandle dialog, uint32_t controlId);

}  // namespace tesk
