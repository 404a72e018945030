#pragma once
// The process: its id, and ending it.

#include <cstdint>

namespace tesk {

uint32_t CurrentProcessId();

// Flushes the standard streams and ends the process at once with the exit
// code; nothing else is released.
[[noreturn]] void ExitProcess(uint32_t code);

}  // namespace tesk
