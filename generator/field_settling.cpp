#include "generator/field_settling.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "analysis/map_analysis.h"

namespace tesk {
namespace {

int32_t Chebyshev(SquarePlace a, SquarePlace b) {
  return std::max(std::abs(a.column - b.column), std::abs(a.row - b.row));
}

// The walks from every start, and the two least costs at which they gather
// from a square.
class StartWalks {
 public:
  StartWalks(const MapData& map, const std::vector<SquarePlace>& starts) {
    BuildMovementModel(map, model_);
    walks_.resize(starts.size());
    for (size_t i = 0; i < starts.size(); ++i) {
      ComputeWalkField(model_, SquareIndex(starts[i].column, starts[i].row), walks_[i]);
    }
  }

  const MovementModel& Model() const { return model_; }

  // The least cost and the next (kUnreached when fewer starts reach it).
  std::pair<uint32_t, uint32_t> TwoNearest(SquarePlace square) const {
    uint32_t first = kUnreached, second = kUnreached;
    for (const WalkField& walk : walks_) {
      const uint32_t cost = FieldCost(walk, model_, 32 * square.column + 16, 32 * square.row + 16);
      if (cost < first) {
        second = first;
        first = cost;
      } else if (cost < second) {
        second = cost;
      }
    }
    return {first, second};
  }

 private:
  MovementModel model_;
  std::vector<WalkField> walks_;
};

// The safety of a field at the square for its nearest start; -1 when two
// starts are nearest alike or none reaches it.
int64_t OwnSafety(const StartWalks& walks, SquarePlace square) {
  const auto [first, second] = walks.TwoNearest(square);
  if (first == kUnreached || first == second) return -1;
  return FieldSafety(first, second);
}

}  // namespace

void SettleFieldsByWalking(const MapData& map, const std::vector<SquarePlace>& starts,
                           std::vector<PlannedField>& fields, int32_t gap, int32_t startGap) {
  const StartWalks walks(map, starts);
  int64_t total = 0, owned = 0;
  for (const PlannedField& field : fields) {
    const int64_t safety = field.contested ? -1 : OwnSafety(walks, field.square);
    if (safety < 0) continue;
    total += safety;
    owned += 1;
  }
  const int64_t target = owned == 0 ? 0 : total / owned;
  const MovementModel& model = walks.Model();
  auto fits = [&](SquarePlace square, size_t self) {
    if (square.column < 2 || square.row < 2 || square.column > model.columns - 3 ||
        square.row > model.rows - 3) {
      return false;
    }
    if (model.open[SquareIndex(square.column, square.row)] == 0) return false;
    for (const SquarePlace start : starts) {
      if (Chebyshev(square, start) < startGap) return false;
    }
    for (size_t other = 0; other < fields.size(); ++other) {
      if (other != self && Chebyshev(square, fields[other].square) < gap) return false;
    }
    return true;
  };
  for (size_t f = 0; f < fields.size(); ++f) {
    const SquarePlace planned = fields[f].square;
    // How far the square is from fair, then how far it moves the field;
    // the first square in reading order on a tie.
    std::tuple<int64_t, int32_t> best{INT64_MAX, 0};
    SquarePlace chosen = planned;
    for (int32_t row = planned.row - kFieldSettleReach; row <= planned.row + kFieldSettleReach;
         ++row) {
      for (int32_t column = planned.column - kFieldSettleReach;
           column <= planned.column + kFieldSettleReach; ++column) {
        const SquarePlace square{column, row};
        if (!fits(square, f)) continue;
        int64_t unfair = 0;
        if (fields[f].contested) {
          const auto [first, second] = walks.TwoNearest(square);
          if (first == kUnreached) continue;
          unfair = second == kUnreached ? INT64_MAX - 1 : int64_t{second} - first;
        } else {
          const int64_t safety = OwnSafety(walks, square);
          if (safety < 0) continue;
          unfair = std::abs(safety - target);
        }
        const std::tuple<int64_t, int32_t> key{unfair, Chebyshev(square, planned)};
        if (key < best) {
          best = key;
          chosen = square;
        }
      }
    }
    fields[f].square = chosen;
  }
}

}  // namespace tesk
