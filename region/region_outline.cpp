#include "region/region_outline.h"

#include "core/editor_state.h"
#include "render/surface_set.h"

namespace tesk {
namespace {

bool OnEdge(const CellBlock& block, int32_t i, int32_t j) {
  // Alternate iso rows are shifted by half a cell, so two rows make up the top edge and two the
  // bottom: with 8 rows, 0, 1, 6 and 7.
  return i == 0 || j <= 1 || i == block.columns - 1 || j >= block.rows - 2;
}

// A rhombus whose box lies inside the frame (the view and its guard band, at
// 1:2 and 1:4 the zoom frame): the boxes of every cell of the view do.
void DrawRhombus(Surface& frame, IsoCellRef cell, int32_t imageRow) {
  const PixelPoint at = IsoCellToView(cell.column, cell.row, View.ViewOrigin);
  const int32_t x = at.x + kGuardBand;
  const int32_t y = at.y + kGuardBand;
  if (x < 0 || y < 0 || x + 128 > static_cast<int32_t>(frame.width) ||
      y + 64 > static_cast<int32_t>(frame.height))
    return;
  const Rect source{0, imageRow, 128, imageRow + 64};
  const Rect dest{x, y, x + 128, y + 64};
  BltKeyed(frame, &dest, *Surfaces.RhombusSurface, &source);
}

}  // namespace

void DrawBlockOutline(Surface& frame, const CellBlock& block, int32_t imageRow,
                      const std::vector<uint8_t>* cellFits) {
  if (block.Empty() || !Surfaces.RhombusSurface) return;
  for (int32_t j = 0; j < block.rows; ++j) {
    for (int32_t i = 0; i < block.columns; ++i) {
      const bool refused =
          cellFits != nullptr && (*cellFits)[static_cast<size_t>(j * block.columns + i)] == 0;
      if (refused) {
        DrawRhombus(frame, BlockCell(block, i, j), kRefusedRhombusRow);
      } else if (OnEdge(block, i, j)) {
        DrawRhombus(frame, BlockCell(block, i, j), imageRow);
      }
    }
  }
}

}  // namespace tesk
