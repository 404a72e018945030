// The benchmarks' children report their own peak memory and CPU time, as
// /usr/bin/time -v does for the same program, however large the benchmark
// process has grown before it starts them.
#include "bench/child_process.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace tesk::bench {
namespace {

// The "Maximum resident set size" of `dd` with a block of `megabytes`
// (which it holds in memory), as /usr/bin/time -v reports it.
double TimePeakMiB(int megabytes, const std::filesystem::path& folder) {
  const std::string report = (folder / "time.txt").string();
  const std::string command =
      "/usr/bin/time -v -o " + report +
      " /bin/dd if=/dev/zero of=/dev/null count=1 bs=" + std::to_string(megabytes) +
      "M 2>/dev/null";
  if (std::system(command.c_str()) != 0) return -1;
  std::ifstream file(report);
  const std::string key = "Maximum resident set size (kbytes): ";
  for (std::string line; std::getline(file, line);) {
    const size_t at = line.find(key);
    if (at != std::string::npos) return std::stod(line.substr(at + key.size())) / 1024.0;
  }
  return -1;
}

double OwnPeakMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

class ChildProcessTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "child_process_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path folder_;
};

TEST_F(ChildProcessTest, PeakMemoryIsTheChildsOwnNotTheParents) {
  ASSERT_TRUE(std::filesystem::exists("/usr/bin/time")) << "scripts/setup test installs time";
  // Grow this process well past every child's peak first: a child that
  // inherited it would report at least this much.
  std::vector<char> ballast(320u << 20);
  for (size_t at = 0; at < ballast.size(); at += 4096) ballast[at] = 1;
  ASSERT_GE(OwnPeakMiB(), 320.0);

  for (const int megabytes : {16, 96}) {
    SCOPED_TRACE(megabytes);
    const ChildRun run = RunChild(
        "/bin/dd",
        {"if=/dev/zero", "of=/dev/null", "count=1", "bs=" + std::to_string(megabytes) + "M"},
        folder_.string(), "offscreen");
    ASSERT_TRUE(run.succeeded);
    const double expected = TimePeakMiB(megabytes, folder_);
    ASSERT_GT(expected, megabytes);
    EXPECT_NEAR(run.peakResidentMiB, expected, 0.1 * expected + 2.0);
    EXPECT_GT(run.cpuSeconds, 0.0);
  }
  EXPECT_EQ(ballast[4096], 1);
}

TEST_F(ChildProcessTest, ProgramsThatFailOrAreStoppedDoNotSucceed) {
  EXPECT_FALSE(RunChild("/bin/false", {}, folder_.string(), "offscreen").succeeded);
  EXPECT_FALSE(
      RunChild((folder_ / "missing").string(), {}, folder_.string(), "offscreen").succeeded);

  const Child sleeper = StartChild("/bin/sleep", {"30"}, folder_.string(), "offscreen");
  ASSERT_GT(sleeper.program, 0);
  std::ifstream command("/proc/" + std::to_string(sleeper.program) + "/cmdline");
  std::string name;
  std::getline(command, name, '\0');
  EXPECT_EQ(name, "/bin/sleep");
  EXPECT_LT(ChildCpuSecondsSoFar(sleeper), 1.0);
  const auto before = std::chrono::steady_clock::now();
  EXPECT_FALSE(WaitForChild(sleeper, true).succeeded);
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(10));
}

}  // namespace
}  // namespace tesk::bench
