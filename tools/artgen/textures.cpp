#include "tools/artgen/textures.h"

#include <algorithm>
#include <cmath>

#include "tools/artgen/noise.h"

namespace artgen {

namespace {

// The ground repeats once per iso cell (a 128 x 64 diamond, four tiles), so
// anything larger than a few pixels shows as a pattern across the screen:
// the soils keep their tone nearly even at that scale and put their detail
// into small, roundish features spread evenly over the cell.

// Dried mud: crusted plates of slightly different tone, split by broken
// cracks, with a scatter of small stones lit from the upper left.
Rgb BrownMud(double x, double y) {
  Rgb c = Rgb{104, 78, 54} * (0.96 + 0.08 * LatticeFbm(x, y, 4, 2, 11));
  c = c * (0.9 + 0.2 * LatticeFbm(x, y, 16, 3, 12));
  const CellularSample plates = LatticeCells(x, y, 7, 13);
  c = c * (0.94 + 0.12 * ((plates.id & 255) / 255.0));
  // The cracks come and go along their length instead of drawing a net.
  const double crack = 1.0 - Smoothstep(0.5, 1.6, plates.second - plates.nearest);
  c = c * (1.0 - 0.3 * crack * Smoothstep(0.4, 0.6, LatticeNoise(x, y, 24, 16)));
  const CellularSample stones = LatticeCells(x, y, 12, 14);
  if ((stones.id & 7) < 2) {
    const double r = 1.3 + (stones.id >> 30) * 0.35;
    if (stones.nearest < r) {
      const double lit = LatticeNoise(x - 1, y - 1, 48, 15) > 0.5 ? 1.12 : 1.0;
      c = Mix(c, Rgb{140, 118, 92} * lit, 0.8);
    } else if (stones.nearest < r + 1.0 && (stones.id & 8) != 0) {
      c = c * 0.86;  // the stone's shadow
    }
  }
  return c;
}

// Sulphur flats: an ochre crust of small crystal facets of varying tone,
// their borders faintly darker, with bright glints and a few dark specks.
Rgb YellowSulphur(double x, double y) {
  Rgb c = Rgb{180, 158, 68} * (0.96 + 0.08 * LatticeFbm(x, y, 4, 2, 21));
  c = c * (0.92 + 0.16 * LatticeFbm(x, y, 16, 3, 22));
  const CellularSample facets = LatticeCells(x, y, 8, 23);
  const double tone = (facets.id & 255) / 255.0;
  c = Mix(c * (0.97 + 0.06 * tone), Rgb{206, 188, 84}, 0.1 * tone * tone);
  c = c * (1.0 - 0.12 * (1.0 - Smoothstep(0.4, 1.5, facets.second - facets.nearest)));
  const CellularSample specks = LatticeCells(x, y, 13, 24);
  if ((specks.id & 7) < 2 && specks.nearest < 1.1) c = Mix(c, Rgb{244, 232, 150}, 0.75);
  if ((specks.id & 15) == 9 && specks.nearest < 1.2) c = c * 0.72;
  return c;
}

}  // namespace

Rgb SoilColour(Soil soil, double x, double y) {
  return soil == Soil::BrownMud ? BrownMud(x, y) : YellowSulphur(x, y);
}

// Weathered rock: bands of strata that follow the height, warped and of
// uneven thickness, broken into small facets of varying tone. Nothing runs
// straight down the face: the face of every cell edge is the same picture,
// so a vertical mark would repeat every 64 pixels along an edge.
Rgb RockColour(double x, double y, double height) {
  const Rgb dark{86, 84, 88}, light{172, 166, 160};
  const double warp = 0.08 * (LatticeFbm(x, y, 4, 2, 32) - 0.5);
  const double s = height + warp;
  const double strata = 0.5 + 0.3 * std::sin(s * 19.0) + 0.2 * std::sin(s * 43.0 + 1.3);
  const double grain = LatticeFbm(x, y, 16, 3, 31);
  Rgb c = Mix(dark, light, std::clamp(0.1 + 0.5 * strata + 0.35 * grain, 0.0, 1.0));
  const CellularSample facets = LatticeCells(x, y, 10, 33);
  c = c * (0.93 + 0.14 * ((facets.id & 255) / 255.0));
  // Facet borders show as short, broken cracks.
  const double crack = 1.0 - Smoothstep(0.3, 1.0, facets.second - facets.nearest);
  return c * (1.0 - 0.16 * crack * Smoothstep(0.45, 0.6, LatticeNoise(x, y, 32, 35)));
}

}  // namespace artgen
