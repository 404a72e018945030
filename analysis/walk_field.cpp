/*
 * Finds the cheapest walking costs over the movement model's steps with Dijkstra's algorithm,
 * using a ring of buckets in place of a priority queue. ComputeWalkField records for each square
 * it reaches the cost and the direction it was entered by; PathTo follows those directions
 * backwards, so it needs a field already computed.
 */
#include "analysis/walk_field.h"

#include <algorithm>

namespace tesk {
namespace {

constexpr uint32_t kBuckets = std::tuple_size_v<decltype(WalkField::waiting)>;
// A step costing as much as the bucket count would put its square into the very bucket being
// walked.
static_assert(kDiagonalStepCost < kBuckets);

// The change of the square index a step in each direction makes: the
// model allows only steps that stay inside the map.
constexpr std::array<uint32_t, kStepDirections> kIndexStep = [] {
  std::array<uint32_t, kStepDirections> steps{};
  for (size_t d = 0; d < steps.size(); ++d) {
    // Steps west or north become large unsigned values, and adding them wraps round to the right
    // index: 100 plus the step for west gives 99.
    steps[d] = static_cast<uint32_t>(kStepOf[d].row * kTileStride + kStepOf[d].column);
  }
  return steps;
}();

uint32_t Neighbour(uint32_t square, int direction) {
  return square + kIndexStep[static_cast<size_t>(direction)];
}

}  // namespace

void ComputeWalkField(const MovementModel& model, uint32_t source, WalkField& field) {
  field.source = source;
  field.cost.assign(kSquareCount, kUnreached);
  field.arrivedBy.assign(kSquareCount, 0);
  field.reached = 0;
  // kNoSquare is one past the last square, so it must be ruled out before open is indexed.
  if (source == kNoSquare || model.open[source] == 0) return;
  field.cost[source] = 0;
  field.reached = 1;
  std::array<std::vector<uint32_t>, kBuckets>& buckets = field.waiting;
  for (std::vector<uint32_t>& bucket : buckets) bucket.clear();
  buckets[0].push_back(source);
  // Counts queued entries, not squares: one whose cost is lowered while it waits is queued again,
  // and its old entry is still counted off when its bucket comes up.
  size_t waiting = 1;
  for (uint32_t current = 0; waiting > 0; ++current) {
    // While cost 10 is taken from bucket 2, its steps cost 15 and 17 and join buckets 7 and 1.
    std::vector<uint32_t>& bucket = buckets[current % kBuckets];
    // Every step costs at least 5, so nothing joins this bucket meanwhile.
    for (const uint32_t square : bucket) {
      --waiting;
      if (field.cost[square] != current) continue;  // reached cheaper since
      const uint8_t steps = model.steps[square];
      for (int d = 0; d < kStepDirections; ++d) {
        if (((steps >> d) & 1u) == 0) continue;
        const uint32_t next = Neighbour(square, d);
        const uint32_t cost = current + StepCost(d);
        if (cost >= field.cost[next]) continue;
        if (field.cost[next] == kUnreached) ++field.reached;
        field.cost[next] = cost;
        field.arrivedBy[next] = static_cast<uint8_t>(d);
        buckets[cost % kBuckets].push_back(next);
        ++waiting;
      }
    }
    bucket.clear();
  }
}

void PathTo(const WalkField& field, uint32_t target, std::vector<uint32_t>& path) {
  path.clear();
  if (field.cost[target] == kUnreached) return;
  for (uint32_t square = target; square != field.source;
       square = Neighbour(square, Opposite(field.arrivedBy[square]))) {
    path.push_back(square);
  }
  // The loop stops before the source, so it is added here; a target equal to the source gives a
  // path of one square.
  path.push_back(field.source);
  std::reverse(path.begin(), path.end());
}

}  // namespace tesk
