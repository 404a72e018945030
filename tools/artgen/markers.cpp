// The bitmaps besides the rock tiles: the two paint tiles, the resource
// field, the build-grid squares, the start marker and the rhombus cursors.
// Black is transparent in all of them but the two tiles.
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/artgen/artwork.h"
#include "tools/artgen/colour.h"
#include "tools/artgen/noise.h"
#include "tools/artgen/radar_sample.h"

namespace artgen {

namespace {

QImage BlackImage(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(qRgb(0, 0, 0));
  return image;
}

// Slot 0: what lies past the map's edge. A dark slate with a faint weave.
QImage OutsideTile() {
  QImage tile(32, 32, QImage::Format_RGB32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const bool weave = ((x + y) & 7) == 0 || ((x - y) & 7) == 0;
      const double n = 0.9 + 0.2 * HashUnit(x, y, 41);
      tile.setPixel(x, y, Opaque(Rgb{30, 34, 44} * (weave ? 1.35 * n : n)));
    }
  }
  WriteRadarSample(tile);
  return tile;
}

// Slot 1: the blocked paint tile, hazard stripes in a dark frame.
QImage BlockedTile() {
  QImage tile(32, 32, QImage::Format_RGB32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const bool frame = x < 2 || y < 2 || x > 29 || y > 29;
      const bool stripe = ((x + y) / 6) % 2 == 0;
      Rgb c = frame ? Rgb{40, 30, 28} : stripe ? Rgb{200, 40, 30} : Rgb{46, 40, 36};
      tile.setPixel(x, y, Opaque(c * (0.92 + 0.16 * HashUnit(x, y, 42))));
    }
  }
  WriteRadarSample(tile);
  return tile;
}

// A mineral field: a mound of rubble with blue crystal spires. Image `stage`
// (0 full .. 10 nearly spent) shows fewer and shorter crystals.
QImage ResourceField(int stage) {
  QImage image = BlackImage(64, 64);
  const double left = 1.0 - stage / 11.0;
  // Rubble mound, an ellipse lit from the upper left.
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const double dx = (x - 32) / 28.0, dy = (y - 44) / 12.0;
      const double d = dx * dx + dy * dy;
      if (d > 1.0 - 0.35 * ValueNoise(x * 0.4, y * 0.4, 43)) continue;
      const double lit = 1.0 - 0.35 * (dx + dy) - 0.2 * d;
      image.setPixel(x, y, Opaque(Rgb{96, 88, 84} * (lit * (0.8 + 0.4 * HashUnit(x, y, 44)))));
    }
  }
  struct Spire {
    double x, base, height, width;
  };
  const Spire spires[] = {{32, 46, 34, 7}, {22, 48, 24, 6}, {42, 47, 27, 6}, {15, 44, 16, 5},
                          {50, 44, 18, 5}, {28, 52, 17, 5}, {38, 53, 14, 5}, {10, 50, 10, 4}};
  const int shown = std::max(1, static_cast<int>(std::lround(8 * left + 0.49)));
  for (int i = shown - 1; i >= 0; --i) {
    const Spire& s = spires[i];
    const double height = s.height * (0.45 + 0.55 * left);
    for (int y = static_cast<int>(s.base - height); y <= static_cast<int>(s.base); ++y) {
      const double t = (s.base - y) / height;  // 0 at the base, 1 at the tip
      const double half = s.width * (t < 0.75 ? 1.0 : (1.0 - t) / 0.25);
      for (int x = static_cast<int>(s.x - half); x <= static_cast<int>(s.x + half); ++x) {
        if (x < 0 || x > 63 || y < 0 || y > 63) continue;
        const double side = (x - s.x) / std::max(half, 0.5);  // -1 left .. 1 right
        Rgb c = side < -0.2   ? Rgb{150, 220, 255}
                : side < 0.35 ? Rgb{70, 150, 230}
                              : Rgb{30, 80, 170};
        if (std::fabs(side + 0.6) < 0.15 && t > 0.2) c = Rgb{225, 248, 255};
        image.setPixel(x, y, Opaque(c * (0.85 + 0.3 * t)));
      }
    }
  }
  return image;
}

// A 32 x 32 square frame in one colour, open inside.
QImage GridSquare(Rgb colour) {
  QImage image = BlackImage(32, 32);
  for (int i = 0; i < 32; ++i) {
    for (int edge : {0, 31}) {
      image.setPixel(i, edge, Opaque(colour));
      image.setPixel(edge, i, Opaque(colour));
    }
  }
  return image;
}

// The editor copies the start marker two pixels at a time (columns 2k and
// 2k + 1) and leaves out only pairs that are both black, so a pair of one
// black and one coloured pixel would show its black half as a dot. Every
// such pair takes the colour of its coloured half.
void ClosePixelPairs(QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x + 1 < image.width(); x += 2) {
      const QRgb left = image.pixel(x, y) & 0xFFFFFF, right = image.pixel(x + 1, y) & 0xFFFFFF;
      if (left == 0 && right != 0) image.setPixel(x, y, image.pixel(x + 1, y));
      if (right == 0 && left != 0) image.setPixel(x + 1, y, image.pixel(x, y));
    }
  }
}

// The large start marker: a ring with four pointers around a flag.
QImage StartMarker() {
  QImage image = BlackImage(160, 160);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, false);
  const QColor light(Opaque(Rgb{250, 236, 120})), dark(Opaque(Rgb{150, 110, 20}));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(dark, 7));
  p.drawEllipse(QPointF(80, 80), 62, 62);
  p.setPen(QPen(light, 3));
  p.drawEllipse(QPointF(80, 80), 62, 62);
  p.setPen(Qt::NoPen);
  for (int k = 0; k < 4; ++k) {
    p.save();
    p.translate(80, 80);
    p.rotate(90.0 * k);
    p.setBrush(dark);
    p.drawPolygon(QPolygonF({QPointF(-12, -78), QPointF(12, -78), QPointF(0, -56)}));
    p.setBrush(light);
    p.drawPolygon(QPolygonF({QPointF(-7, -76), QPointF(7, -76), QPointF(0, -62)}));
    p.restore();
  }
  p.setBrush(QColor(Opaque(Rgb{120, 96, 70})));
  p.drawRect(77, 42, 6, 66);
  p.setBrush(QColor(Opaque(Rgb{230, 60, 40})));
  p.drawPolygon(QPolygonF({QPointF(83, 44), QPointF(122, 56), QPointF(83, 70)}));
  p.setBrush(QColor(Opaque(Rgb{90, 80, 70})));
  p.drawEllipse(QPointF(80, 108), 18, 6);
  p.end();
  ClosePixelPairs(image);
  return image;
}

// A 128 x 64 diamond outline; `mark` 0 none, -1 a down arrow, 1 an up arrow.
QImage Rhombus(Rgb colour, int mark) {
  QImage image = BlackImage(128, 64);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, false);
  const QColor line(Opaque(colour)), shade(Opaque(colour * 0.55));
  const QPolygonF diamond({QPointF(64, 1), QPointF(126, 32), QPointF(64, 62), QPointF(1, 32)});
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(shade, 3));
  p.drawPolygon(diamond);
  p.setPen(QPen(line, 1));
  p.drawPolygon(diamond);
  if (mark != 0) {
    const double tip = mark > 0 ? 14 : 50, back = mark > 0 ? 30 : 34;
    p.setPen(QPen(shade, 1));
    p.setBrush(line);
    p.drawPolygon(QPolygonF({QPointF(64, tip), QPointF(78, back), QPointF(50, back)}));
    const double stemTop = mark > 0 ? back : 14, stemBottom = mark > 0 ? 50 : back;
    p.drawRect(QRectF(59, stemTop, 10, stemBottom - stemTop));
  }
  return image;
}

}  // namespace

void DrawMarkers(std::vector<ArtFile>& out) {
  for (int i = 0; i <= 10; ++i) {
    char name[64];
    std::snprintf(name, sizeof name, "BITMAPS/res01/res01%04d.bmp", i);
    out.push_back({name, FileKind::Bitmap, ResourceField(i)});
  }
  out.push_back({"BITMAPS/TILE/TILE005.BMP", FileKind::Bitmap, OutsideTile()});
  out.push_back({"BITMAPS/TILE/TILE001.BMP", FileKind::Bitmap, BlockedTile()});
  out.push_back(
      {"BITMAPS/build_grids/grid_verde32.bmp", FileKind::Bitmap, GridSquare({40, 220, 60})});
  out.push_back(
      {"BITMAPS/build_grids/grid_rosu32.bmp", FileKind::Bitmap, GridSquare({230, 40, 40})});
  out.push_back(
      {"BITMAPS/player_toolbar/player_st_pos_large.bmp", FileKind::Bitmap, StartMarker()});
  const Rgb red{235, 50, 40}, green{60, 230, 70};
  out.push_back({"BITMAPS/isometric/romb_red_down.bmp", FileKind::Bitmap, Rhombus(red, -1)});
  out.push_back({"BITMAPS/isometric/romb_green_down.bmp", FileKind::Bitmap, Rhombus(green, -1)});
  out.push_back({"BITMAPS/isometric/romb_red_up.bmp", FileKind::Bitmap, Rhombus(red, 1)});
  out.push_back({"BITMAPS/isometric/romb_green_up.bmp", FileKind::Bitmap, Rhombus(green, 1)});
  out.push_back({"BITMAPS/isometric/romb_green.bmp", FileKind::Bitmap, Rhombus(green, 0)});
}

}  // namespace artgen
