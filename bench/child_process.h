#pragma once
// Programs the benchmarks run as child processes, with what the kernel
// counted for them: their CPU time (user and system, from wait4) and their
// peak resident memory, which the benchmark's own CPU column cannot show.

#include <sys/types.h>

#include <string>
#include <vector>

namespace tesk::bench {

struct ChildRun {
  bool succeeded = false;  // ended by itself with status 0
  double cpuSeconds = 0;
  double peakResidentMiB = 0;
};

// Starts `program` with `arguments` in `folder`, with the environment of this
// process and QT_QPA_PLATFORM set to `platform`, its output discarded; -1
// when it cannot start.
pid_t StartChild(const std::string& program, const std::vector<std::string>& arguments,
                 const std::string& folder, const std::string& platform);
// The CPU time the running child has used so far.
double ChildCpuSecondsSoFar(pid_t child);
// Waits for the child's end. With `stop`, ends it first (SIGTERM).
ChildRun WaitForChild(pid_t child, bool stop = false);
// StartChild, then WaitForChild.
ChildRun RunChild(const std::string& program, const std::vector<std::string>& arguments,
                  const std::string& folder, const std::string& platform);

}  // namespace tesk::bench
