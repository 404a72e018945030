#pragma once
// What tesk-bench-launcher writes on its report descriptor once its child has
// ended (after the child's pid_t): the child's status and what wait4 counted.

#include <cstdint>

namespace tesk::bench {

struct LaunchReport {
  int64_t userMicroseconds;
  int64_t systemMicroseconds;
  int64_t peakResidentKiB;  // ru_maxrss
  bool exitedWithZero;
};

}  // namespace tesk::bench
