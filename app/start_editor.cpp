#include "app/start_editor.h"

#include <string>

#include "app/autosave.h"
#include "app/command_line.h"
#include "app/document_caption.h"
#include "app/fatal_exit.h"
#include "app/frame_pace.h"
#include "app/left_recovery_sets.h"
#include "app/main_window_proc.h"
#include "app/map_problems.h"
#include "app/problems_window.h"
#include "app/region_menu.h"
#include "app/resources.h"
#include "app/shell_state.h"
#include "app/startup_map.h"
#include "app/view_size.h"
#include "platform/clock.h"
#include "platform/debug_output.h"
#include "platform/process.h"
#include "platform/toolkit.h"
#include "platform/window.h"
#include "platform/window_caption.h"
#include "render/art_loading.h"
#include "render/fatal_failure.h"

namespace tesk {
namespace {

void RegisterMainWindowClass() {
  WindowClass windowClass;
  windowClass.name = kMainWindowClassName;
  windowClass.style = CS_DBLCLKS;
  windowClass.procedure = &MainWindowProc;
  windowClass.icon = kEditorIconResource;
  windowClass.cursor = CursorShape::Arrow;
  windowClass.backgroundBrush = COLOR_BTNSHADOW + 1;
  windowClass.menu = &kMainMenu;
  RegisterClass(windowClass);
}

void ShowMainWindow() {
  ShowWindow(Shell.MainWindow, SW_SHOWNORMAL);
  UpdateWindow(Shell.MainWindow);
}

}  // namespace

void PrepareEditor() {
  SetFatalFailureHandler(&EndOnFatalFailure);
  // Steps 1 and 2: this platform needs no module handle; the class.
  RegisterMainWindowClass();
  // Step 3: the window; its WM_CREATE makes the status bar and scroll bars.
  Shell.MainWindow =
      CreateWindowEx(WS_EX_CLIENTEDGE, kMainWindowClassName, "Tesk Map Editor v0.07",
                     WS_OVERLAPPEDWINDOW, 0, 0, kMainWindowWidth, kMainWindowHeight, 0);
  SetWindowCaptionHandler(
      [](std::string_view text) { SetWindowText(Shell.MainWindow, std::string(text).c_str()); });
  ShowDocumentCaption();
  WatchClipboardForPaste();
  // Step 4: shown and painted before the display exists, so nothing shows.
  SetCursor(CursorShape::Arrow);
  ShowMainWindow();
  // Steps 5 to 11: the display and all artwork.
  if (const DisplayStatus failed = InitDisplayWithArtwork(&DecodeBitmap)) {
    EndOnDisplayFailure(*failed);
  }
  // A window already larger than at start-up gets its view's surfaces.
  const ClientRect client = GetClientRect(Shell.MainWindow);
  FitViewToWindow(client.right, client.bottom);
  OutputDebugText("\r\n--Ok Here2--");
  // Steps 13 to 20: the default map, its view and the radar.
  BuildStartupMap();
  OutputDebugText("\r\n--Ok Here4--");
  ShowMainWindow();
}

bool RunLoopPass() {
  if (DispatchPendingMessages()) return false;
  if (FrameWanted()) {
    ShowFrame();
    if (RefreshMapProblems()) ShowProblemsInWindow();
    ShowFairnessInWindow();
  }
  return true;
}

bool RunLoopTurn() {
  if (!FrameWanted()) WaitForMessages();
  return RunLoopPass();
}

void RunMessageLoop() {
  while (RunLoopTurn()) {
  }
  // The quit code is not used: a normal end is exit code 0.
  SleepMilliseconds(50);
  ExitProcess(0);
}

void StartEditor(const std::vector<std::string>& maps) {
  PrepareEditor();
  OfferLeftRecoverySets();
  StartAutosave();
  OpenCommandLineMap(maps);
  RunMessageLoop();
}

}  // namespace tesk
