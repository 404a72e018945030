#pragma once
// Flipping a copied region left to right or top to bottom. The mapping of
// iso cells (the corners that swap sides), of square tiles and of the doad
// kinds (the south-east ramp and the south-west ramp are each other's
// left-right image; no kind shows a ramp flipped top to bottom), of doad
// anchors and of field and start positions is the one mirrored editing
// needs, in one place.

#include <cstdint>

#include "core/words.h"
#include "region/region.h"

namespace tesk {

enum class FlipAxis { kLeftRight, kTopBottom };

// A cell word seen in the flip: left and right corners swap under
// Left-Right, top and bottom under Top-Bottom; the rest is kept.
MapCell FlipCellWord(MapCell cell, FlipAxis axis);
// The kind that shows a doad kind flipped left to right (a ramp's other
// ramp; a tree itself).
uint32_t FlipDoadKindLeftRight(uint32_t kind);
// The tiles from its anchor that a doad kind covers and keeps in place when
// flipped: the ramps' sprites 5 x 4, the trees their anchor tile.
struct DoadBlock {
  int32_t columns;
  int32_t rows;
};
DoadBlock FlipDoadBlock(uint32_t kind);
// Along the flip's axis, in a span of `squares` square tiles from 0 (map
// pixels): the image of a doad's anchor, so that the tiles it covers keep
// their place on the ground, and the image of a point at the centre of its
// tile (a resource field, a start).
int32_t FlipDoadAnchor(uint32_t kind, int32_t at, int32_t squares, FlipAxis axis);
int32_t FlipTileCentre(int32_t at, int32_t squares);

// The region flipped: cells, squares and objects; twice is the region again.
Region FlipRegion(const Region& region, FlipAxis axis);

}  // namespace tesk
