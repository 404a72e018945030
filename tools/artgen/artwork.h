#pragma once
// Every artwork file the editor loads, drawn in memory, with the path it is
// stored under (relative to the asset root, '/' separated, spelt as the
// editor spells it).

#include <QImage>
#include <string>
#include <vector>

namespace artgen {

enum class FileKind { Bitmap, Sprite };

struct ArtFile {
  std::string path;
  FileKind kind = FileKind::Bitmap;
  QImage image;  // bitmaps: opaque RGB; sprites: alpha 0 where transparent
};

// The rock tile sets: 4 x (72 main series + 32 list tiles).
void DrawRockTileSets(std::vector<ArtFile>& out);
// TILE005 and TILE001, the resource images, build grids, the start marker
// and the rhombus cursors.
void DrawMarkers(std::vector<ArtFile>& out);
// The paint tiles of slots 2 to 7 (BITMAPS/TILE/PAINT002.BMP to
// PAINT007.BMP): road, dirt path, gravel, grass, sand, cracked ground.
void DrawPaintTiles(std::vector<ArtFile>& out);
// The two trees and the two ramps.
void DrawSprites(std::vector<ArtFile>& out);

std::vector<ArtFile> DrawAllArtwork();

}  // namespace artgen
