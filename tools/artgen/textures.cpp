#include "tools/artgen/textures.h"

#include <cmath>

#include "tools/artgen/noise.h"

namespace artgen {

namespace {

// Dried mud: dark wet hollows, lighter crusted plates split by cracks, a
// scatter of small stones.
Rgb BrownMud(double x, double y) {
  // The map repeats every 128 x 64 diamond, so large patches would line up
  // into bands: the tone changes only at the scale of the crust plates.
  const Rgb wet{82, 60, 42}, base{104, 77, 52}, dry{122, 94, 64};
  const double patches = LatticeFbm(x, y, 4, 3, 11);
  Rgb c = patches < 0.5 ? Mix(wet, base, Smoothstep(0.3, 0.5, patches))
                        : Mix(base, dry, Smoothstep(0.5, 0.7, patches));
  c = c * (0.9 + 0.2 * LatticeFbm(x, y, 16, 3, 12));
  const CellularSample plates = LatticeCells(x, y, 5, 13);
  const double crack = 1.0 - Smoothstep(0.6, 2.2, plates.second - plates.nearest);
  const double plateTone = 0.94 + 0.12 * ((plates.id & 255) / 255.0);
  c = c * plateTone * (1.0 - 0.35 * crack * Smoothstep(0.35, 0.55, patches));
  const CellularSample stones = LatticeCells(x, y, 9, 14);
  if ((stones.id & 7) < 3 && stones.nearest < 1.6 + (stones.id >> 29) * 0.4) {
    const double lit = LatticeNoise(x - 1, y - 1, 32, 15) > 0.5 ? 1.18 : 1.05;
    c = Mix(c, Rgb{142, 122, 98} * lit, 0.85);
  }
  return c;
}

// Sulphur flats: ochre crust with bright yellow crystal beds, greenish stains
// and glinting specks.
Rgb YellowSulphur(double x, double y) {
  const Rgb stain{156, 144, 64}, base{178, 156, 66}, bright{204, 184, 78};
  const double beds = LatticeFbm(x, y, 4, 3, 21);
  Rgb c = beds < 0.5 ? Mix(stain, base, Smoothstep(0.32, 0.5, beds))
                     : Mix(base, bright, Smoothstep(0.52, 0.72, beds));
  c = c * (0.9 + 0.2 * LatticeFbm(x, y, 16, 3, 22));
  const CellularSample grains = LatticeCells(x, y, 6, 23);
  c = c * (1.0 - 0.18 * (1.0 - Smoothstep(0.5, 1.8, grains.second - grains.nearest)));
  const CellularSample specks = LatticeCells(x, y, 11, 24);
  if ((specks.id & 7) < 3 && specks.nearest < 1.2) c = Mix(c, Rgb{246, 234, 150}, 0.8);
  if ((specks.id & 15) == 9 && specks.nearest < 1.3) c = c * 0.7;
  return c;
}

}  // namespace

Rgb SoilColour(Soil soil, double x, double y) {
  return soil == Soil::BrownMud ? BrownMud(x, y) : YellowSulphur(x, y);
}

namespace {

// Vertical streaks of the faces: a function of x alone with a period of 64
// pixels, which keeps the lattice period.
double Streaks(double x) {
  double sum = 0, weight = 0.6;
  for (int cells = 8; cells <= 32; cells *= 2, weight *= 0.5) {
    const double p = x / 64.0 * cells, f = std::floor(p);
    const int i = static_cast<int>(f);
    const double t = p - f, s = t * t * (3 - 2 * t);
    const double v0 = HashUnit((i % cells + cells) % cells, cells, 34);
    const double v1 = HashUnit(((i + 1) % cells + cells) % cells, cells, 34);
    sum += weight * (v0 + (v1 - v0) * s);
  }
  return sum / 1.05;
}

}  // namespace

Rgb RockColour(double x, double y, double height) {
  const Rgb dark{70, 70, 78}, light{146, 142, 144};
  const double grain = LatticeFbm(x, y, 8, 3, 31);
  const double warp = 0.12 * (LatticeNoise(x, y, 4, 32) - 0.5);
  const double strata = 0.5 + 0.5 * std::sin((height + warp) * 21.0);
  const double streak = Streaks(x);
  Rgb c = Mix(dark, light, std::clamp(0.1 + 0.3 * grain + 0.25 * strata + 0.4 * streak, 0.0, 1.0));
  // Thin dark bedding lines between the layers, and cracks down the face.
  const double layer = std::fmod((height + warp) * 4.0 + 8.0, 1.0);
  if (layer < 0.07) c = c * 0.72;
  if (streak < 0.3 && LatticeNoise(x, y, 16, 35) > 0.45) c = c * 0.78;
  const CellularSample blocks = LatticeCells(x, y, 6, 33);
  c = c * (1.0 - 0.12 * (1.0 - Smoothstep(0.3, 1.2, blocks.second - blocks.nearest)));
  return c * (0.95 + 0.1 * ((blocks.id & 255) / 255.0));
}

}  // namespace artgen
