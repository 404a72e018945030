#pragma once
// The walking distance from one square to every square of the map, over the
// steps of the movement model, and the shortest path back to it.

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "analysis/movement.h"

namespace tesk {

inline constexpr uint32_t kUnreached = std::numeric_limits<uint32_t>::max();
inline constexpr uint32_t kNoSquare = kSquareCount;  // a source outside the map

struct WalkField {
  uint32_t source = 0;         // the square walked from (SquareIndex)
  std::vector<uint32_t> cost;  // per square, in fifths of a square; kUnreached
  // Per square reached: the direction of the last step of a shortest path
  // to it (undefined for the source and for squares not reached).
  std::vector<uint8_t> arrivedBy;
  uint32_t reached = 0;  // squares with a cost
  // The squares waiting to be walked from, by their cost modulo 8 (the
  // steps cost 5 or 7, so those waiting lie within 8 of the one taken).
  std::array<std::vector<uint32_t>, 8> waiting;
};

// The distances from the square `source`; from a square that is not open,
// or kNoSquare, nothing is reached, not even the source. Reuses the field's
// storage.
void ComputeWalkField(const MovementModel& model, uint32_t source, WalkField& field);

// The squares of the shortest path from the field's source to target, the
// source first; empty when target was not reached.
void PathTo(const WalkField& field, uint32_t target, std::vector<uint32_t>& path);

}  // namespace tesk
