/*
 * Drops what was selected in the old map, then refreshes the windows around the view; the mini-map
 * and the Options dialog are skipped while closed, their handles being 0.
 */
#include "app/replaced_map.h"

#include "app/mode_status.h"
#include "app/object_selection.h"
#include "app/options_dialog.h"
#include "app/region_editing.h"
#include "app/scroll_bars.h"
#include "app/shell_state.h"
#include "platform/window.h"

namespace tesk {

void ShowReplacedMap() {
  ClearRegionEditing();
  ClearObjectSelection();
  if (Shell.MiniMapWindowHandle != 0) {
    InvalidateRect(Shell.MiniMapWindowHandle, true);
    UpdateWindow(Shell.MiniMapWindowHandle);
  }
  UpdateScrollBars();
  if (Shell.OptionsDialogHandle != 0) RefreshOptionsDialog(Shell.OptionsDialogHandle);
  ShowModeStatus();
}

}  // namespace tesk
