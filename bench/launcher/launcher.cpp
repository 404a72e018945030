// tesk-bench-launcher PROGRAM [ARGUMENT...]: runs PROGRAM as its own child and
// reports on descriptor 3 what the kernel counted for it, as /usr/bin/time
// does. The benchmark program starts its children through this small process
// because a child inherits the peak resident memory of the process whose
// memory it replaces at exec: spawned from the benchmark, it would report the
// benchmark's peak when its own is lower; forked from here, the most it
// inherits is this launcher's.
//
// Descriptor 3 receives the child's pid once it runs the program, then a
// LaunchReport when it has ended. A SIGTERM to the launcher is passed on to
// the child. Exit status: 0 once the report is written, 127 when the child
// could not be started, 1 on any other failure.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "bench/launcher/launch_report.h"

namespace {

constexpr int kReportDescriptor = 3;
volatile sig_atomic_t child = 0;

void PassOnTerm(int) {
  if (child > 0) kill(child, SIGTERM);
}

bool WriteAll(const void* bytes, size_t size) {
  const char* next = static_cast<const char*>(bytes);
  while (size > 0) {
    const ssize_t written = write(kReportDescriptor, next, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    next += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 1;
  struct sigaction term {};
  term.sa_handler = PassOnTerm;
  sigemptyset(&term.sa_mask);
  sigaction(SIGTERM, &term, nullptr);
  // A SIGTERM that comes before the child's pid is known waits until it is.
  sigset_t termOnly, previous;
  sigemptyset(&termOnly);
  sigaddset(&termOnly, SIGTERM);
  sigprocmask(SIG_BLOCK, &termOnly, &previous);

  // The exec closes this pipe; a byte on it says the exec failed.
  int execCheck[2];
  if (pipe2(execCheck, O_CLOEXEC) != 0) return 127;
  const pid_t started = fork();
  if (started < 0) return 127;
  if (started == 0) {
    close(kReportDescriptor);
    close(execCheck[0]);
    signal(SIGTERM, SIG_DFL);
    sigprocmask(SIG_SETMASK, &previous, nullptr);
    execv(argv[1], argv + 1);
    const char failed = 1;
    [[maybe_unused]] const ssize_t told = write(execCheck[1], &failed, 1);
    _exit(127);
  }
  close(execCheck[1]);
  child = started;
  sigprocmask(SIG_SETMASK, &previous, nullptr);
  char failed = 0;
  ssize_t got;
  do {
    got = read(execCheck[0], &failed, 1);
  } while (got < 0 && errno == EINTR);
  close(execCheck[0]);
  if (got != 0) {
    waitpid(started, nullptr, 0);
    return 127;
  }
  const pid_t pid = started;
  if (!WriteAll(&pid, sizeof pid)) return 1;

  tesk::bench::LaunchReport report{};
  int status = 0;
  rusage usage{};
  pid_t ended;
  do {
    ended = wait4(started, &status, 0, &usage);
  } while (ended < 0 && errno == EINTR);
  if (ended != started) return 1;
  report.exitedWithZero = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  report.userMicroseconds = usage.ru_utime.tv_sec * 1000000LL + usage.ru_utime.tv_usec;
  report.systemMicroseconds = usage.ru_stime.tv_sec * 1000000LL + usage.ru_stime.tv_usec;
  report.peakResidentKiB = usage.ru_maxrss;
  return WriteAll(&report, sizeof report) ? 0 : 1;
}
