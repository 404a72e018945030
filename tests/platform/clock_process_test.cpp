/*
 * Checks that a 20 ms sleep moves the counter by at least its full ticks, and that ExitProcess
 * ends a child process with the given code.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/clock.h"
#include "platform/process.h"

namespace tesk {
namespace {

TEST(ClockTest, CounterCountsHundredsOfNanoseconds) {
  const uint64_t before = ReadPerformanceCounter();
  SleepMilliseconds(20);
  const uint64_t after = ReadPerformanceCounter();
  EXPECT_GE(after - before, 200'000u);  // 20 ms at 10,000 ticks per millisecond
}

TEST(ProcessDeathTest, ExitProcessEndsWithTheGivenCode) {
  // This style runs the test binary afresh for the child instead of continuing straight from a
  // fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        std::fputs("pending text", stderr);
        ExitProcess(1);
      },
      ::testing::ExitedWithCode(1), "pending text");
  EXPECT_EXIT(ExitProcess(0), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace tesk
