#pragma once
// What the benchmarks share: the editor as start-up leaves it, with the real
// artwork, and the report of the allocations a benchmark's loop made.

#include <benchmark/benchmark.h>

#include <cstdint>

namespace tesk::bench {

// True when the asset tree lies one level above the working directory (run
// the program from build/bin); otherwise the benchmark is skipped.
bool AssetTreePresent(benchmark::State& state);

// The start-up state, the display, the four sprites and every bitmap read
// from the asset tree one level above the working directory (run the program
// from build/bin), and the default map composed, drawn and on the
// radar. Without an asset tree the benchmark is skipped and false returned.
bool SetUpEditorWithArtwork(benchmark::State& state);

// Every list full over the map: 101 doads, 2049 resource fields and all
// eight start positions.
void FillEveryObjectList();

// Allocations per iteration since `before` (a HeapAllocations value).
void ReportAllocations(benchmark::State& state, uint64_t before);

}  // namespace tesk::bench
