#pragma once
// Flipping a copied region left to right or top to bottom, with the mapping
// of mirrored editing (terrain/mirror.h, terrain/mirror_placement.h): iso
// cells' corners swap sides, the south-east ramp and the south-west ramp
// are each other's left-right image, and no kind shows a ramp flipped top to
// bottom (such a ramp is marked upside down and left out when placed).

#include <cstdint>

#include "core/words.h"
#include "region/region.h"
#include "terrain/mirror.h"

namespace tesk {

enum class FlipAxis { kLeftRight, kTopBottom };

// The mirror image a flip shows (terrain/mirror.h): the cells' corners,
// the doad kinds and the tiles a doad covers map as in mirrored editing.
MirrorImage ImageOfFlip(FlipAxis axis);
// Along the flip's axis, in a span of `squares` square tiles from 0 (map
// pixels): the image of a doad's anchor, so that the tiles it covers keep
// their place on the ground, and the image of a point at the centre of its
// tile (a resource field, a start).
int32_t FlipDoadAnchor(uint32_t kind, int32_t at, int32_t squares, FlipAxis axis);
int32_t FlipTileCentre(int32_t at, int32_t squares);

// The region flipped: cells, squares and objects; twice is the region again.
Region FlipRegion(const Region& region, FlipAxis axis);

}  // namespace tesk
