#pragma once
// What the benchmarks share: the editor at start-up with a display, and the
// report of the allocations a benchmark's loop made.

#include <benchmark/benchmark.h>

#include <cstdint>

namespace tesk::bench {

// The start-up state, the display with artwork surfaces of the right sizes
// (their pixels do not matter for the cost), four sprites, the default map.
void SetUpEditorWithDisplay();

// Allocations per iteration since `before` (an AllocationCount value).
void ReportAllocations(benchmark::State& state, uint64_t before);

}  // namespace tesk::bench
