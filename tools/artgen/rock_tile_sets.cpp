// The four rock tile sets, cut from the three terrain pictures.
#include <array>
#include <cstdio>

#include "tools/artgen/artwork.h"
#include "tools/artgen/radar_sample.h"
#include "tools/artgen/terrain_scene.h"

namespace artgen {

namespace {

struct RockTileSet {
  const char* folder;  // lower set letter first: b brown mud, y yellow sulphur
  Soil lower;
  Soil upper;
};

constexpr std::array<RockTileSet, 4> kRockTileSets = {{
    {"rock02_by", Soil::BrownMud, Soil::YellowSulphur},
    {"rock02_yy", Soil::YellowSulphur, Soil::YellowSulphur},
    {"rock02_bb", Soil::BrownMud, Soil::BrownMud},
    {"rock02_yb", Soil::YellowSulphur, Soil::BrownMud},
}};

// What every pixel of tile (major, minor) shows, row by row: rock, or the
// soil of its level. Where both levels have one soil, they count as one.
std::vector<int> TileMaterials(const PictureGeometry& geometry, const RockTileSet& set, int major,
                               int minor) {
  constexpr int kRock = -1;
  std::vector<int> materials;
  materials.reserve(32 * 32);
  for (int y = 32 * major; y < 32 * major + 32; ++y) {
    for (int x = 32 * minor; x < 32 * minor + 32; ++x) {
      const Material m = MaterialAt(geometry.pixels[static_cast<size_t>(y * kPictureWidth + x)]);
      materials.push_back(m == Material::Rock     ? kRock
                          : m == Material::Ground ? static_cast<int>(set.lower)
                                                  : static_cast<int>(set.upper));
    }
  }
  return materials;
}

// The tiles (major rows firstMajor..lastMajor, minor columns
// firstMinor..lastMinor) of a picture painted in a set's soils, as files of
// one subfolder.
void CutTiles(const PictureGeometry& geometry, const RockTileSet& set, const std::string& folder,
              int firstMajor, int lastMajor, int firstMinor, int lastMinor,
              std::vector<ArtFile>& out) {
  const QRect area(32 * firstMinor, 32 * firstMajor, 32 * (lastMinor - firstMinor + 1),
                   32 * (lastMajor - firstMajor + 1));
  const QImage picture = PaintPicture(geometry, set.lower, set.upper, area);
  for (int major = firstMajor; major <= lastMajor; ++major) {
    for (int minor = firstMinor; minor <= lastMinor; ++minor) {
      char name[32];
      std::snprintf(name, sizeof name, "tile_%04d_%04d.bmp", major, minor);
      QImage tile = picture.copy(32 * minor, 32 * major, 32, 32);
      WriteRadarSample(tile, TileMaterials(geometry, set, major, minor));
      out.push_back({folder + name, FileKind::Bitmap, tile});
    }
  }
}

}  // namespace

void DrawRockTileSets(std::vector<ArtFile>& out) {
  const PictureGeometry main = TracePicture(Picture::Main);
  const PictureGeometry leftRight = TracePicture(Picture::LeftRight);
  const PictureGeometry upDown = TracePicture(Picture::UpDown);
  for (const RockTileSet& set : kRockTileSets) {
    const std::string root = std::string("tile/") + set.folder + "/";
    CutTiles(main, set, root + "main/", 0, 5, 0, 11, out);
    CutTiles(leftRight, set, root + "lr/", 1, 4, 6, 9, out);
    CutTiles(upDown, set, root + "ud/", 3, 4, 2, 9, out);
  }
}

}  // namespace artgen
