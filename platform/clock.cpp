/*
 * Wraps the standard steady clock and thread sleep; readings serve for measuring intervals, not
 * for dates.
 */
#include "platform/clock.h"

#include <chrono>
#include <thread>

namespace tesk {

uint64_t ReadPerformanceCounter() {
  using Ticks = std::chrono::duration<uint64_t, std::ratio<1, 10'000'000>>;
  // The cast drops part ticks: 250 ns reads as 2.
  return std::chrono::duration_cast<Ticks>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void SleepMilliseconds(uint32_t milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace tesk
