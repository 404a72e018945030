#include "generator/start_balance.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "objects/doads.h"

namespace tesk {
namespace {

constexpr std::array<GridStep, 8> kMoves = {
    {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};

// A bound on the rounds, far above what the rings the generator starts from
// need; it keeps the loop finite whatever the starts.
constexpr int kMostRounds = 256;

// The spread of the costs to the nearest start and to the next start round
// the ring together: even when every start is as far from both its
// neighbours on the ring as the others are.
uint32_t Spread(const std::vector<SquarePlace>& starts) {
  std::vector<uint32_t> costs = NearestStartCosts(starts);
  for (size_t i = 0; i < starts.size(); ++i) {
    costs.push_back(OpenGroundCost(starts[i], starts[(i + 1) % starts.size()]));
  }
  const auto [least, greatest] = std::minmax_element(costs.begin(), costs.end());
  return *greatest - *least;
}

}  // namespace

uint32_t OpenGroundCost(SquarePlace a, SquarePlace b) {
  const auto dx = static_cast<uint32_t>(std::abs(a.column - b.column));
  const auto dy = static_cast<uint32_t>(std::abs(a.row - b.row));
  return 5 * std::max(dx, dy) + 2 * std::min(dx, dy);
}

std::vector<uint32_t> NearestStartCosts(const std::vector<SquarePlace>& starts) {
  std::vector<uint32_t> nearest(starts.size(), UINT32_MAX);
  for (size_t a = 0; a < starts.size(); ++a) {
    for (size_t b = 0; b < starts.size(); ++b) {
      if (a != b) nearest[a] = std::min(nearest[a], OpenGroundCost(starts[a], starts[b]));
    }
  }
  return nearest;
}

void BalanceStartDistances(std::vector<SquarePlace>& starts, SquarePlace least,
                           SquarePlace greatest) {
  if (starts.size() < 2) return;
  uint32_t spread = Spread(starts);
  for (int round = 0; round < kMostRounds && spread > 0; ++round) {
    size_t bestStart = starts.size();
    SquarePlace bestPlace{};
    uint32_t bestSpread = spread;
    for (size_t s = 0; s < starts.size(); ++s) {
      const SquarePlace from = starts[s];
      for (const GridStep move : kMoves) {
        const SquarePlace to{from.column + move.column, from.row + move.row};
        if (to.column < least.column || to.row < least.row || to.column > greatest.column ||
            to.row > greatest.row) {
          continue;
        }
        starts[s] = to;
        const uint32_t moved = Spread(starts);
        starts[s] = from;
        if (moved < bestSpread) {
          bestSpread = moved;
          bestStart = s;
          bestPlace = to;
        }
      }
    }
    if (bestStart == starts.size()) return;
    starts[bestStart] = bestPlace;
    spread = bestSpread;
  }
}

}  // namespace tesk
