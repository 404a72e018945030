#include "region/region_flip.h"

namespace tesk {
namespace {

uint32_t SwapBits(uint32_t corners, uint32_t a, uint32_t b) {
  const bool hasA = (corners & a) != 0;
  const bool hasB = (corners & b) != 0;
  corners &= ~(a | b);
  return corners | (hasA ? b : 0u) | (hasB ? a : 0u);
}

bool IsRamp(uint32_t kind) {
  return kind == 3 || kind == 4;
}

}  // namespace

MapCell FlipCellWord(MapCell cell, FlipAxis axis) {
  const uint32_t corners = axis == FlipAxis::kLeftRight
                               ? SwapBits(cell.Corners(), MapCell::kLeft, MapCell::kRight)
                               : SwapBits(cell.Corners(), MapCell::kTop, MapCell::kBottom);
  return MapCell{(cell.word & ~0xFu) | corners};
}

uint32_t FlipDoadKindLeftRight(uint32_t kind) {
  if (kind == 3) return 4;
  if (kind == 4) return 3;
  return kind;
}

DoadBlock FlipDoadBlock(uint32_t kind) {
  return IsRamp(kind) ? DoadBlock{5, 4} : DoadBlock{1, 1};
}

int32_t FlipDoadAnchor(uint32_t kind, int32_t at, int32_t squares, FlipAxis axis) {
  const DoadBlock block = FlipDoadBlock(kind);
  return 32 * (squares - (axis == FlipAxis::kLeftRight ? block.columns : block.rows)) - at;
}

int32_t FlipTileCentre(int32_t at, int32_t squares) {
  return 32 * squares - at;
}

Region FlipRegion(const Region& region, FlipAxis axis) {
  Region flipped = region;
  const bool leftRight = axis == FlipAxis::kLeftRight;
  const int32_t width = region.SquareWidth();
  const int32_t height = region.SquareHeight();
  // Left-Right moves every row by half a cell against the next; Top-Bottom
  // does when the rows are even in number.
  flipped.stagger = leftRight ? 1 - region.stagger : (region.stagger + region.rows - 1) & 1;
  for (int32_t j = 0; j < region.rows; ++j) {
    for (int32_t i = 0; i < region.columns; ++i) {
      const int32_t ti = leftRight ? region.columns - 1 - i : i;
      const int32_t tj = leftRight ? j : region.rows - 1 - j;
      flipped.cells[static_cast<size_t>(tj * region.columns + ti)] =
          FlipCellWord(region.Cell(i, j), axis);
    }
  }
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      const int32_t tx = leftRight ? width - 1 - x : x;
      const int32_t ty = leftRight ? y : height - 1 - y;
      const size_t from = static_cast<size_t>(y * width + x);
      const size_t to = static_cast<size_t>(ty * width + tx);
      flipped.squares[to] = region.squares[from];
      flipped.painted[to] = region.painted[from];
    }
  }
  for (RegionDoad& doad : flipped.doads) {
    if (leftRight) {
      doad.x = FlipDoadAnchor(doad.kind, doad.x, width, axis);
      doad.kind = FlipDoadKindLeftRight(doad.kind);
    } else {
      doad.y = FlipDoadAnchor(doad.kind, doad.y, height, axis);
      if (IsRamp(doad.kind)) doad.upsideDown = !doad.upsideDown;
    }
  }
  for (RegionField& field : flipped.fields) {
    if (leftRight)
      field.x = FlipTileCentre(field.x, width);
    else
      field.y = FlipTileCentre(field.y, height);
  }
  for (RegionStart& start : flipped.starts) {
    if (leftRight)
      start.x = FlipTileCentre(start.x, width);
    else
      start.y = FlipTileCentre(start.y, height);
  }
  return flipped;
}

}  // namespace tesk
