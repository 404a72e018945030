/*
 * Paints a floating copy in three layers, later ones covering earlier ones: blended squares, doad
 * sprites, then resource images. Positions relative to the copy become map pixels by adding 32
 * times the origin square, then frame pixels at the editor's view. Whatever crosses the view's
 * edge is skipped whole, not clipped.
 */
#include "region/region_preview.h"

#include "core/editor_state.h"
#include "objects/doads.h"
#include "render/pixel_pairs.h"
#include "render/surface_set.h"
#include "terrain/object_drawing.h"
#include "terrain/tile_slot.h"

namespace tesk {
namespace {

// The frame pixel of a map pixel at the editor's view.
int32_t FrameX(int32_t mapX) {
  // With the view's origin at column 10, map pixel 352 lands at 352 - 320 = 32 pixels past the
  // guard band.
  return mapX - 32 * static_cast<int32_t>(View.ViewOrigin.column) + kGuardBand;
}
int32_t FrameY(int32_t mapY) {
  return mapY - 32 * static_cast<int32_t>(View.ViewOrigin.row) + kGuardBand;
}

// Only inside the view: the guard band keeps what the frame's own steps put
// there.
bool InView(const Rect& view, int32_t left, int32_t top, int32_t width, int32_t height) {
  return left >= view.left && top >= view.top && left + width <= view.right &&
         top + height <= view.bottom;
}

void BlendSquares(Surface& frame, const Region& region, SquareSpot origin, const Rect& view) {
  if (!Surfaces.TileSurface) return;
  const LockedPixels tiles = LockSurface(*Surfaces.TileSurface);
  const LockedPixels pixels = LockSurface(frame);
  for (int32_t y = 0; y < region.SquareHeight(); ++y) {
    for (int32_t x = 0; x < region.SquareWidth(); ++x) {
      // The outer squares are left out because placing the copy composes them anew with the ground
      // around it. A copy of 3 columns by 4 rows spans 14 by 5 squares, of which columns 2 to 11
      // and rows 1 to 3 are blended.
      if (!IsInnerSquare(region, x, y)) continue;
      const int32_t left = FrameX(32 * (origin.column + x));
      const int32_t top = FrameY(32 * (origin.row + y));
      if (!InView(view, left, top, 32, 32)) continue;
      // The tile surface is one column of 32-pixel tiles, so slot 5 starts at pixel row 160.
      const int32_t slot = 32 * static_cast<int32_t>(DrawnTileSlot(region.Square(x, y)));
      BlendRectHalf(tiles.pixels, tiles.pitch, pixels.pixels, pixels.pitch,
                    Rect{0, slot, 32, slot + 32}, left, top);
    }
  }
  UnlockSurface(frame);
  UnlockSurface(*Surfaces.TileSurface);
}

}  // namespace

void DrawRegionContents(Surface& frame, const Region& region, SquareSpot origin) {
  const Rect view = VisibleAreaOf(EditorView());
  BlendSquares(frame, region, origin, view);
  for (const RegionDoad& doad : region.doads) {
    const int32_t x = FrameX(32 * origin.column + doad.x);
    const int32_t y = FrameY(32 * origin.row + doad.y);
    const DoadKindInfo& info = DoadKindTable(doad.kind);
    // The sprite's drawn box is tested, not its anchor.
    if (!InView(view, x + info.offsetX, y + info.offsetY, static_cast<int32_t>(info.drawWidth),
                static_cast<int32_t>(info.drawHeight)))
      continue;
    DrawDoadSprite(frame, doad.kind, x, y);
  }
  for (const RegionField& field : region.fields) {
    const int32_t x = FrameX(32 * origin.column + field.x);
    const int32_t y = FrameY(32 * origin.row + field.y);
    if (InView(view, x - 32, y - 32, 64, 64)) DrawResourceImage(frame, x, y);
  }
}

}  // namespace tesk
