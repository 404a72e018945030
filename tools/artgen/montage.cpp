/*
 * Lays the drawn images out on one fixed 1000 x 1248 sheet, working downwards: a row per rock set,
 * a row of small bitmaps, the marker with cursors and trees, then the ramps. Images are looked up
 * by path, and one that is absent is skipped without an error. A running x and y carry the
 * position from one placement to the next, so the order of the calls decides the layout.
 */
#include "tools/artgen/montage.h"

#include <QPainter>
#include <cstdio>
#include <string>

namespace artgen {

namespace {

const ArtFile* Find(const std::vector<ArtFile>& files, const std::string& path) {
  for (const ArtFile& f : files) {
    if (f.path == path) return &f;
  }
  return nullptr;
}

// Copies an image, showing its transparent pixels (alpha 0 in sprites,
// black in keyed bitmaps) as a checkerboard.
void PlaceShowingTransparency(QImage& sheet, const QImage& image, int x0, int y0, bool keyed) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y);
      // RGB32 bitmaps report alpha 255, so with `keyed` false none of their pixels count as clear,
      // not even black ones.
      const bool clear = keyed ? (c & 0xFFFFFF) == 0 : qAlpha(c) == 0;
      const QRgb checker = ((x / 8 + y / 8) & 1) ? qRgb(96, 96, 104) : qRgb(120, 120, 128);
      sheet.setPixel(x0 + x, y0 + y, clear ? checker : (c | 0xFF000000u));
    }
  }
}

// Puts the tiles of one folder back at their places (major row, minor column).
void PlaceTiles(QImage& sheet, const std::vector<ArtFile>& files, const std::string& folder,
                int firstMajor, int lastMajor, int firstMinor, int lastMinor, int x0, int y0) {
  // The painter ends with this function, before the sheet is next changed pixel by pixel.
  QPainter p(&sheet);
  for (int major = firstMajor; major <= lastMajor; ++major) {
    for (int minor = firstMinor; minor <= lastMinor; ++minor) {
      char name[32];
      std::snprintf(name, sizeof name, "tile_%04d_%04d.bmp", major, minor);
      if (const ArtFile* f = Find(files, folder + name)) {
        // Offsets count from the first tile of the range: in lr/, tile_0001_0006 lands exactly at
        // (x0, y0).
        p.drawImage(x0 + 32 * (minor - firstMinor), y0 + 32 * (major - firstMajor), f->image);
      }
    }
  }
}

}  // namespace

QImage BuildMontage(const std::vector<ArtFile>& files) {
  constexpr int kGap = 16, kSetRow = 192 + kGap;
  QImage sheet(1000, kGap + 4 * kSetRow + (64 + kGap) + (160 + kGap) + (128 + kGap),
               QImage::Format_RGB32);
  sheet.fill(qRgb(40, 40, 48));
  const char* sets[] = {"rock02_by", "rock02_yy", "rock02_bb", "rock02_yb"};
  int y = kGap;
  for (const char* set : sets) {
    const std::string root = std::string("tile/") + set + "/";
    PlaceTiles(sheet, files, root + "main/", 0, 5, 0, 11, kGap, y);
    // The main picture is 12 tiles or 384 pixels wide, so lr starts at x = 416 and, 4 tiles wide,
    // ends at 544; ud follows at 560.
    PlaceTiles(sheet, files, root + "lr/", 1, 4, 6, 9, 2 * kGap + 384, y);
    PlaceTiles(sheet, files, root + "ud/", 3, 4, 2, 9, 3 * kGap + 384 + 128, y);
    y += kSetRow;
  }
  int x = kGap;
  auto place = [&](const std::string& path, bool keyed, int atY) {
    const ArtFile* f = Find(files, path);
    if (!f) return;
    PlaceShowingTransparency(sheet, f->image, x, atY, keyed);
    // Only a placed image advances x, so later ones close up over a missing one.
    x += f->image.width() + kGap / 2;
  };
  place("BITMAPS/TILE/TILE005.BMP", false, y);
  place("BITMAPS/TILE/TILE001.BMP", false, y);
  place("BITMAPS/build_grids/grid_verde32.bmp", true, y);
  place("BITMAPS/build_grids/grid_rosu32.bmp", true, y);
  for (int i = 0; i <= 10; ++i) {
    char name[64];
    std::snprintf(name, sizeof name, "BITMAPS/res01/res01%04d.bmp", i);
    place(name, true, y);
  }
  y += 64 + kGap;
  x = kGap;
  place("BITMAPS/player_toolbar/player_st_pos_large.bmp", true, y);
  const int cursorsX = x;
  const char* cursors[] = {"romb_red_down", "romb_green_down", "romb_red_up", "romb_green_up",
                           "romb_green"};
  for (int i = 0; i < 5; ++i) {
    // Overrides the running x to wrap the cursors three to a row; the fifth, i = 4, goes to column
    // 1 of the second row.
    x = cursorsX + (i % 3) * (128 + kGap / 2);
    place(std::string("BITMAPS/isometric/") + cursors[i] + ".bmp", true, y + (i / 3) * (64 + kGap));
  }
  x = cursorsX + 3 * (128 + kGap / 2);
  place("sprites_565/doads/trees/tree01_565.pze", false, y);
  place("sprites_565/doads/trees/tree02_565.pze", false, y);
  y += 160 + kGap;
  x = kGap;
  place("sprites_565/doads/ramp01/ramp01_565.pze", false, y);
  place("sprites_565/doads/ramp02/ramp02_565.pze", false, y);
  return sheet;
}

}  // namespace artgen
