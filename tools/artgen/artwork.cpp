/*
 * Four drawers fill one list in turn; main writes the files in that order.
 */
#include "tools/artgen/artwork.h"

namespace artgen {

std::vector<ArtFile> DrawAllArtwork() {
  std::vector<ArtFile> files;
  DrawSprites(files);
  DrawMarkers(files);
  DrawRockTileSets(files);
  DrawPaintTiles(files);
  return files;
}

}  // namespace artgen
