#include "app/menu_commands.h"

#include "app/about_box.h"
#include "app/edit_settings.h"
#include "app/edit_steps.h"
#include "app/file_commands.h"
#include "app/main_window_proc.h"
#include "app/mini_map.h"
#include "app/new_map_dialog.h"
#include "app/options_dialog.h"
#include "app/problems_window.h"
#include "app/reachability_overlay.h"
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
    case kMenuNewMap: {
      // Asked before the step: a save is no part of it.
      if (!SettleUnsavedChanges(MapDrop::kNewMap)) return;
      const EditStepScope step(EditStepKind::kNewMap);
      DialogBoxParam(kNewMapDialog, Shell.MainWindow, &NewMapDialogProc);
      ShowMapState();
      ShowReplacedMap();
      return;
    }
    case kMenuOpenMap: {
      if (!SettleUnsavedChanges(MapDrop::kOpen)) return;
      const EditStepScope step(EditStepKind::kOpenMap);
      OpenMap();
      ShowReplacedMap();
      return;
    }
    case kMenuSaveMap:
      SaveMap();
      return;
    case kMenuSaveMapAs:
      SaveMapAs();
      return;
    case kMenuUndo:
      if (UndoMapEdit()) ShowReplacedMap();
      return;
    case kMenuRedo:
      if (RedoMapEdit()) ShowReplacedMap();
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
    case kMenuProblems:
      OpenProblemsWindow();
      return;
    case kMenuReachability:
      ToggleReachabilityOverlay();
      return;
    case kMenuNextMirror:
      ChooseNextMirror();
      return;
    case kMenuAbout:
      DialogBoxParam(kAboutDialog, Shell.MainWindow, &AboutDialogProc);
      return;
    default:
      return;
  }
}

}  // namespace tesk
