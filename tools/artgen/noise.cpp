/*
 * Turns integer coordinates and a seed into repeatable pseudo-random values and blends these into
 * smooth or cellular textures. The lattice functions first convert pixels to diamond coordinates,
 * then wrap the cell indices before hashing, which makes opposite edges of a period read the same
 * values. No state is kept, so equal arguments give equal results in any call order.
 */
#include "tools/artgen/noise.h"

#include <cmath>

namespace artgen {

uint32_t Hash(int32_t x, int32_t y, uint32_t seed) {
  uint32_t h = seed * 0x9E3779B9u;
  h ^= static_cast<uint32_t>(x) * 0x85EBCA6Bu;
  h = (h << 13) | (h >> 19);
  h ^= static_cast<uint32_t>(y) * 0xC2B2AE35u;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

double HashUnit(int32_t x, int32_t y, uint32_t seed) {
  // Keeps the upper 24 bits, so the largest result is 16777215 / 16777216, just below 1.
  return (Hash(x, y, seed) >> 8) * (1.0 / 16777216.0);
}

namespace {

// Lattice coordinates: one unit per diamond along each of the two axes.
void ToLattice(double x, double y, double& s, double& t) {
  // Pixel (64, 32) gives s = 1, t = 0 and pixel (-64, 32) gives s = 0, t = 1.
  s = (x / 64.0 + y / 32.0) * 0.5;
  t = (y / 32.0 - x / 64.0) * 0.5;
}

int Wrap(int v, int n) {
  // A C++ remainder takes the dividend's sign: -1 % 4 is -1, which then becomes 3.
  const int m = v % n;
  return m < 0 ? m + n : m;
}

double Fade(double t) {
  return t * t * t * (t * (t * 6.0 - 15.0) + 10.0);
}

}  // namespace

double LatticeNoise(double x, double y, int cells, uint32_t seed) {
  double s, t;
  ToLattice(x, y, s, t);
  s *= cells;
  t *= cells;
  const double fs = std::floor(s), ft = std::floor(t);
  const int i = static_cast<int>(fs), j = static_cast<int>(ft);
  const double u = Fade(s - fs), v = Fade(t - ft);
  auto corner = [&](int di, int dj) {
    return HashUnit(Wrap(i + di, cells), Wrap(j + dj, cells), seed);
  };
  const double top = corner(0, 0) + (corner(1, 0) - corner(0, 0)) * u;
  const double bottom = corner(0, 1) + (corner(1, 1) - corner(0, 1)) * u;
  return top + (bottom - top) * v;
}

double LatticeFbm(double x, double y, int cells, int octaves, uint32_t seed) {
  double sum = 0, weight = 1, total = 0;
  for (int o = 0; o < octaves; ++o) {
    // Doubling an integer cell count keeps each octave periodic on the same diamond.
    sum += LatticeNoise(x, y, cells << o, seed + 101u * static_cast<uint32_t>(o)) * weight;
    total += weight;
    weight *= 0.5;
  }
  return sum / total;
}

CellularSample LatticeCells(double x, double y, int cells, uint32_t seed) {
  double s, t;
  ToLattice(x, y, s, t);
  s *= cells;
  t *= cells;
  const int i = static_cast<int>(std::floor(s)), j = static_cast<int>(std::floor(t));
  CellularSample out{1e9, 1e9, 0};
  for (int dj = -1; dj <= 1; ++dj) {
    for (int di = -1; di <= 1; ++di) {
      const int ci = Wrap(i + di, cells), cj = Wrap(j + dj, cells);
      // The position uses the unwrapped index and the hash the wrapped one, so a point across the
      // period's edge is the same point at its true distance.
      const double ps = i + di + 0.1 + 0.8 * HashUnit(ci, cj, seed);
      const double pt = j + dj + 0.1 + 0.8 * HashUnit(ci, cj, seed + 7u);
      const double ds = (ps - s) / cells, dt = (pt - t) / cells;
      // Inverse of ToLattice, with y doubled again for ground distance: ds = 1, dt = 0 gives (64,
      // 64).
      const double dx = 64.0 * (ds - dt), dy = 32.0 * (ds + dt) * 2.0;
      const double d = std::sqrt(dx * dx + dy * dy);
      if (d < out.nearest) {
        out.second = out.nearest;
        out.nearest = d;
        out.id = Hash(ci, cj, seed + 13u);
      } else if (d < out.second) {
        out.second = d;
      }
    }
  }
  return out;
}

double ValueNoise(double x, double y, uint32_t seed) {
  const double fx = std::floor(x), fy = std::floor(y);
  const int i = static_cast<int>(fx), j = static_cast<int>(fy);
  const double u = Fade(x - fx), v = Fade(y - fy);
  auto corner = [&](int di, int dj) { return HashUnit(i + di, j + dj, seed); };
  const double top = corner(0, 0) + (corner(1, 0) - corner(0, 0)) * u;
  const double bottom = corner(0, 1) + (corner(1, 1) - corner(0, 1)) * u;
  return top + (bottom - top) * v;
}

}  // namespace artgen
