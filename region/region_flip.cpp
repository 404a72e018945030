/*
 * Mirrors a copied region along one axis. Cells and squares move to their mirrored index, while
 * objects have their pixel position reflected within the region's span. FlipRegion works on a copy
 * and reads cells and squares from the source, so no value is read after being overwritten.
 */
#include "region/region_flip.h"

#include "terrain/mirror_placement.h"

namespace tesk {

MirrorImage ImageOfFlip(FlipAxis axis) {
  return axis == FlipAxis::kLeftRight ? MirrorImage::kLeftRight : MirrorImage::kTopBottom;
}

int32_t FlipDoadAnchor(uint32_t kind, int32_t at, int32_t squares, FlipAxis axis) {
  const DoadBlock block = MirrorDoadBlock(kind);
  // A doad 3 columns wide at x 64 in a span of 10 goes to 32 * 7 - 64 = 160: squares 2 to 4 become
  // 5 to 7.
  return 32 * (squares - (axis == FlipAxis::kLeftRight ? block.columns : block.rows)) - at;
}

int32_t FlipTileCentre(int32_t at, int32_t squares) {
  // In a span of 10, the centre of tile 2 at 80 goes to 240, the centre of tile 7.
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
          MirrorCellWord(region.Cell(i, j), ImageOfFlip(axis));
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
    const uint32_t imageKind = MirrorDoadKind(doad.kind, ImageOfFlip(axis));
    if (leftRight) {
      // The anchor is computed from the old kind's block, so this must come before the kind is
      // replaced.
      doad.x = FlipDoadAnchor(doad.kind, doad.x, width, axis);
      if (imageKind != 0) doad.kind = imageKind;
    } else {
      doad.y = FlipDoadAnchor(doad.kind, doad.y, height, axis);
      // Toggled rather than set, so a second flip clears the mark.
      if (imageKind == 0) doad.upsideDown = !doad.upsideDown;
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
