#include "app/menu_commands.h"

#include "app/about_box.h"
#include "app/file_commands.h"
#include "app/main_window_proc.h"
#include "app/mini_map.h"
#include "app/new_map_dialog.h"
#include "app/options_dialog.h"
#include "app/resources.h"
#include "app/shell_state.h"
#include "app/unsaved_changes.h"
#include "platform/window.h"

namespace tesk {

void ShowReplacedMap() {
  if (Shell.MiniMapWindowHandle != 0) {
    InvalidateRect(Shell.MiniMapWindowHandle, true);
    UpdateWindow(Shell.MiniMapWindowHandle);
  }
  UpdateScrollBars();
  if (Shell.OptionsDialogHandle != 0) RefreshOptionsDialog(Shell.OptionsDialogHandle);
}

void OnMenuCommand(uint32_t identifier) {
  switch (identifier) {
    case kMenuNewMap:
      if (!SettleUnsavedChanges(MapDrop::kNewMap)) return;
      DialogBoxParam(kNewMapDialog, Shell.MainWindow, &NewMapDialogProc);
      ShowMapState();
      ShowReplacedMap();
      return;
    case kMenuOpenMap:
      OpenMap();
      ShowReplacedMap();
      return;
    case kMenuSaveMap:
      SaveMap();
      return;
    case kMenuSaveMapAs:
      SaveMapAs();
      return;
    case kMenuExit:
      SendMessage(Shell.MainWindow, WM_SYSCOMMAND, SC_CLOSE, 0);
      return;
    case kMenuMiniMap:
      OpenMiniMapWindow();
      return;
    case kMenuOptions:
      OpenOptionsDialog();
      return;
    case kMenuAbout:
      DialogBoxParam(kAboutDialog, Shell.MainWindow, &AboutDialogProc);
      return;
    default:
      return;
  }
}

}  // namespace tesk
