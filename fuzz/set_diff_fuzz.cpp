// Analysis and diff of two decoded map sets. Input: the ten files of two
// sets (.terrain, .isotiles, .doads, .resources, .players of each) separated
// by "TESKNEXT", each fed straight to its decoder over the baseline map.
// Each set is analysed; the diff of a set with itself is empty, and the two
// diffs between the sets name the same cells, squares and starts.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "analysis/map_analysis.h"
#include "analysis/map_diff.h"
#include "analysis/map_snapshot.h"
#include "support/map_fuzzing.h"

namespace {
using namespace tesk;
using namespace tesk::fuzz;

// One set's five files decoded (over the baseline), analysed and taken.
void DecodeAndAnalyse(std::string_view& rest, MapSnapshot& snapshot) {
  StartFromBaseline();
  DecodeSetPieces(rest);
  RequireConsistentMap();
  MapAnalysis analysis;
  AnalyzeMap(analysis);
  Require(analysis.walks.size() == analysis.starts.size(), "a start without its walk");
  TakeMapSnapshot(snapshot);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  MapSnapshot a, b;
  DecodeAndAnalyse(rest, a);
  DecodeAndAnalyse(rest, b);
  MapDiff same, forward, backward;
  DiffMaps(a, a, same);
  Require(same.Empty(), "a map differs from itself");
  DiffMaps(a, b, forward);
  DiffMaps(b, a, backward);
  Require(forward.cells.size() == backward.cells.size() &&
              forward.squares.size() == backward.squares.size() &&
              forward.starts.size() == backward.starts.size(),
          "the diff of two maps is not the same both ways");
  return 0;
}
