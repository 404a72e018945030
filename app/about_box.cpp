/*
 * Reports every WM_COMMAND as handled, though only kAboutOk ends the dialog.
 */
#include "app/about_box.h"

#include "app/resources.h"

namespace tesk {

intptr_t AboutDialogProc(WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t) {
  if (message != WM_COMMAND) return 0;
  if (wParam == kAboutOk) EndDialog(dialog, 0);
  return 1;
}

}  // namespace tesk
