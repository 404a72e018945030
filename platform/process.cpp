/*
 * Wraps getpid and _Exit, flushing stdio first because _Exit runs no destructors or atexit
 * handlers.
 */
#include "platform/process.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace tesk {

uint32_t CurrentProcessId() {
  return static_cast<uint32_t>(::getpid());
}

void ExitProcess(uint32_t code) {
  std::fflush(nullptr);
  std::_Exit(static_cast<int>(code));
}

}  // namespace tesk
