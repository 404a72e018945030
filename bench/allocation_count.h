#pragma once
// Counts the calls of the global operator new in the benchmark program, so a
// benchmark can show how many allocations its loop made.

#include <cstdint>

namespace tesk::bench {

uint64_t AllocationCount();

}  // namespace tesk::bench
