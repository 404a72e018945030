/*
 * Formats the status texts one after another into a single shared buffer, sending each to its part
 * of the bar before the next overwrites it. The cell texts all come from one pick and one cell
 * read.
 */
#include "app/cursor_info.h"

#include <cstdio>

#include "app/document_map.h"
#include "app/shell_state.h"
#include "core/editor_state.h"
#include "core/map_data.h"
#include "platform/window.h"
#include "terrain/geometry.h"

namespace tesk {
namespace {

struct StatusTextBuffer {
  // The longest text, "Mouse position: " with two eleven-character numbers, takes 40 characters
  // and its terminator.
  char text[64] = {};
};
StatusTextBuffer StatusText;

void SetStatusText(uint32_t part) {
  SendMessage(Shell.StatusBar, SB_SETTEXT, part, TextParam(StatusText.text));
}

}  // namespace

void ShowCursorInfo(uint32_t x, uint32_t y) {
  // Stored first, because the pick below reads the mouse position from the latch.
  InputLatch.MouseX = x;
  InputLatch.MouseY = y;
  std::snprintf(StatusText.text, sizeof StatusText.text, "Mouse position: %d, %d",
                static_cast<int>(x), static_cast<int>(y));
  SetStatusText(0);
  const IsoCellRef cell = PickIsoCell(InputLatch.MouseX, InputLatch.MouseY, View.ViewOrigin);
  const MapCell word = ReadCell(DocumentMap, cell.column, cell.row);
  std::snprintf(StatusText.text, sizeof StatusText.text, "Base Altitude: %d",
                static_cast<int>(word.Altitude()));
  SetStatusText(1);
  std::snprintf(StatusText.text, sizeof StatusText.text, "Iso X,Y: %d, %d", cell.column, cell.row);
  SetStatusText(2);
  std::snprintf(StatusText.text, sizeof StatusText.text, "Iso Tile: %d",
                static_cast<int>(word.Corners()));
  SetStatusText(3);
  std::snprintf(StatusText.text, sizeof StatusText.text, "Iso Tileset: %d",
                static_cast<int>(word.TilesetByte()));
  SetStatusText(4);
}

}  // namespace tesk
