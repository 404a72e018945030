/*
 * Runs a program under a launcher process and turns the launcher's report into CPU time and peak
 * memory. StartChild spawns the launcher with a pipe on its descriptor 3 and reads the program's
 * process id from it; WaitForChild reads a LaunchReport from the same pipe, then reaps the
 * launcher. The two reads depend on that order, and a child can be waited for only once, because
 * the wait closes the pipe.
 */
#include "bench/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "bench/launcher/launch_report.h"

extern char** environ;

namespace tesk::bench {
namespace {

constexpr int kReportDescriptor = 3;  // the launcher's

std::string LauncherPath() {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tesk-bench-launcher")
      .string();
}

// Loops because a pipe may deliver fewer bytes than asked for. End of file before `size` bytes is
// a failure, so a partial report is not used.
bool ReadAll(int descriptor, void* bytes, size_t size) {
  char* next = static_cast<char*>(bytes);
  while (size > 0) {
    const ssize_t got = read(descriptor, next, size);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    next += got;
    size -= static_cast<size_t>(got);
  }
  return true;
}

}  // namespace

Child StartChild(const std::string& program, const std::vector<std::string>& arguments,
                 const std::string& folder, const std::string& platform) {
  std::vector<std::string> environment;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    // An inherited value is dropped so that the variable appears once; 16 is the length of the
    // prefix with its equals sign.
    if (std::strncmp(*variable, "QT_QPA_PLATFORM=", 16) != 0) environment.emplace_back(*variable);
  }
  environment.push_back("QT_QPA_PLATFORM=" + platform);
  const std::string launcher = LauncherPath();
  // These pointers borrow from the strings above and the parameters, which must stay unchanged
  // until posix_spawn returns.
  std::vector<char*> argv = {const_cast<char*>(launcher.c_str()),
                             const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (std::string& variable : environment) envp.push_back(variable.data());
  envp.push_back(nullptr);

  Child child;
  int pipeEnds[2];
  // Close-on-exec keeps the pipe's own ends out of the launcher, which gets only the dup2 copy
  // made below.
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return child;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], kReportDescriptor);
  const bool spawned = posix_spawn(&child.launcher, launcher.c_str(), &actions, nullptr,
                                   argv.data(), envp.data()) == 0;
  posix_spawn_file_actions_destroy(&actions);
  // If this process kept its write end, ReadAll would not see end of file when the launcher died
  // without writing.
  close(pipeEnds[1]);
  if (!spawned) {
    close(pipeEnds[0]);
    child.launcher = -1;
    return child;
  }
  child.report = pipeEnds[0];
  pid_t programPid = -1;
  if (ReadAll(child.report, &programPid, sizeof programPid)) child.program = programPid;
  return child;
}

double ChildCpuSecondsSoFar(const Child& child) {
  // Fields 14 and 15 of /proc/PID/stat, after the parenthesised name.
  std::ifstream file("/proc/" + std::to_string(child.program) + "/stat");
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The name may itself hold parentheses, so the last one is sought. Skipping it and the space
  // puts field 3 first, where index starts. At 100 ticks a second, 150 and 50 ticks in fields 14
  // and 15 give 2.0 s.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  double ticks = 0;
  for (int index = 3; index <= 15 && fields >> field; ++index) {
    if (index >= 14) ticks += std::stod(field);
  }
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

ChildRun WaitForChild(const Child& child, bool stop) {
  ChildRun run;
  if (child.launcher < 0) return run;
  if (stop) kill(child.launcher, SIGTERM);
  LaunchReport report{};
  // Blocks until the report arrives or the pipe closes. Without a program id there is nothing more
  // to read, but the launcher is still reaped below.
  const bool reported = child.program > 0 && ReadAll(child.report, &report, sizeof report);
  close(child.report);
  int status = 0;
  while (waitpid(child.launcher, &status, 0) < 0 && errno == EINTR) {
  }
  // Returns the defaults, a failed run with zero figures. A program that merely ended with another
  // status keeps its figures below.
  if (!reported || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return run;
  run.succeeded = report.exitedWithZero;
  run.cpuSeconds = static_cast<double>(report.userMicroseconds + report.systemMicroseconds) / 1e6;
  run.peakResidentMiB = static_cast<double>(report.peakResidentKiB) / 1024.0;
  return run;
}

ChildRun RunChild(const std::string& program, const std::vector<std::string>& arguments,
                  const std::string& folder, const std::string& platform) {
  return WaitForChild(StartChild(program, arguments, folder, platform));
}

}  // namespace tesk::bench
