#pragma once
// The reference of most rows: a memcpy of a given number of bytes between
// two buffers, registered as Memcpy/<what> with BENCHMARK_CAPTURE.

#include <benchmark/benchmark.h>

#include <cstddef>

namespace tesk::bench {

void Memcpy(benchmark::State& state, size_t bytes);

// The bytes of the 800 x 608 view.
inline constexpr size_t kViewBytes = 800 * 608 * 2;

}  // namespace tesk::bench
