#include "app/mini_map.h"

#include <algorithm>

#include "app/document_map.h"
#include "app/fatal_exit.h"
#include "app/shell_state.h"
#include "app/view_scrolling.h"
#include "core/grids.h"
#include "platform/debug_output.h"
#include "platform/drawing_context.h"
#include "platform/window.h"
#include "render/surface_set.h"

namespace tesk {
namespace {

inline constexpr int32_t kRadarInset = 4;  // client position of the radar

// The radar's MapWidth x MapHeight pixels through a drawing context of the
// radar surface, which stands over the same pixels.
void CopyRadarToWindow(WindowHandle window) {
  if (!Surfaces.RadarBackSurface) return;
  Surface& radar = *Surfaces.RadarBackSurface;
  DrawingContext* context = nullptr;
  if (GetDrawingContext(radar, context) != kSurfaceOk) {
    OutputDebugText("Unable to get surface DC.");
    FatalExit();
  }
  const auto width = static_cast<int32_t>(std::min(Map.MapWidth, radar.width));
  const auto height = static_cast<int32_t>(std::min(Map.MapHeight, radar.height));
  CopyPixelsToWindow(window, radar.memory.data(), radar.pitch, width, height, kRadarInset,
                     kRadarInset);
  ReleaseDrawingContext(context);
}

}  // namespace

void RegisterMiniMapClass() {
  WindowClass windowClass;
  windowClass.name = kMiniMapClassName;
  windowClass.style = CS_DBLCLKS;
  windowClass.procedure = &MiniMapWindowProc;
  windowClass.icon = IDI_APPLICATION;
  windowClass.cursor = CursorShape::Cross;
  windowClass.backgroundBrush = COLOR_BTNSHADOW + 1;
  RegisterClass(windowClass);
}

void OpenMiniMapWindow() {
  if (Shell.MiniMapWindowHandle != 0) return;
  Shell.MiniMapWindowHandle =
      CreateWindowEx(WS_EX_CLIENTEDGE, kMiniMapClassName, "Tesk Mini Map",
                     WS_OVERLAPPEDWINDOW | WS_VISIBLE, 128, 256, 272, 292, Shell.MainWindow);
}

intptr_t MiniMapWindowProc(WindowHandle window, uint32_t message, uintptr_t wParam,
                           intptr_t lParam) {
  switch (message) {
    case WM_PAINT:
      PaintMiniMap(window);
      return 0;
    case WM_LBUTTONDOWN:
      MiniMapClick(LowWord(static_cast<uintptr_t>(lParam)),
                   HighWord(static_cast<uintptr_t>(lParam)));
      // The keyboard goes back to the view, so the editor's keys act at once.
      SetActiveWindow(Shell.MainWindow);
      return 0;
    case WM_DESTROY:
      Shell.MiniMapWindowHandle = 0;
      return 0;
    default:
      return DefWindowProc(window, message, wParam, lParam);
  }
}

void MiniMapClick(uint32_t x, uint32_t y) {
  // The clicked square to the middle of the page (12 and 9 squares at 1:1).
  const uint32_t halfColumns = ViewExtent.page.columns / 2, halfRows = ViewExtent.page.rows / 2;
  const uint32_t column =
      x <= halfColumns
          ? 0
          : std::min(x - halfColumns, LargestViewOrigin(Map.MapWidth, ViewExtent.page.columns));
  const uint32_t row =
      y <= halfRows
          ? 0
          : std::min(y - halfRows, LargestViewOrigin(Map.MapHeight, ViewExtent.page.rows));
  MoveViewOrigin(column, row);
}

void PaintMiniMap(WindowHandle window) {
  CopyRadarToWindow(window);
}

void RefreshMiniMap() {
  if (Shell.MiniMapWindowHandle == 0) return;
  CopyRadarToWindow(Shell.MiniMapWindowHandle);
}

}  // namespace tesk
