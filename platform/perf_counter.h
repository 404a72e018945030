#pragma once
// The performance counter: a free-running tick count of unstated frequency.

#include <cstdint>

namespace tesk {

uint64_t ReadPerformanceCounter();

}  // namespace tesk
