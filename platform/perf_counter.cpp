/*
 * Reads the monotonic steady clock in nanoseconds, so changes to the wall clock don't affect it.
 */
#include "platform/perf_counter.h"

#include <chrono>

namespace tesk {

uint64_t ReadPerformanceCounter() {
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(since).count());
}

}  // namespace tesk
