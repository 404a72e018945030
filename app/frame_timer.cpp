/*
 * Times each frame from FrameTimerStart to FrameTimerStop and keeps the running average as text.
 * Stop subtracts the StartTicks that Start left, so the two run as a pair.
 */
#include "app/frame_timer.h"

#include <cstdio>

#include "platform/clock.h"

namespace tesk {

FrameTimerState FrameTimer;

namespace {
FrameTickSource TickSource = nullptr;

uint32_t ReadLowTicks() {
  return static_cast<uint32_t>(TickSource != nullptr ? TickSource() : ReadPerformanceCounter());
}
}  // namespace

void ResetFrameTimer() {
  FrameTimer = FrameTimerState{};
}

void FrameTimerStart() {
  FrameTimer.StartTicks = ReadLowTicks();
}

void FrameTimerStop() {
  const uint32_t end = ReadLowTicks();
  // Unsigned subtraction survives one wrap between the readings: start 0xFFFFFFF0 and end 0x10
  // give 0x20.
  const uint32_t ticks = end - FrameTimer.StartTicks;
  FrameTimer.TotalTicks += ticks;
  FrameTimer.FrameCount += 1;
  // After 2^32 frames the count wraps to 0: the average starts again with
  // this frame rather than dividing by zero.
  if (FrameTimer.FrameCount == 0) {
    FrameTimer.TotalTicks = ticks;
    FrameTimer.FrameCount = 1;
  }
  const uint32_t average = FrameTimer.TotalTicks / FrameTimer.FrameCount;
  std::snprintf(FrameTimer.FrameTimeText, sizeof FrameTimer.FrameTimeText, "%lu",
                static_cast<unsigned long>(average));
}

void SetFrameTickSource(FrameTickSource source) {
  TickSource = source;
}

void RestartFrameAverage() {
  // StartTicks stays: the X key is handled inside a frame, whose FrameTimerStop still needs it.
  FrameTimer.TotalTicks = 0;
  FrameTimer.FrameCount = 0;
}

}  // namespace tesk
