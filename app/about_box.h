#pragma once
// The About box (700): the editor's name and its most useful keys; only its
// OK button (or Enter) ends it.

#include "platform/window.h"

namespace tesk {

intptr_t AboutDialogProc(WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t lParam);

}  // namespace tesk
