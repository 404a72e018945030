// The benchmark program: Google Benchmark's usual run and report, then the
// comparison table.
#include <benchmark/benchmark.h>

#include "bench/comparison_table.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  tesk::bench::MedianCollector collector;
  benchmark::RunSpecifiedBenchmarks(&collector);
  tesk::bench::PrintComparisonTable(collector.Results());
  benchmark::Shutdown();
  return 0;
}
