/*
 * Copies one buffer onto another of equal size in each iteration and reports the byte rate that
 * other rows are read against.
 */
#include "bench/memcpy_reference.h"

#include <cstring>
#include <vector>

namespace tesk::bench {

void Memcpy(benchmark::State& state, size_t bytes) {
  std::vector<uint8_t> from(bytes, 1), to(bytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

}  // namespace tesk::bench
