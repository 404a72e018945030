#pragma once
// The performance counter and sleeping.

#include <cstdint>

namespace tesk {

// A steady counter in ticks of 100 nanoseconds.
uint64_t ReadPerformanceCounter();

void SleepMilliseconds(uint32_t milliseconds);

}  // namespace tesk
