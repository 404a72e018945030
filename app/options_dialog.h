#pragma once
// The Options dialog (2000), modeless: the altitudes, the mode and its item
// list, the three overlay check boxes, the brush size and the mirror, and
// the map size. The dialog shows the
// editor state when it opens and whenever it is refreshed; in between its
// controls change the state. The check boxes toggle their own mark and the
// editor toggles its flag, independently.

#include "platform/window.h"

namespace tesk {

intptr_t OptionsDialogProc(WindowHandle dialog, uint32_t message, uintptr_t wParam,
                           intptr_t lParam);
// The View menu's Options: opens the dialog unless it is open.
void OpenOptionsDialog();
// Writes the editor state into the dialog: the mode list, the marks, the
// altitudes, the map size and the item list.
void RefreshOptionsDialog(WindowHandle dialog);
// Each frame (through OptionsRefresh): the map's altitude range in the open dialog, when a hill
// edit, an undo or a redo changed it.
void FollowAltitudeRangeInOptions();
// Refills the item list for the current mode and selects the current item.
void FillItemList(WindowHandle dialog);
// Refills the Mirror list, grey where the mode is not exact for the open
// map's size, selects the mirror in effect and says why the grey ones are.
void FillMirrorControls(WindowHandle dialog);

}  // namespace tesk
