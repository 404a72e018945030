// The benchmark program: Google Benchmark's usual run and report, then the
// comparison table. The editor's state folder (recovery, its lock) is one of
// this run's own, for the benchmarks and the programs they start.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include "bench/bench_folder.h"
#include "bench/comparison_table.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  setenv("XDG_STATE_HOME", tesk::bench::BenchFolder("state").c_str(), 1);
  tesk::bench::MedianCollector collector;
  benchmark::RunSpecifiedBenchmarks(&collector);
  tesk::bench::PrintComparisonTable(collector.Results());
  benchmark::Shutdown();
  return 0;
}
