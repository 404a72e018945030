#pragma once
// One contact sheet of all the artwork, for a person to judge: each rock
// tile set's three pictures put back together from their tiles, then the
// paint tiles, resource images, grids, start marker, cursors and sprites.
// Transparent pixels show as a grey checkerboard.

#include <QImage>
#include <vector>

#include "tools/artgen/artwork.h"

namespace artgen {

QImage BuildMontage(const std::vector<ArtFile>& files);

}  // namespace artgen
