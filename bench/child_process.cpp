/*
 * Starts a program with posix_spawn and reads what the kernel counted for it: from /proc while it
 * runs, from wait4 once it has ended. A pid from StartChild goes to WaitForChild exactly once,
 * since wait4 also reaps the child. ChildCpuSecondsSoFar belongs between the two, while the pid
 * still names that child.
 */
#include "bench/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

extern char** environ;

namespace tesk::bench {
namespace {

double Seconds(const timeval& time) {
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

}  // namespace

pid_t StartChild(const std::string& program, const std::vector<std::string>& arguments,
                 const std::string& folder, const std::string& platform) {
  std::vector<std::string> environment;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    // An inherited value is dropped first, as a name listed twice would leave it open which one
    // the child reads. The 16 is the length of the prefix with its equals sign.
    if (std::strncmp(*variable, "QT_QPA_PLATFORM=", 16) != 0) environment.emplace_back(*variable);
  }
  environment.push_back("QT_QPA_PLATFORM=" + platform);
  std::vector<char*> argv = {const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  // Pointers are taken only once environment is complete: a further push_back could move the
  // strings and leave them dangling.
  for (std::string& variable : environment) envp.push_back(variable.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = -1;
  if (posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) {
    child = -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  return child;
}

double ChildCpuSecondsSoFar(pid_t child) {
  // Fields 14 and 15 of /proc/PID/stat, after the parenthesised name.
  std::ifstream file("/proc/" + std::to_string(child) + "/stat");
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The name may itself hold spaces and parentheses, hence the search for the last one. Skipping
  // it and the space after it makes field 3 the first word read.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  double ticks = 0;
  for (int index = 3; index <= 15 && fields >> field; ++index) {
    if (index >= 14) ticks += std::stod(field);
  }
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

ChildRun WaitForChild(pid_t child, bool stop) {
  ChildRun run;
  if (child < 0) return run;
  if (stop) kill(child, SIGTERM);
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) return run;
  // A child that the signal kills has no exit status, so it counts as not succeeded.
  run.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  run.cpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
  // Linux gives ru_maxrss in KiB: 204800 becomes 200.
  run.peakResidentMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
  return run;
}

ChildRun RunChild(const std::string& program, const std::vector<std::string>& arguments,
                  const std::string& folder, const std::string& platform) {
  return WaitForChild(StartChild(program, arguments, folder, platform));
}

}  // namespace tesk::bench
