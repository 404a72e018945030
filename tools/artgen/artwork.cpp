/*
 * Joins the three drawers' files in one list, sprites first.
 */
#include "tools/artgen/artwork.h"

namespace artgen {

std::vector<ArtFile> DrawAllArtwork() {
  std::vector<ArtFile> files;
  DrawSprites(files);
  DrawMarkers(files);
  DrawRockTileSets(files);
  return files;
}

}  // namespace artgen
