#include "platform/process.h"

#include <cstdio>
#include <cstdlib>

namespace tesk {

void ExitProcess(uint32_t code) {
  std::fflush(nullptr);
  std::_Exit(static_cast<int>(code));
}

}  // namespace tesk
