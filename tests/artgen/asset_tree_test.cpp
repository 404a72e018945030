// The generated asset tree: every file of the asset table is there, in the
// format and at the size the editor loads it, and its colours respect the
// colour key (black transparent, nothing opaque that 565 turns into black).
#include <gtest/gtest.h>

#include <QFile>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "artgen/asset_files.h"
#include "render/asset_table.h"

namespace artgen_test {
namespace {

uint32_t LittleEndian(const QByteArray& bytes, int offset, int size) {
  uint32_t v = 0;
  for (int i = size - 1; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(bytes[offset + i]);
  return v;
}

bool Is565Black(QRgb c) {
  return ((qRed(c) >> 3) | (qGreen(c) >> 2) | (qBlue(c) >> 3)) == 0;
}

TEST(AssetTree, EveryBitmapIsAnUncompressed24BitBitmapOfItsTableSize) {
  int bitmaps = 0;
  for (const AssetEntry& entry : AssetTable()) {
    QFile file(AssetPath(entry.path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << entry.path;
    const QByteArray bytes = file.readAll();
    if (entry.width == 0) {
      EXPECT_GE(bytes.size(), 16) << entry.path;
      continue;
    }
    ++bitmaps;
    ASSERT_GE(bytes.size(), 54) << entry.path;
    EXPECT_EQ(bytes.left(2), QByteArray("BM")) << entry.path;
    EXPECT_EQ(LittleEndian(bytes, 2, 4), static_cast<uint32_t>(bytes.size())) << entry.path;
    EXPECT_EQ(LittleEndian(bytes, 28, 2), 24u) << entry.path;  // bits per pixel
    EXPECT_EQ(LittleEndian(bytes, 30, 4), 0u) << entry.path;   // no compression
    const QImage image = LoadAsset(entry.path);
    ASSERT_FALSE(image.isNull()) << entry.path;
    EXPECT_EQ(image.width(), entry.width) << entry.path;
    EXPECT_EQ(image.height(), entry.height) << entry.path;
  }
  EXPECT_EQ(bitmaps, 11 + 2 + 4 * 104 + 2 + 1 + 5 + 6);
}

// Opaque art must never turn into the key colour on a 565 surface: a tile
// pixel that did would vanish from keyed copies of the view, a marker pixel
// would become a hole. In keyed images black is exactly 0,0,0.
TEST(AssetTree, OnlyTheKeyColourIsBlackIn565) {
  for (const AssetEntry& entry : AssetTable()) {
    if (entry.width == 0) continue;
    const QImage image = LoadAsset(entry.path);
    int transparent = 0, opaque = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QRgb c = image.pixel(x, y) & 0xFFFFFF;
        if (entry.keyed && c == 0) {
          ++transparent;
          continue;
        }
        ++opaque;
        ASSERT_FALSE(Is565Black(c)) << entry.path << " pixel " << x << "," << y;
      }
    }
    EXPECT_GT(opaque, 0) << entry.path;
    if (entry.keyed) {
      EXPECT_GT(transparent, 0) << entry.path;
    }
  }
}

// The start marker is drawn with the paired keyed copy (CopyRectKeyed, over
// columns 2k and 2k + 1 of the image), which leaves a pair out only when
// both of its pixels are black and otherwise writes both: a pair of one
// black and one coloured pixel would put a black dot on the terrain. In
// every image so drawn the two pixels of each pair are both key or both not.
TEST(AssetTree, PairCopiedImagesNeverPairTheKeyWithAColour) {
  for (const char* editorPath : {tesk::kPlayerStartFile}) {
    std::string path = std::string(editorPath).substr(3);  // without "..\"
    std::replace(path.begin(), path.end(), '\\', '/');
    const QImage image = LoadAsset(path);
    ASSERT_FALSE(image.isNull()) << path;
    ASSERT_EQ(image.width() % 2, 0) << path;
    int mixed = 0, pairs = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); x += 2) {
        const bool leftKey = (image.pixel(x, y) & 0xFFFFFF) == 0;
        const bool rightKey = (image.pixel(x + 1, y) & 0xFFFFFF) == 0;
        mixed += leftKey != rightKey;
        pairs += !leftKey;
      }
    }
    EXPECT_EQ(mixed, 0) << path;
    EXPECT_GT(pairs, 1000) << path;  // the marker is there to be drawn
  }
}

TEST(AssetTree, BuildGridsAreOpenSquaresSoTheTerrainShowsThrough) {
  for (const char* name : {"grid_verde32", "grid_rosu32"}) {
    const QImage grid = LoadAsset(std::string("BITMAPS/build_grids/") + name + ".bmp");
    int inside = 0, edge = 0;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        const bool black = (grid.pixel(x, y) & 0xFFFFFF) == 0;
        const bool onEdge = x == 0 || y == 0 || x == 31 || y == 31;
        if (onEdge && !black) ++edge;
        if (x >= 4 && y >= 4 && x < 28 && y < 28 && !black) ++inside;
      }
    }
    EXPECT_EQ(inside, 0) << name;
    EXPECT_EQ(edge, 124) << name;
  }
  const QImage green = LoadAsset("BITMAPS/build_grids/grid_verde32.bmp");
  const QImage red = LoadAsset("BITMAPS/build_grids/grid_rosu32.bmp");
  EXPECT_GT(qGreen(green.pixel(0, 16)), 2 * qRed(green.pixel(0, 16)));
  EXPECT_GT(qRed(red.pixel(0, 16)), 2 * qGreen(red.pixel(0, 16)));
}

// The cursors cover an iso cell: nothing outside the diamond, an outline on
// it; the four hill cursors carry a mark in the middle, the plain one not.
TEST(AssetTree, RhombusCursorsAreDiamondsWithTheirMark) {
  struct Cursor {
    const char* name;
    bool red, marked;
  };
  for (const Cursor& c :
       {Cursor{"romb_red_down", true, true}, Cursor{"romb_green_down", false, true},
        Cursor{"romb_red_up", true, true}, Cursor{"romb_green_up", false, true},
        Cursor{"romb_green", false, false}}) {
    const QImage image = LoadAsset(std::string("BITMAPS/isometric/") + c.name + ".bmp");
    int outside = 0, centre = 0;
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 128; ++x) {
        const bool black = (image.pixel(x, y) & 0xFFFFFF) == 0;
        const double d = std::abs(x + 0.5 - 64) / 64.0 + std::abs(y + 0.5 - 32) / 32.0;
        if (d > 1.08 && !black) ++outside;
        if (d < 0.4 && !black) ++centre;
      }
    }
    EXPECT_EQ(outside, 0) << c.name;
    EXPECT_EQ(centre > 40, c.marked) << c.name;
    const QRgb edge = image.pixel(64, 1);
    EXPECT_EQ(qRed(edge) > qGreen(edge), c.red) << c.name;
  }
}

TEST(AssetTree, ResourceFieldShrinksAsItIsSpent) {
  int previous = 64 * 64 + 1, first = 0;
  for (int i = 0; i <= 10; ++i) {
    char name[64];
    std::snprintf(name, sizeof name, "BITMAPS/res01/res01%04d.bmp", i);
    const QImage image = LoadAsset(name);
    int blue = 0;
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) {
        const QRgb c = image.pixel(x, y);
        if (qBlue(c) > qRed(c) + 40) ++blue;  // crystal, not rubble
      }
    }
    EXPECT_LE(blue, previous) << name;
    EXPECT_GT(blue, 0) << name;
    if (i == 0) first = blue;
    previous = blue;
  }
  EXPECT_GT(first, 3 * previous);
}

}  // namespace
}  // namespace artgen_test
