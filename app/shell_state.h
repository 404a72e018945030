#pragma once
// The windows of the editor's shell: the main window and its three child
// controls, the Options dialog and the mini-map window (0 while closed).

#include "platform/window.h"

namespace tesk {

struct ShellState {
  WindowHandle MainWindow = 0;
  WindowHandle StatusBar = 0;
  WindowHandle VerticalScrollBar = 0;
  WindowHandle HorizontalScrollBar = 0;
  WindowHandle OptionsDialogHandle = 0;
  WindowHandle MiniMapWindowHandle = 0;
};

extern ShellState Shell;

// Forgets every handle; the windows themselves must be gone already.
void ResetShellState();

}  // namespace tesk
