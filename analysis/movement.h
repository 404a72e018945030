#pragma once
// How a unit moves on the map, derived from what the composition and the
// ramps write into the square tiles. A square is open when it lies inside
// the map and is not blocked. A unit steps from an open square to any of
// its eight neighbours that is open:
// - between squares of the same tile altitude;
// - between squares whose altitudes differ by at most one level (2 units)
//   only when one of them is a ramp deck square (a square the footprint of
//   a ramp in the doad list clears, and no later footprint sets) and the
//   step does not run along that ramp's contour diagonal;
// - diagonally only when both squares beside the diagonal can be walked
//   through: the two orthogonal steps on each side are allowed too (no
//   cutting of corners).
// Steps cost 5 (orthogonal) and 7 (diagonal) fifths of a square.

#include <array>
#include <cstdint>
#include <vector>

#include "core/map_data.h"
#include "objects/doads.h"

namespace tesk {

// The eight step directions, clockwise from east: east, south-east, south,
// south-west, west, north-west, north, north-east.
inline constexpr int kStepDirections = 8;
inline constexpr std::array<GridStep, kStepDirections> kStepOf = {
    {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};
constexpr bool IsDiagonal(int direction) {
  return (direction & 1) != 0;
}
constexpr int Opposite(int direction) {
  return (direction + 4) % kStepDirections;
}

inline constexpr uint32_t kOrthogonalStepCost = 5;
inline constexpr uint32_t kDiagonalStepCost = 7;
inline constexpr uint32_t kCostPerSquare = 5;  // costs are fifths of a square
constexpr uint32_t StepCost(int direction) {
  return IsDiagonal(direction) ? kDiagonalStepCost : kOrthogonalStepCost;
}

// The square at (column, row) of the tile grid, as one index.
constexpr uint32_t SquareIndex(int32_t column, int32_t row) {
  return static_cast<uint32_t>(row * kTileStride + column);
}
inline constexpr uint32_t kSquareCount = kTileSide * kTileStride;
inline constexpr uint8_t kNoRampDeck = 0xFF;

struct MovementModel {
  int32_t columns = 0;  // the squares of the map that lie in the grid
  int32_t rows = 0;
  // Per square (SquareIndex): 1 when open.
  std::vector<uint8_t> open;
  // Per square, bit d set: a unit may step in direction d.
  std::vector<uint8_t> steps;
  // Per square: the direction of the contour of the ramp whose deck it is
  // (either of the two along the contour), or kNoRampDeck.
  std::vector<uint8_t> deckContour;

  bool CanStep(uint32_t square, int direction) const {
    return ((steps[square] >> direction) & 1u) != 0;
  }
};

// Rebuilds the model from the map's grids, MapWidth x MapHeight and doad
// list; reuses the model's storage.
void BuildMovementModel(const MapData& map, MovementModel& model);

// Whether the ramp deck square with this contour lets a unit change level
// stepping in direction.
bool RampLetsStepChangeLevel(GridStep contour, int direction);

}  // namespace tesk
