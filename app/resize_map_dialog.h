#pragma once
// Map > Resize Map: the dialog (3000) with the new width and height, from
// the sizes New Map offers or typed as New Map takes them, and the anchor, one of nine; it shows what the
// resize would drop before Resize applies it as one step.

#include <cstdint>

#include "platform/window.h"

namespace tesk {

intptr_t ResizeMapDialogProc(WindowHandle dialog, uint32_t message, uintptr_t wParam,
                             intptr_t lParam);

}  // namespace tesk
