#include "app/menu_commands.h"

#include "app/about_box.h"
#include "app/edit_steps.h"
#include "app/file_commands.h"
#include "app/main_window_proc.h"
#include "app/mini_map.h"
#include "app/new_map_dialog.h"
#include "app/options_dialog.h"
#include "app/problems_window.h"
#include "app/reachability_overlay.h"
#include "app/region_editing.h"
#include "app/resize_map_dialog.h"
#include "app/resources.h"
#include "app/shell_state.h"
#include "platform/window.h"

namespace tesk {
namespace {

// After New Map and Open, whichever way their dialog ended: the mini-map
// is repainted whole, the bars take the map size, the Options dialog the
// new state.
void ShowReplacedMap() {
  ClearRegionEditing();
  if (Shell.MiniMapWindowHandle != 0) {
    InvalidateRect(Shell.MiniMapWindowHandle, true);
    UpdateWindow(Shell.MiniMapWindowHandle);
  }
  UpdateScrollBars();
  if (Shell.OptionsDialogHandle != 0) RefreshOptionsDialog(Shell.OptionsDialogHandle);
}

}  // namespace

void OnMenuCommand(uint32_t identifier) {
  switch (identifier) {
    case kMenuNewMap: {
      const EditStepScope step(EditStepKind::kNewMap);
      DialogBoxParam(kNewMapDialog, Shell.MainWindow, &NewMapDialogProc);
      ShowReplacedMap();
      return;
    }
    case kMenuOpenMap: {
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
    case kMenuExportSelection:
      ExportSelection();
      return;
    case kMenuCut:
      CutSelection();
      return;
    case kMenuCopy:
      CopySelection();
      return;
    case kMenuPaste:
      PasteCopy();
      return;
    case kMenuPasteFromFile:
      PasteFromFile();
      return;
    case kMenuDelete:
      DeleteSelection();
      return;
    case kMenuSelectAll:
      SelectWholeMap();
      return;
    case kMenuFlipLeftRight:
      FlipFloatingCopy(FlipAxis::kLeftRight);
      return;
    case kMenuFlipTopBottom:
      FlipFloatingCopy(FlipAxis::kTopBottom);
      return;
    case kMenuResizeMap:
      if (DialogBoxParam(kResizeMapDialog, Shell.MainWindow, &ResizeMapDialogProc) == 1) {
        ShowReplacedMap();
        ShowRestoredMap();
      }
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
    case kMenuAbout:
      DialogBoxParam(kAboutDialog, Shell.MainWindow, &AboutDialogProc);
      return;
    default:
      return;
  }
}

}  // namespace tesk
