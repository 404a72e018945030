/*
 * Feeds the frame timer chosen tick values through a replaced tick source and checks the running
 * average it writes as text. The total and the count persist between frames, so each expected text
 * depends on the frames before it in the same test.
 */
#include "app/frame_timer.h"

#include <gtest/gtest.h>

#include <string>

#include "support/editor_fixture.h"

namespace tesk {
namespace {

uint64_t Ticks = 0;
uint64_t ReadTestTicks() {
  return Ticks;
}

class FrameTimerTest : public EditorStateTest {
 protected:
  void SetUp() override {
    EditorStateTest::SetUp();
    SetFrameTickSource(&ReadTestTicks);
  }
  void TearDown() override {
    SetFrameTickSource(nullptr);
    EditorStateTest::TearDown();
  }
  static void Frame(uint64_t start, uint64_t end) {
    Ticks = start;
    FrameTimerStart();
    Ticks = end;
    FrameTimerStop();
  }
};

TEST_F(FrameTimerTest, AverageOfTheFramesInUnsignedDecimal) {
  EXPECT_STREQ(FrameTimer.FrameTimeText, "0000");
  Frame(1000, 1100);
  EXPECT_STREQ(FrameTimer.FrameTimeText, "100");
  Frame(5000, 5201);
  EXPECT_STREQ(FrameTimer.FrameTimeText, "150");  // 301 / 2, truncated
  Frame(7, 7);
  // A frame of zero ticks still counts: 301 / 3 truncates to 100.
  EXPECT_STREQ(FrameTimer.FrameTimeText, "100");
}

TEST_F(FrameTimerTest, CounterLowBitsWrap) {
  // A frame across the 32-bit boundary of the counter still counts 32 ticks.
  Frame(0x1FFFFFFF0ull, 0x200000010ull);
  // Only the low 32 bits matter: 0x10 - 0xFFFFFFF0 is 0x20 modulo 2^32.
  EXPECT_EQ(FrameTimer.TotalTicks, 32u);
  // The total wraps modulo 2^32 and the shown average drops with it.
  FrameTimer.TotalTicks = 0xFFFFFFF0u;
  FrameTimer.FrameCount = 1;
  Frame(0, 0x20);
  EXPECT_EQ(FrameTimer.TotalTicks, 0x10u);
  // The wrapped total 16 over two frames gives 8.
  EXPECT_STREQ(FrameTimer.FrameTimeText, "8");
}

TEST_F(FrameTimerTest, RestartShowsTheFrameOfTheRestartAlone) {
  Frame(0, 1000);
  Frame(0, 1000);
  Ticks = 0;
  FrameTimerStart();
  // The restart must keep the start tick already taken, or the 40 ticks of this frame would be
  // lost.
  RestartFrameAverage();  // the X key, consumed inside the frame
  Ticks = 40;
  FrameTimerStop();
  EXPECT_STREQ(FrameTimer.FrameTimeText, "40");
  EXPECT_EQ(FrameTimer.FrameCount, 1u);
}

TEST_F(FrameTimerTest, FrameCountWrapStartsTheAverageAgain) {
  FrameTimer.FrameCount = 0xFFFFFFFFu;
  FrameTimer.TotalTicks = 1234;
  Frame(0, 77);
  // The total has to restart with the count; keeping 1234 would show 1311 instead of 77.
  EXPECT_EQ(FrameTimer.FrameCount, 1u);
  EXPECT_STREQ(FrameTimer.FrameTimeText, "77");
}

}  // namespace
}  // namespace tesk
