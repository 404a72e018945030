/*
 * Collects ten short texts from the tool, the map settings and the iso cell under the mouse, and
 * prints them through a drawing context of the frame. OverlayTexts does the reading and placing
 * without a surface; DrawTextOverlay adds the switch, the context and the drawing.
 */
#include "terrain/text_overlay.h"

#include <algorithm>
#include <cstdio>

#include "core/editor_state.h"
#include "platform/debug_output.h"
#include "platform/drawing_context.h"
#include "render/fatal_failure.h"
#include "terrain/geometry.h"

namespace tesk {

namespace {

OverlayText Text(int32_t x, int32_t y, std::string_view text) {
  OverlayText placed{x, y, {}, 0};
  // A text longer than the 16 bytes is cut, and one that fills them has no terminating zero, so
  // readers must go by length.
  placed.length = static_cast<uint32_t>(std::min(text.size(), sizeof placed.text));
  std::copy_n(text.data(), placed.length, placed.text);
  return placed;
}

OverlayText Number(int32_t x, int32_t y, uint32_t value) {
  OverlayText placed{x, y, {}, 0};
  // The largest value, 4294967295, has ten digits and fits with its terminator, so the returned
  // length is the length stored.
  const int length =
      std::snprintf(placed.text, sizeof placed.text, "%lu", static_cast<unsigned long>(value));
  placed.length = static_cast<uint32_t>(length);
  return placed;
}

IsoCellRef PickedCell() {
  return PickIsoCell(InputLatch.MouseX, InputLatch.MouseY, View.ViewOrigin);
}

// The picked cell's word, read with ReadCell's addressing as the status bar
// reads it; outside the grid's array it is 0.
MapCell PickedWord(const MapData& map) {
  const IsoCellRef cell = PickedCell();
  return ReadCell(map, cell.column, cell.row);
}

}  // namespace

std::array<OverlayText, 10> OverlayTexts(const MapData& map, std::string_view frameTimeText) {
  return {{
      Text(824, 234, frameTimeText),
      Text(824, 254, "0000"),
      Number(888, 274, Tool.CurrentAltitude),
      Number(920, 258, map.settings.MinAltitude),
      Number(920, 290, map.settings.MaxAltitude),
      Number(288, 256, PickedWord(map).Corners()),
      Number(288, 288, PickedWord(map).Altitude()),
      Number(256, 256, PickedWord(map).TilesetByte()),
      Number(320, 256, static_cast<uint32_t>(PickedCell().row)),
      Number(320, 288, static_cast<uint32_t>(PickedCell().column)),
  }};
}

void DrawTextOverlay(const MapData& map, Surface& frame, const GlyphFont& font,
                     std::string_view frameTimeText) {
  if (!Tool.TextOverlayOn) return;
  DrawingContext* context = nullptr;
  // The context is taken once for all ten texts and must be released after the last one.
  if (GetDrawingContext(frame, context) != kSurfaceOk) {
    OutputDebugText("GetDC Fail in paint_text01");
    HandleFatalFailure();
  }
  for (const OverlayText& text : OverlayTexts(map, frameTimeText)) {
    DrawContextText(*context, font, text.x, text.y, {text.text, text.length});
  }
  ReleaseDrawingContext(context);
}

}  // namespace tesk
