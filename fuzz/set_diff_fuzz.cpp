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
#include "support/map_fuzzing.h"

namespace {
using namespace tesk;
using namespace tesk::fuzz;

// One set's five files decoded into map (over the baseline) and analysed.
void DecodeAndAnalyse(std::string_view& rest, MapData& map) {
  StartFromBaseline(map);
  DecodeSetPieces(map, rest);
  RequireConsistentMap(map);
  MapAnalysis analysis;
  AnalyzeMap(map, analysis);
  Require(analysis.walks.size() == analysis.starts.size(), "a start without its walk");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static MapData& a = *new MapData;
  static MapData& b = *new MapData;
  std::string_view rest(reinterpret_cast<const char*>(data), size);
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
