#pragma once
// The New Map dialog (1000): three editable lists for width, height and
// base altitude; "Create new map" builds the map and closes it, "Cancel"
// closes it. Under the size lists, as a size is chosen or typed, the size
// the map will have and the mirrors it allows. Nothing else ends it: not Escape, not the close box,
// and not a list text that is no number (the dialog then stays as it is).

#include "platform/window.h"

namespace tesk {

intptr_t NewMapDialogProc(WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t lParam);

}  // namespace tesk
