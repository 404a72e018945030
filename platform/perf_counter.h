#pragma once
// The performance counter: a free-running tick count of unstated frequency,
// read by the frame timer. Tests can put a counter of their own in its place.

#include <cstdint>

namespace tesk {

uint64_t ReadPerformanceCounter();

// Replaces the counter's source; nullptr restores the system clock.
using PerformanceCounterSource = uint64_t (*)();
void SetPerformanceCounterSource(PerformanceCounterSource source);

}  // namespace tesk
