#include "terrain/overlays.h"

#include <algorithm>

#include "core/editor_state.h"
#include "platform/debug_output.h"
#include "render/fatal_failure.h"
#include "render/surface_set.h"
#include "terrain/brush.h"
#include "terrain/geometry.h"
#include "terrain/terrain_editing.h"

namespace tesk {

namespace {

// The overlays cover the view's columns and every square row but its last,
// which the shown view cuts (the top 18 rows at 1:1).
int32_t ViewColumns() {
  return static_cast<int32_t>(EditorView().columns);
}
int32_t OverlayRows() {
  return static_cast<int32_t>(EditorView().rows) - 1;
}

void Fail(const char* text) {
  OutputDebugText(text);
  HandleFatalFailure();
}

// The TileWord at screen square (c, r) of the view.
TileWord ViewSquare(const MapData& map, int32_t c, int32_t r) {
  return ReadTile(map, static_cast<int32_t>(View.ViewOrigin.column) + c,
                  static_cast<int32_t>(View.ViewOrigin.row) + r);
}

// A black run of pixels [left, right) on row y of the locked frame (view
// coordinates).
void BlackRun(const LockedPixels& frame, int32_t y, int32_t left, int32_t right) {
  uint16_t* first = PixelAt(frame, left + kGuardBand, y + kGuardBand);
  std::fill(first, first + (right - left), uint16_t{0});
}

}  // namespace

void BlitGridSquare(Surface& frame, uint32_t slot, int32_t x, int32_t y) {
  const int32_t top = 32 * static_cast<int32_t>(slot);
  const Rect source{0, top, 32, top + 32};
  const Rect dest{x + kGuardBand, y + kGuardBand, x + kGuardBand + 32, y + kGuardBand + 32};
  if (BltKeyed(frame, &dest, *Surfaces.BuildGridSurface, &source) != kSurfaceOk) {
    Fail(" Blit walk tile Fail");
  }
}

void DrawWalkOverlay(const MapData& map, Surface& frame) {
  if (!Tool.ShowWalkMap) return;
  for (int32_t r = 0; r < OverlayRows(); ++r) {
    for (int32_t c = 0; c < ViewColumns(); ++c) {
      BlitGridSquare(frame, ViewSquare(map, c, r).Blocked() ? 1 : 0, 32 * c, 32 * r);
    }
  }
}

void DrawAltitudeOverlay(const MapData& map, Surface& frame) {
  if (!Tool.ShowAltitudeMap) return;
  for (int32_t r = 0; r < OverlayRows(); ++r) {
    for (int32_t c = 0; c < ViewColumns(); ++c) {
      if (ViewSquare(map, c, r).TileAltitude() == Tool.CurrentAltitude) {
        BlitGridSquare(frame, 1, 32 * c, 32 * r);
      }
    }
  }
}

void DrawGridLines(Surface& frame) {
  if (!Tool.ShowGrid) return;
  LockedPixels pixels;
  if (Lock(frame, pixels) != kSurfaceOk) Fail("Unable to Lock");
  // Two-pixel verticals at every multiple of 32 from 0 to 800, the last in
  // the guard band; one-pixel horizontals from y 0 to 608, 802 pixels long.
  const int32_t width = 32 * ViewColumns(), height = 32 * (OverlayRows() + 1);
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x <= width; x += 32) BlackRun(pixels, y, x, x + 2);
  }
  for (int32_t y = 0; y <= height; y += 32) BlackRun(pixels, y, 0, width + 2);
  if (Unlock(frame) != kSurfaceOk) Fail("Unable to UNLock");
}

int32_t RhombusImageRow(const MapData& map, int32_t hillDirection, int32_t column, int32_t row) {
  if (hillDirection == -1) return 256;
  bool fits = false;
  if (column != -1 && row != -1) {
    const IsoCellRef cell{column, row};
    fits = hillDirection == 1
               ? CanRaiseHillAt(map, cell, Tool.CurrentAltitude, Tool.CurrentTileset)
               : CanLowerHillAt(map, cell, Tool.CurrentAltitude, Tool.CurrentTileset);
  }
  return (fits ? 64 : 0) + (hillDirection == 1 ? 128 : 0);
}

void DrawRhombusCursor(const MapData& map, Surface& frame) {
  if (Tool.EditMode != kTerrainMode) return;
  const IsoCellRef picked = PickIsoCell(InputLatch.MouseX, InputLatch.MouseY, View.ViewOrigin);
  // One rhombus on every cell the brush edit would take, each in the colour
  // of its own cell's test.
  const BrushPlaces places =
      BrushPlacesAround(picked, Tool.BrushSize, MirrorInEffect(map, Tool.Mirror));
  for (const IsoCellRef cell : places.Cells()) {
    const PixelPoint at = IsoCellToView(cell.column, cell.row, View.ViewOrigin);
    const int32_t top = RhombusImageRow(map, InputLatch.HillDirection, cell.column, cell.row);
    const Rect source{0, top, 128, top + 64};
    const Rect dest{at.x + kGuardBand, at.y + kGuardBand, at.x + kGuardBand + 128,
                    at.y + kGuardBand + 64};
    if (BltKeyed(frame, &dest, *Surfaces.RhombusSurface, &source) != kSurfaceOk) {
      Fail("SHOW ROMB BLIT FAILED!");
    }
  }
}

}  // namespace tesk
