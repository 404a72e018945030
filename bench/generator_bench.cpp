// The map generator: one 128 x 128 four-player candidate (goal at most 50 ms),
// the best of 16 on all cores (at most 500 ms), 256 x 256 for eight players
// (at most 2 s); and the survey of 1,000 seeds per mode whose counters make
// bench/README.md's table: failures, starts reaching every other start, and
// the greatest relative spreads of the distances and the resources.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "analysis/map_analysis.h"
#include "generator/map_generator.h"

namespace tesk {
namespace {

void BM_GenerateOneCandidate_128_Four(benchmark::State& state) {
  GeneratorOptions options;
  options.candidates = 1;
  uint64_t seed = 1;
  for (auto _ : state) {
    options.seed = seed++;
    benchmark::DoNotOptimize(GenerateMap(options, 1));
  }
}
BENCHMARK(BM_GenerateOneCandidate_128_Four)->Unit(benchmark::kMillisecond);

void BM_GenerateBestOf16_128_Four(benchmark::State& state) {
  GeneratorOptions options;
  uint64_t seed = 1;
  for (auto _ : state) {
    options.seed = seed++;
    benchmark::DoNotOptimize(GenerateMap(options));
  }
}
BENCHMARK(BM_GenerateBestOf16_128_Four)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GenerateBestOf16_256_Eight(benchmark::State& state) {
  GeneratorOptions options;
  options.players = 8;
  options.width = options.height = 254;
  options.mode = MirrorMode::kTopBottom;
  uint64_t seed = 1;
  for (auto _ : state) {
    options.seed = seed++;
    benchmark::DoNotOptimize(GenerateMap(options));
  }
}
BENCHMARK(BM_GenerateBestOf16_256_Eight)->Unit(benchmark::kMillisecond)->UseRealTime();

// Arg: the mode. 1,000 seeds of four players at 128 x 128 (three under None).
void BM_GeneratorSurvey(benchmark::State& state) {
  GeneratorOptions options;
  options.mode = static_cast<MirrorMode>(state.range(0));
  options.players = options.mode == MirrorMode::kNone ? 3 : 4;
  uint32_t failures = 0, reachingAll = 0, made = 0;
  uint64_t distanceSpread = 0, resourceSpread = 0;
  for (auto _ : state) {
    for (uint64_t seed = 1; seed <= 1000; ++seed) {
      options.seed = seed;
      const GeneratedMap generated = GenerateMap(options);
      if (!generated.map) {
        ++failures;
        continue;
      }
      ++made;
      MapAnalysis analysis;
      AnalyzeMap(*generated.map, analysis);
      reachingAll += analysis.unreachableStarts.empty() ? 1 : 0;
      for (const FairnessFigure& figure : FairnessOf(analysis)) {
        const uint64_t spread = figure.RelativeSpreadBasisPoints();
        if (figure.name == "nearestStartDistance")
          distanceSpread = std::max(distanceSpread, spread);
        if (figure.name == "resourceAmountWithin32" || figure.name == "resourceSafety")
          resourceSpread = std::max(resourceSpread, spread);
      }
    }
  }
  state.counters["failures"] = failures;
  state.counters["reach_all_pct"] = made == 0 ? 0 : 100.0 * reachingAll / made;
  state.counters["max_distance_spread_pct"] = static_cast<double>(distanceSpread) / 100;
  state.counters["max_resource_spread_pct"] = static_cast<double>(resourceSpread) / 100;
}
BENCHMARK(BM_GeneratorSurvey)
    ->DenseRange(0, 4)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
}  // namespace tesk
