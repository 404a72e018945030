#include "app/mini_map.h"

#include <algorithm>
#include <array>

#include "app/document_map.h"
#include "app/fatal_exit.h"
#include "app/shell_state.h"
#include "app/view_scrolling.h"
#include "core/grids.h"
#include "objects/player_starts.h"
#include "platform/debug_output.h"
#include "platform/drawing_context.h"
#include "platform/window.h"
#include "render/surface_set.h"

namespace tesk {
namespace {

inline constexpr int32_t kRadarInset = 4;      // client position of the radar
inline constexpr uint32_t kMiniMapSide = 256;  // pixels the window shows the map in

// The map's longer side: a map smaller than the window is shown scaled up
// by the window's side over it, so that it fills the window.
uint32_t LongerSide() {
  return std::max<uint32_t>(std::max(Map.MapWidth, Map.MapHeight), 1);
}
uint32_t ShownPixels(uint32_t squares) {
  const uint32_t side = LongerSide();
  return side >= kMiniMapSide ? squares : squares * kMiniMapSide / side;
}
// The square a shown pixel stands for.
uint32_t SquareOfPixel(uint32_t pixel) {
  const uint32_t side = LongerSide();
  return side >= kMiniMapSide ? pixel : pixel * side / kMiniMapSide;
}

// The picture the window shows: the radar, scaled to the window for small
// maps, with every start as a dot in its player's colour. Made in place
// each frame: no allocation.
std::array<uint16_t, kMiniMapSide * kMiniMapSide> Picture;

void DrawStartDots(uint32_t width, uint32_t height) {
  const auto dot = static_cast<int32_t>(std::max<uint32_t>(3, ShownPixels(1)));
  for (int player = 1; player <= kPlayerCount; ++player) {
    const PlayerStart& start = PlayerStarts.PlayerStartTable[static_cast<size_t>(player - 1)];
    if (!start.IsSet()) continue;
    const uint16_t colour = PlayerColour(player);
    const auto centreX = static_cast<int32_t>(ShownPixels(static_cast<uint32_t>(start.x)) / 32);
    const auto centreY = static_cast<int32_t>(ShownPixels(static_cast<uint32_t>(start.y)) / 32);
    for (int32_t y = centreY - dot / 2; y < centreY - dot / 2 + dot; ++y) {
      for (int32_t x = centreX - dot / 2; x < centreX - dot / 2 + dot; ++x) {
        if (x < 0 || y < 0 || x >= static_cast<int32_t>(width) || y >= static_cast<int32_t>(height))
          continue;
        Picture[static_cast<size_t>(y) * kMiniMapSide + static_cast<size_t>(x)] = colour;
      }
    }
  }
}

// The radar's MapWidth x MapHeight pixels, read through a drawing context of
// the radar surface, which stands over the same pixels.
void CopyRadarToWindow(WindowHandle window) {
  if (!Surfaces.RadarBackSurface) return;
  Surface& radar = *Surfaces.RadarBackSurface;
  DrawingContext* context = nullptr;
  if (GetDrawingContext(radar, context) != kSurfaceOk) {
    OutputDebugText("Unable to get surface DC.");
    FatalExit();
  }
  const uint32_t squaresWide = std::min(Map.MapWidth, radar.width);
  const uint32_t squaresHigh = std::min(Map.MapHeight, radar.height);
  const uint32_t width = std::min(ShownPixels(squaresWide), kMiniMapSide);
  const uint32_t height = std::min(ShownPixels(squaresHigh), kMiniMapSide);
  for (uint32_t y = 0; y < height; ++y) {
    const uint16_t* row = radar.memory.data() + size_t{SquareOfPixel(y)} * (radar.pitch / 2);
    for (uint32_t x = 0; x < width; ++x) {
      Picture[size_t{y} * kMiniMapSide + x] = row[SquareOfPixel(x)];
    }
  }
  DrawStartDots(width, height);
  CopyPixelsToWindow(window, Picture.data(), 2 * kMiniMapSide, static_cast<int32_t>(width),
                     static_cast<int32_t>(height), kRadarInset, kRadarInset);
  ReleaseDrawingContext(context);
}

}  // namespace

// Has to run before OpenMiniMapWindow, because CreateWindowEx finds the class by its name.
// CreateChildControls does this once for the main window.
void RegisterMiniMapClass() {
  WindowClass windowClass;
  windowClass.name = kMiniMapClassName;
  windowClass.style = CS_DBLCLKS;
  windowClass.procedure = &MiniMapWindowProc;
  windowClass.icon = IDI_APPLICATION;
  windowClass.cursor = CursorShape::Cross;
  // A class background given as a system colour is the colour's index plus 1.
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

void MiniMapClick(uint32_t clickX, uint32_t clickY) {
  // The clicked square to the middle of the page (12 and 9 squares at 1:1).
  const uint32_t x = SquareOfPixel(clickX), y = SquareOfPixel(clickY);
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
