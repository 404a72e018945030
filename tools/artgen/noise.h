#pragma once
// Deterministic noise for the artwork. The terrain noise is periodic on the
// iso cell lattice (one period is a 128 x 64 diamond: the vectors (64, 32)
// and (-64, 32)), because the composed map repeats every tile picture once
// per cell: any texture with that period joins seamlessly across tiles.

#include <cstdint>

namespace artgen {

uint32_t Hash(int32_t x, int32_t y, uint32_t seed);
// Uniform in [0, 1).
double HashUnit(int32_t x, int32_t y, uint32_t seed);

// Value noise in [0, 1) on `cells` x `cells` lattice cells per diamond,
// smoothly interpolated; periodic on the cell lattice.
double LatticeNoise(double x, double y, int cells, uint32_t seed);
// Sum of `octaves` LatticeNoise layers from `cells` up, each twice as fine
// and half as strong; in [0, 1).
double LatticeFbm(double x, double y, int cells, int octaves, uint32_t seed);

struct CellularSample {
  double nearest = 0;  // ground distance in pixels to the nearest feature point
  double second = 0;   // to the second nearest
  uint32_t id = 0;     // hash of the nearest feature point
};
// Jittered feature points, `cells` per lattice axis and diamond; distances
// are measured on the ground (screen y counts twice).
CellularSample LatticeCells(double x, double y, int cells, uint32_t seed);

// Plain value noise in [0, 1) over a unit grid (for sprites, not periodic).
double ValueNoise(double x, double y, uint32_t seed);

}  // namespace artgen
