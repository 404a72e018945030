#pragma once
// The outline of a block of cells on the view: the rhombus of every cell on
// its edge, and of every cell the fit refuses in red, as the hill cursor
// shows a refused hill.

#include <cstdint>
#include <vector>

#include "platform/surface.h"
#include "region/region.h"

namespace tesk {

// The rhombus images: a plain outline, and the hill cursor's raise images
// for a cell of a paste that fits and one that is refused.
inline constexpr int32_t kOutlineRhombusRow = 256;
inline constexpr int32_t kFittingRhombusRow = 192;
inline constexpr int32_t kRefusedRhombusRow = 128;

// Draws into the frame (the view inside the guard band) at the editor's
// view. cellFits, when given, holds one entry per cell of the block (rows x
// columns): 0 draws that cell red.
void DrawBlockOutline(Surface& frame, const CellBlock& block, int32_t imageRow,
                      const std::vector<uint8_t>* cellFits);

}  // namespace tesk
