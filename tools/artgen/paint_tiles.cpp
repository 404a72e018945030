// The paint tiles of slots 2 to 7: walkable ground a designer paints square
// by square (road, dirt path, gravel, grass, sand, cracked ground). Each is
// drawn from functions with a period of 32 pixels, so a painted run of
// squares joins without seams, in the soft, lit-from-the-upper-left style of
// the soils.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "tools/artgen/artwork.h"
#include "tools/artgen/colour.h"
#include "tools/artgen/noise.h"
#include "tools/artgen/radar_sample.h"

namespace artgen {
namespace {

constexpr double kTurn = 2 * std::numbers::pi / 32;  // one period across the tile

// A wave of period 32 / k along x and y, in [-1, 1].
double Wave(double x, double y, int kx, int ky, double phase) {
  return std::sin(kTurn * (kx * x + ky * y) + phase);
}

// Grain that repeats every 32 pixels: per-pixel noise taken modulo the tile.
double Grain(int x, int y, uint32_t seed) {
  return HashUnit(x & 31, y & 31, seed);
}

// Slot 2: a road of fitted grey stones with dark joints.
Rgb Road(int x, int y) {
  const int row = y / 8;
  const int cx = (x + (row % 2) * 4) % 8, cy = y % 8;
  const bool joint = cx == 0 || cy == 0;
  const double stone = 0.85 + 0.3 * HashUnit(((x + (row % 2) * 4) / 8) & 3, row & 3, 61);
  const double lit = cx < 3 && cy < 3 && !joint ? 1.08 : 1.0;
  const Rgb base{128, 126, 120};
  return joint ? Rgb{58, 56, 52} * (0.9 + 0.2 * Grain(x, y, 62))
               : base * (stone * lit * (0.94 + 0.12 * Grain(x, y, 63)));
}

// Slot 3: a dirt path, packed brown earth with two wheel ruts.
Rgb DirtPath(int x, int y) {
  const double rut = std::pow(std::max(0.0, Wave(x, y, 2, 0, 0.4)), 8);
  const double lumps = 0.06 * Wave(x, y, 3, 2, 1.0) + 0.05 * Wave(x, y, 1, 4, 2.1);
  const Rgb earth{132, 98, 62};
  return earth * (0.95 + lumps - 0.25 * rut + 0.1 * Grain(x, y, 64));
}

// Slot 4: gravel, small pebbles of greys and browns.
Rgb Gravel(int x, int y) {
  const double pebble = Grain(x / 2, y / 2, 65);
  const Rgb grey{118, 114, 106}, brown{126, 104, 80};
  const Rgb c = Mix(grey, brown, Grain(x / 2, y / 2, 66));
  const double shade = pebble > 0.8 ? 1.2 : pebble < 0.15 ? 0.65 : 0.95;
  return c * (shade * (0.95 + 0.1 * Grain(x, y, 67)));
}

// Slot 5: short grass, green blades over darker ground.
Rgb Grass(int x, int y) {
  const double blade = Grain(x, y / 3, 68);
  const double patch = 0.08 * Wave(x, y, 1, 1, 0.3) + 0.06 * Wave(x, y, 2, -1, 1.7);
  const Rgb dark{52, 92, 38}, light{96, 150, 58};
  return Mix(dark, light, std::clamp(blade + patch, 0.0, 1.0)) * (0.95 + 0.1 * Grain(x, y, 69));
}

// Slot 6: sand, pale and rippled.
Rgb Sand(int x, int y) {
  const double ripple = 0.07 * Wave(x, y, 1, 3, 0.0) + 0.03 * Wave(x, y, 2, 5, 1.3);
  const Rgb sand{206, 184, 132};
  return sand * (0.96 + ripple + 0.08 * Grain(x, y, 70));
}

// Slot 7: cracked ground, dry clay broken by dark cracks.
Rgb CrackedGround(int x, int y) {
  const double a = std::abs(Wave(x, y, 1, 2, 0.5) + 0.6 * Wave(x, y, 3, -1, 2.0));
  const double b = std::abs(Wave(x, y, -2, 1, 1.1) + 0.5 * Wave(x, y, 1, 3, 0.2));
  const bool crack = a < 0.09 || b < 0.07;
  const Rgb clay{168, 132, 92};
  return crack ? Rgb{70, 50, 34} * (0.9 + 0.2 * Grain(x, y, 71))
               : clay * (0.93 + 0.12 * Grain(x, y, 72));
}

QImage PaintTile(Rgb (*ground)(int, int)) {
  QImage tile(32, 32, QImage::Format_RGB32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) tile.setPixel(x, y, Opaque(ground(x, y)));
  }
  WriteRadarSample(tile);
  return tile;
}

}  // namespace

void DrawPaintTiles(std::vector<ArtFile>& out) {
  Rgb (*const grounds[])(int, int) = {Road, DirtPath, Gravel, Grass, Sand, CrackedGround};
  int slot = 2;
  for (const auto ground : grounds) {
    char name[64];
    std::snprintf(name, sizeof name, "BITMAPS/TILE/PAINT%03d.BMP", slot++);
    out.push_back({name, FileKind::Bitmap, PaintTile(ground)});
  }
}

}  // namespace artgen
