#pragma once
// The mini-map window: the radar image, one pixel per square tile, at
// client (4, 4); a click scrolls the view so that the clicked square comes
// to view column 8, row 5 (away from the edges).

#include <cstdint>

#include "platform/window.h"

namespace tesk {

inline constexpr const char* kMiniMapClassName = "Tesk_Map_Class";

void RegisterMiniMapClass();
// The View menu's Mini map: opens the window unless it is open.
void OpenMiniMapWindow();
intptr_t MiniMapWindowProc(WindowHandle window, uint32_t message, uintptr_t wParam,
                           intptr_t lParam);
void MiniMapClick(uint32_t x, uint32_t y);
void PaintMiniMap(WindowHandle window);
// Copies the radar into the open mini-map window; nothing while it is closed.
void RefreshMiniMap();

}  // namespace tesk
