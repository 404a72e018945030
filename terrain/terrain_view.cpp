/*
 * Draws the squares of the view, 32 x 32 pixels each, from the tile strip into a terrain surface
 * and copies that surface into the frame. DrawTerrainView takes the surface that fits the view's
 * scale and raises a counter; CopyTerrainToFrame draws no squares itself, so the terrain must have
 * been drawn first. A failed blit goes to HandleFatalFailure.
 */
#include "terrain/terrain_view.h"

#include "core/editor_state.h"
#include "platform/debug_output.h"
#include "render/fatal_failure.h"
#include "render/frame_reduction.h"
#include "render/surface_set.h"
#include "terrain/geometry.h"
#include "terrain/tile_slot.h"

namespace tesk {

namespace {

uint64_t DrawCount = 0;

void BlitOrDie(Surface& dest, const Rect& destRect, const Surface& source, const Rect& sourceRect) {
  if (Blt(dest, &destRect, source, &sourceRect) == kSurfaceOk) return;
  OutputDebugText("Unable to do the blit.");
  HandleFatalFailure();
}

}  // namespace

void DrawTerrainViewTo(const MapData& map, Surface& target, ViewArea view) {
  if (!Surfaces.TileSurface) return;
  const Surface& tiles = *Surfaces.TileSurface;
  for (int32_t r = 0; r < static_cast<int32_t>(view.rows); ++r) {
    for (int32_t c = 0; c < static_cast<int32_t>(view.columns); ++c) {
      // Past the grid ReadTile gives 0: such squares show slot 0.
      const TileWord tile = ReadTile(map, static_cast<int32_t>(view.origin.column) + c,
                                     static_cast<int32_t>(view.origin.row) + r);
      // The strip stacks its slots downwards: slot 3 takes pixel rows 96 to 127.
      const int32_t top = 32 * static_cast<int32_t>(DrawnTileSlot(tile));
      BlitOrDie(target, Rect{32 * c, 32 * r, 32 * c + 32, 32 * r + 32}, tiles,
                Rect{0, top, 32, top + 32});
    }
  }
}

Surface* ViewTerrainSurface() {
  return ViewSurfacesAt(View.ViewScale).terrain;
}

void DrawTerrainView(const MapData& map) {
  Surface* terrain = ViewTerrainSurface();
  if (terrain == nullptr) return;
  DrawTerrainViewTo(map, *terrain, EditorView());
  // A call without a surface returns above and leaves the count as it was.
  ++DrawCount;
}

uint64_t TerrainViewDrawCount() {
  return DrawCount;
}

void CopyTerrainToFrame(Surface& terrain, Surface& frame) {
  // When zoomed, the area is measured in squares of the full-size view, 32 pixels each, before
  // reduction.
  if (View.ViewScale != 1) {
    const ViewArea shown = EditorViewAtFullSize();
    CopyTerrainSamples(terrain, frame, View.ViewScale, static_cast<int32_t>(32 * shown.columns),
                       static_cast<int32_t>(32 * shown.rows));
    return;
  }
  const ViewArea view = EditorView();
  const int32_t width = static_cast<int32_t>(32 * view.columns);
  const int32_t height = static_cast<int32_t>(32 * view.rows);
  // The terrain surface holds the view alone, so the source starts at (0, 0), wherever the visible
  // area lies in the frame.
  BlitOrDie(frame, VisibleAreaOf(view), terrain, Rect{0, 0, width, height});
}

}  // namespace tesk
