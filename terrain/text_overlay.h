#pragma once
// The diagnostic overlay: ten numbers printed over the view, black on white
// in a glyph font (the editor's is the toolkit's default font): the average
// frame time, a fixed "0000", the current, lowest and highest altitude, and
// the fields, row and column of the iso cell under the mouse.

#include <array>
#include <cstdint>
#include <string_view>

#include "core/map_data.h"
#include "platform/glyph_font.h"
#include "platform/surface.h"

namespace tesk {

// One text of the overlay at its position in the frame (the view inside the
// guard band).
struct OverlayText {
  int32_t x;
  int32_t y;
  char text[16];
  uint32_t length;
};

// The ten texts in drawing order, numbers in unsigned decimal without leading
// zeros (a row of -1 reads 4294967295).
std::array<OverlayText, 10> OverlayTexts(const MapData& map, std::string_view frameTimeText);

// While TextOverlayOn is set, draws the ten texts into the frame.
void DrawTextOverlay(const MapData& map, Surface& frame, const GlyphFont& font,
                     std::string_view frameTimeText);

}  // namespace tesk
