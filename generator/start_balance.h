#pragma once
// Evens out the starts' distances to their nearest other start where no
// mirror does it. The generator keeps a straight corridor free between every
// two starts, so a unit walks between them at the grid distance (orthogonal
// steps 5, diagonal ones 7 fifths of a square); the starts are moved a
// square at a time, as long as a move narrows the spread of those distances.

#include <cstdint>
#include <vector>

#include "terrain/mirror.h"

namespace tesk {

// The walking cost in fifths of a square between two squares on open ground.
uint32_t OpenGroundCost(SquarePlace a, SquarePlace b);

// Each start's cost to its nearest other start (OpenGroundCost).
std::vector<uint32_t> NearestStartCosts(const std::vector<SquarePlace>& starts);

// Moves the starts (in their order round a ring), within the columns and
// rows from least to greatest, a square at a time: each round takes the
// move (the lowest start and the first direction clockwise from east on a
// tie) that narrows most the spread of NearestStartCosts and of the costs
// from each start to the next round the ring, until none narrows it.
void BalanceStartDistances(std::vector<SquarePlace>& starts, SquarePlace least,
                           SquarePlace greatest);

}  // namespace tesk
