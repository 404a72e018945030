#include "platform/perf_counter.h"

#include <chrono>

namespace tesk {

namespace {
PerformanceCounterSource CounterSource = nullptr;
}  // namespace

uint64_t ReadPerformanceCounter() {
  if (CounterSource != nullptr) return CounterSource();
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(since).count());
}

void SetPerformanceCounterSource(PerformanceCounterSource source) {
  CounterSource = source;
}

}  // namespace tesk
