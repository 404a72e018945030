#pragma once
// The table the benchmark program ends with: each work beside its reference
// from the same run, the ratio of their median times and whether the goal is
// met.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace tesk::bench {

// One measured benchmark: its median real time (or its only time, without
// repetitions) and its allocations per iteration when it counts them.
struct Measured {
  double nanoseconds = 0;
  double allocations = -1;  // -1: not counted
};

// The console report, keeping each benchmark's figures for the table.
class MedianCollector : public benchmark::ConsoleReporter {
 public:
  // In colour only on a terminal.
  MedianCollector();
  void ReportRuns(const std::vector<Run>& runs) override;
  const std::map<std::string, Measured>& Results() const { return results_; }

 private:
  std::map<std::string, Measured> results_;
  std::map<std::string, bool> fromMedian_;
};

// Prints the rows whose work was run, as a Markdown table.
void PrintComparisonTable(const std::map<std::string, Measured>& results);

}  // namespace tesk::bench
