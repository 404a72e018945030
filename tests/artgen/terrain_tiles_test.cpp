// The rock tile sets show what the editor's stamp table says each tile is: ground, a rock face or
// the top of the raised level, and a flat ground or a plateau composed from them has no seams.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "artgen/asset_files.h"
#include "terrain/composition.h"

namespace artgen_test {
namespace {

enum Material { kGround, kRock, kTop, kMaterials };
enum Soil { kBrown, kYellow };

struct RockSet {
  const char* folder;
  Soil lower, upper;
};
constexpr std::array<RockSet, 4> kSets = {{{"rock02_by", kBrown, kYellow},
                                           {"rock02_yy", kYellow, kYellow},
                                           {"rock02_bb", kBrown, kBrown},
                                           {"rock02_yb", kYellow, kBrown}}};

// What the composition's stamps say about one tile of a set's block: each
// reading of it (a tile may be read by two stamps) by altitude offset
// (0 ground, 1 rock face, 2 raised top) and blocked flag.
struct Reading {
  int altitudeOffset;
  bool blocked;
};

std::vector<std::vector<Reading>> StampReadings() {
  std::vector<std::vector<Reading>> readings(72 + 32);
  for (uint32_t corners = 0; corners < 16; ++corners) {
    const tesk::CornerStamp& stamp = tesk::CornerStampTable(corners);
    if (!stamp.present) continue;
    for (size_t i = 0; i < 8; ++i) {
      readings[stamp.tileOffset[i]].push_back({stamp.altitudeOffset[i], stamp.blockedFlag[i] != 0});
    }
  }
  return readings;
}

// Block offset o is main series tile (o / 12, o % 12), or list member o - 72.
QImage BlockTile(const char* set, int offset) {
  if (offset < 72) return LoadRockTile(set, "main", offset / 12, offset % 12);
  const int j = offset - 72;
  if (j < 16) return LoadRockTile(set, "lr", 1 + j / 4, 6 + j % 4);
  const int k = (j - 16) % 8;
  return LoadRockTile(set, "ud", 3 + k / 4, (j < 24 ? 2 : 6) + k % 4);
}

struct Colour {
  double r = 0, g = 0, b = 0;
};

Colour MeanColour(const std::vector<QImage>& tiles) {
  Colour sum;
  double n = 0;
  for (const QImage& t : tiles) {
    for (int y = 0; y < t.height(); ++y) {
      for (int x = 0; x < t.width(); ++x) {
        const QRgb c = t.pixel(x, y);
        sum.r += qRed(c), sum.g += qGreen(c), sum.b += qBlue(c), n += 1;
      }
    }
  }
  return {sum.r / n, sum.g / n, sum.b / n};
}

// The ground of a plain map of one soil: the tiles of the flat stamp.
Colour FlatGroundColour(const char* set) {
  std::vector<QImage> tiles;
  for (int offset : {0, 1, 10, 11, 60, 61, 70, 71}) {
    tiles.push_back(LoadRockTile(set, "main", offset / 12, offset % 12));
  }
  return MeanColour(tiles);
}

class RockTileMaterials : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(LoadRockTile("rock02_bb", "main", 0, 0).isNull())
        << "the asset tree is read from .. of the working directory (bin/)";
    soilColour_[kBrown] = FlatGroundColour("rock02_bb");
    soilColour_[kYellow] = FlatGroundColour("rock02_yy");
  }

  // Rock is grey; the soils are coloured, told apart by the nearer of the
  // two plain grounds. Where lower and upper soil are the same, ground and
  // top look alike and count as one.
  Material Classify(QRgb c, const RockSet& set) const {
    const int hi = std::max({qRed(c), qGreen(c), qBlue(c)});
    const int lo = std::min({qRed(c), qGreen(c), qBlue(c)});
    if (hi == 0 || (hi - lo) < 0.2 * hi) return kRock;
    auto dist = [&](const Colour& s) {
      return std::hypot(qRed(c) - s.r, qGreen(c) - s.g, qBlue(c) - s.b);
    };
    const Soil soil = dist(soilColour_[kBrown]) < dist(soilColour_[kYellow]) ? kBrown : kYellow;
    return soil == set.lower ? kGround : kTop;
  }

  // The material most of the tile's pixels show. With one soil for both
  // levels, ground and top are one material, counted as ground.
  Material Dominant(const QImage& tile, const RockSet& set, std::array<int, kMaterials>& counts) {
    counts = {0, 0, 0};
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        const Material m = Classify(tile.pixel(x, y), set);
        ++counts[set.lower == set.upper && m == kTop ? kGround : m];
      }
    }
    return static_cast<Material>(std::max_element(counts.begin(), counts.end()) - counts.begin());
  }

  static Material Wanted(const Reading& r) {
    return r.altitudeOffset == 0 ? kGround : r.altitudeOffset == 1 ? kRock : kTop;
  }

  Colour soilColour_[2];
};

// Every tile a stamp uses shows the material of its altitude offset, by
// most of its pixels. Where two stamps read a tile, either reading will do;
// a blocked tile of the two lists (the joins between raised neighbours) lies
// at the foot or the brink of a face and may show mostly rock. Checked on
// the two sets whose levels differ in soil, where all three materials show
// in colour; the other two share their shape (below).
TEST_F(RockTileMaterials, EveryStampedTileShowsItsMaterial) {
  const std::vector<std::vector<Reading>> readings = StampReadings();
  int checked = 0;
  for (const RockSet& set : {kSets[0], kSets[3]}) {
    for (int offset = 0; offset < 72 + 32; ++offset) {
      if (readings[offset].empty()) continue;
      ++checked;
      std::array<int, kMaterials> n{};
      const Material shown = Dominant(BlockTile(set.folder, offset), set, n);
      bool fits = false;
      for (const Reading& r : readings[offset]) {
        fits |= shown == Wanted(r) || (offset >= 72 && r.blocked && shown == kRock);
      }
      EXPECT_TRUE(fits) << set.folder << " block offset " << offset << " altitude offset "
                        << readings[offset][0].altitudeOffset << ", shows ground " << n[kGround]
                        << " rock " << n[kRock] << " top " << n[kTop];
    }
  }
  EXPECT_EQ(checked, 2 * (72 - 16 + 32));  // 16 main tiles are read by no stamp
}

// The four sets differ only in their soils: every tile of every set has its
// rock where the same tile of "by" has it.
TEST_F(RockTileMaterials, AllSetsShareOneShape) {
  for (const RockSet& set : kSets) {
    for (int offset = 0; offset < 72 + 32; ++offset) {
      const QImage tile = BlockTile(set.folder, offset);
      const QImage reference = BlockTile("rock02_by", offset);
      int differ = 0;
      for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
          const Material m = Classify(tile.pixel(x, y), set);
          if ((m == kRock) != (Classify(reference.pixel(x, y), kSets[0]) == kRock)) ++differ;
        }
      }
      EXPECT_LT(differ, 40) << set.folder << " block offset " << offset;
    }
  }
}

// The two soils and the rock are told apart at all: a picture drawn in one
// colour would pass the map checks above by accident only if this failed.
TEST_F(RockTileMaterials, SoilsAndRockAreDistinct) {
  EXPECT_GT(std::hypot(soilColour_[kBrown].r - soilColour_[kYellow].r,
                       soilColour_[kBrown].g - soilColour_[kYellow].g,
                       soilColour_[kBrown].b - soilColour_[kYellow].b),
            60.0);
  std::array<int, kMaterials> n{};
  Dominant(LoadRockTile("rock02_by", "main", 4, 5), kSets[0], n);
  EXPECT_GT(n[kRock], 600);  // the middle of the front face
}

double Distance(QRgb c, const Colour& m) {
  return std::hypot(qRed(c) - m.r, qGreen(c) - m.g, qBlue(c) - m.b);
}

// The radar colours every square with pixel (16, 16) of its tile. That
// pixel stands for the tile: it is the mean colour of the tile's most common
// material, so the mini-map shows faces, tops and ground in their own
// colours, and a flat ground, whose squares show eight different tiles, in
// one colour instead of a plaid.
TEST_F(RockTileMaterials, TheRadarPixelOfEveryTileStandsForTheTile) {
  constexpr std::array<int, 8> kFlat = {70, 71, 60, 61, 10, 11, 0, 1};
  for (const RockSet& set : kSets) {
    for (int offset = 0; offset < 72 + 32; ++offset) {
      const QImage tile = BlockTile(set.folder, offset);
      std::array<int, kMaterials> n{};
      const Material dominant = Dominant(tile, set, n);
      Colour sum;
      int count = 0;
      for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
          Material m = Classify(tile.pixel(x, y), set);
          if (set.lower == set.upper && m == kTop) m = kGround;
          if (m != dominant || (x == 16 && y == 16)) continue;
          const QRgb c = tile.pixel(x, y);
          sum.r += qRed(c), sum.g += qGreen(c), sum.b += qBlue(c), ++count;
        }
      }
      const Colour mean{sum.r / count, sum.g / count, sum.b / count};
      EXPECT_LT(Distance(tile.pixel(16, 16), mean), 16.0)
          << set.folder << " block offset " << offset;
    }
    std::array<int, 3> low{255, 255, 255}, high{0, 0, 0};
    for (int offset : kFlat) {
      const QRgb c = BlockTile(set.folder, offset).pixel(16, 16);
      const int channels[3] = {qRed(c), qGreen(c), qBlue(c)};
      for (int k = 0; k < 3; ++k) {
        low[k] = std::min(low[k], channels[k]), high[k] = std::max(high[k], channels[k]);
      }
    }
    for (int k = 0; k < 3; ++k) EXPECT_LE(high[k] - low[k], 6) << set.folder << " channel " << k;
  }
  // The paint tiles are of one material each.
  for (const char* file :
       {"BITMAPS/TILE/TILE005.BMP", "BITMAPS/TILE/TILE001.BMP", "BITMAPS/TILE/PAINT002.BMP",
        "BITMAPS/TILE/PAINT003.BMP", "BITMAPS/TILE/PAINT004.BMP", "BITMAPS/TILE/PAINT005.BMP",
        "BITMAPS/TILE/PAINT006.BMP", "BITMAPS/TILE/PAINT007.BMP"}) {
    const QImage tile = LoadAsset(file);
    EXPECT_LT(Distance(tile.pixel(16, 16), MeanColour({tile})), 3.0) << file;
  }
}

// The faces are lit mostly from above, a little from the upper left: the
// face that looks south-west is lighter than the one that looks south-east,
// enough to show a hill's form, but so little that where composition puts
// the two side by side, at every joint of a straight edge, no hard seam
// shows.
TEST_F(RockTileMaterials, FacesOfBothSidesDifferLittleInLight) {
  auto rockLight = [&](int major, int minor) {
    const QImage tile = LoadRockTile("rock02_by", "main", major, minor);
    double sum = 0;
    int n = 0;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        const QRgb c = tile.pixel(x, y);
        if (Classify(c, kSets[0]) != kRock) continue;
        sum += (qRed(c) + qGreen(c) + qBlue(c)) / 3.0, ++n;
      }
    }
    return sum / n;
  };
  // The middles of the front faces, left and right of the front corner.
  const double ratio = rockLight(4, 4) / rockLight(4, 7);
  EXPECT_GT(ratio, 1.05);
  EXPECT_LT(ratio, 1.3);
}

// A map of one stamp everywhere, laid out as the composition lays it: every
// square row shows the stamp's upper row of tiles from its cell's column, odd
// rows shifted by two squares, their first two squares the lower row's first
// two tiles of the cell above.
QImage ComposeUniform(const char* set, const std::array<int, 8>& stamp) {
  QImage map(12 * 32, 6 * 32, QImage::Format_RGB32);
  for (int row = 0; row < 6; ++row) {
    for (int column = 0; column < 12; ++column) {
      const bool odd = row % 2 == 1;
      int offset;
      if (odd && column < 2) {
        offset = stamp[4 + column];
      } else {
        offset = stamp[(column - (odd ? 2 : 0) + 4) % 4];
      }
      const QImage tile = LoadRockTile(set, "main", offset / 12, offset % 12);
      for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) map.setPixel(32 * column + x, 32 * row + y, tile.pixel(x, y));
      }
    }
  }
  return map;
}

double Step(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
         std::abs(qBlue(a) - qBlue(b));
}

// Mean colour step between neighbouring pixels across tile edges, divided
// by the mean step inside tiles: near 1 for a seamless texture.
double SeamRatio(const QImage& map) {
  double across = 0, inside = 0;
  int nAcross = 0, nInside = 0;
  for (int y = 0; y < map.height(); ++y) {
    for (int x = 0; x + 1 < map.width(); ++x) {
      const double s = Step(map.pixel(x, y), map.pixel(x + 1, y));
      if (x % 32 == 31) {
        across += s, ++nAcross;
      } else {
        inside += s, ++nInside;
      }
    }
  }
  for (int y = 0; y + 1 < map.height(); ++y) {
    for (int x = 0; x < map.width(); ++x) {
      const double s = Step(map.pixel(x, y), map.pixel(x, y + 1));
      if (y % 32 == 31) {
        across += s, ++nAcross;
      } else {
        inside += s, ++nInside;
      }
    }
  }
  return (across / nAcross) / (inside / nInside);
}

TEST(RockTileSeams, FlatGroundAndPlateauTopAreSeamless) {
  constexpr std::array<int, 8> kFlat = {70, 71, 60, 61, 10, 11, 0, 1};
  constexpr std::array<int, 8> kAllRaised = {28, 29, 30, 31, 40, 41, 42, 43};
  for (const RockSet& set : kSets) {
    EXPECT_LT(SeamRatio(ComposeUniform(set.folder, kFlat)), 1.3) << set.folder;
    EXPECT_LT(SeamRatio(ComposeUniform(set.folder, kAllRaised)), 1.3) << set.folder;
  }
}

// The seam measure itself sees a seam: the flat ground next to the rock
// face tiles in the wrong places is far from seamless.
TEST(RockTileSeams, MisplacedTilesShowSeams) {
  constexpr std::array<int, 8> kWrong = {70, 5, 60, 17, 10, 11, 0, 1};
  EXPECT_GT(SeamRatio(ComposeUniform("rock02_by", kWrong)), 1.3);
}

}  // namespace
}  // namespace artgen_test
