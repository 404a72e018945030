#pragma once
// Ending the process.

#include <cstdint>

namespace tesk {

// Flushes the standard streams and ends the process at once with the exit
// code; nothing else is released.
[[noreturn]] void ExitProcess(uint32_t code);

}  // namespace tesk
