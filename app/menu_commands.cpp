/*
 * Turns a menu identifier into one command: most cases hand over to another module and return. The
 * cases that drop the current map first settle unsaved changes, and stop there if that returns
 * false. Commands that can replace the map refresh the view afterwards, some only when the command
 * reports success. Identifiers outside the fixed cases are tested against the range of recent
 * maps, and anything else is ignored.
 */
#include "app/menu_commands.h"

#include "app/about_box.h"
#include "app/edit_settings.h"
#include "app/edit_steps.h"
#include "app/file_commands.h"
#include "app/generate_map_dialog.h"
#include "app/keyboard_help.h"
#include "app/legend_window.h"
#include "app/mini_map.h"
#include "app/mode_status.h"
#include "app/new_map_dialog.h"
#include "app/options_dialog.h"
#include "app/problems_window.h"
#include "app/reachability_overlay.h"
#include "app/recent_maps.h"
#include "app/regenerate_outside.h"
#include "app/region_editing.h"
#include "app/replaced_map.h"
#include "app/resize_map_dialog.h"
#include "app/resources.h"
#include "app/shell_state.h"
#include "app/unsaved_changes.h"
#include "app/unsaved_question.h"
#include "app/view_zoom.h"
#include "core/editor_state.h"
#include "platform/window.h"

namespace tesk {
namespace {

// View > Show All Start Positions: every player's marker, or (the default)
// the current player's. The next frame draws it.
void ToggleAllStartPositions() {
  // Flipped first, because the check mark is set from the new value. PressOnObject reads the same
  // flag to choose the player it passes to ObjectAt.
  Tool.ShowAllStartPositions = !Tool.ShowAllStartPositions;
  CheckMenuItem(Shell.MainWindow, kMenuAllStartPositions, Tool.ShowAllStartPositions);
  View.ViewDirty = true;
}

}  // namespace

void OnMenuCommand(uint32_t identifier) {
  switch (identifier) {
    case kMenuNewMap: {
      // Asked before the step: a save is no part of it.
      if (!SettleUnsavedChanges(MapDrop::kNewMap)) return;
      // The step lasts until the case returns, so the dialog and both refresh calls run inside it.
      const EditStepScope step(EditStepKind::kNewMap);
      // The dialog ends with 0 for both Create and Cancel, so its result cannot tell them apart
      // and the map is shown again either way.
      DialogBoxParam(kNewMapDialog, Shell.MainWindow, &NewMapDialogProc);
      ShowMapState();
      ShowReplacedMap();
      return;
    }
    case kMenuGenerateMap:
      // Asked before the dialog, as New Map asks: a save is no part of the step.
      if (!SettleUnsavedChanges(MapDrop::kNewMap)) return;
      // Only a result of 1 refreshes the view. No step is opened in this case, unlike New Map and
      // Open.
      if (DialogBoxParam(kGenerateMapDialog, Shell.MainWindow, &GenerateMapDialogProc) == 1) {
        ShowMapState();
        ShowReplacedMap();
      }
      return;
    case kMenuOpenMap: {
      if (!SettleUnsavedChanges(MapDrop::kOpen)) return;
      const EditStepScope step(EditStepKind::kOpenMap);
      // The path is read after OpenMap has returned true, so a failed open adds nothing to the
      // recent maps. The view is refreshed in both cases.
      if (OpenMap()) NoteRecentMap(CurrentMapSetPath());
      ShowReplacedMap();
      return;
    }
    case kMenuSaveMap:
      if (SaveMap()) NoteRecentMap(CurrentMapSetPath());
      return;
    case kMenuSaveMapAs:
      if (SaveMapAs()) NoteRecentMap(CurrentMapSetPath());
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
    case kMenuRegenerateOutside:
      RegenerateOutsideSelection();
      return;
    case kMenuExit:
      // Exit sends the system close command to the main window, so it takes the window's own
      // closing path instead of ending the program here.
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
    case kMenuAllStartPositions:
      ToggleAllStartPositions();
      return;
    case kMenuZoomIn:
      ZoomViewIn();
      return;
    case kMenuZoomOut:
      ZoomViewOut();
      return;
    case kMenuActualSize:
      SetViewScale(1);
      return;
    case kMenuKeyboardHelp:
      ShowKeyboardHelp();
      return;
    case kMenuLegend:
      ShowLegend();
      return;
    case kMenuAbout:
      DialogBoxParam(kAboutDialog, Shell.MainWindow, &AboutDialogProc);
      return;
    default:
      // The upper bound is exclusive: the first identifier opens entry 0, and the last one opens
      // entry kRecentMapCount - 1.
      if (identifier >= kMenuRecentMapFirst && identifier < kMenuRecentMapFirst + kRecentMapCount) {
        OpenRecentMap(identifier - kMenuRecentMapFirst);
      }
      return;
  }
}

}  // namespace tesk
