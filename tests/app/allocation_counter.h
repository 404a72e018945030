#pragma once
// Counts the heap allocations of this program: every call of the global
// operator new and of malloc and its relatives, whoever makes it (the
// editor, the standard library or the toolkit). Linking this file into a
// program replaces those functions for the whole program.

#include <cstdint>

namespace tesk {

// Allocations since the program started.
uint64_t HeapAllocations();

}  // namespace tesk
