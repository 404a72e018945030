#pragma once
// Programs the benchmarks run as child processes, with what the kernel
// counted for them: their CPU time (user and system, from wait4) and their
// peak resident memory, which the benchmark's own CPU column cannot show.
// Each runs under tesk-bench-launcher (beside the running program), so its
// peak is its own and not the benchmark's, which a process spawned straight
// from here would inherit.

#include <sys/types.h>

#include <string>
#include <vector>

namespace tesk::bench {

struct ChildRun {
  bool succeeded = false;  // ended by itself with status 0
  double cpuSeconds = 0;
  double peakResidentMiB = 0;
};

// A started child: its launcher, the program itself (-1 when either did not
// start) and the end of the launcher's report pipe.
struct Child {
  pid_t launcher = -1;
  pid_t program = -1;
  int report = -1;
};

// Starts `program` with `arguments` in `folder`, with the environment of this
// process and QT_QPA_PLATFORM set to `platform`, its output discarded.
Child StartChild(const std::string& program, const std::vector<std::string>& arguments,
                 const std::string& folder, const std::string& platform);
// The CPU time the running child has used so far.
double ChildCpuSecondsSoFar(const Child& child);
// Waits for the child's end. With `stop`, ends it first (SIGTERM).
ChildRun WaitForChild(const Child& child, bool stop = false);
// StartChild, then WaitForChild.
ChildRun RunChild(const std::string& program, const std::vector<std::string>& arguments,
                  const std::string& folder, const std::string& platform);

}  // namespace tesk::bench
