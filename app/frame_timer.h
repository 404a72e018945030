#pragma once
// The frame timer: the average duration of a frame in raw performance
// counter ticks, kept as text for the diagnostic overlay. The counter's low
// 32 bits are used; sums wrap modulo 2^32.

#include <cstdint>

namespace tesk {

struct FrameTimerState {
  uint32_t StartTicks = 0;
  uint32_t TotalTicks = 0;
  uint32_t FrameCount = 0;
  char FrameTimeText[48] = "0000";
};
extern FrameTimerState FrameTimer;

void ResetFrameTimer();
// The first and the last step of a frame.
void FrameTimerStart();
// Adds this frame's ticks to the total, counts the frame and writes the
// average (truncated) as unsigned decimal into FrameTimeText.
void FrameTimerStop();
// The X key: the average starts again.
void RestartFrameAverage();

// Where the timer reads its ticks: the performance counter, or a counter a
// test puts in its place (nullptr restores the performance counter).
using FrameTickSource = uint64_t (*)();
void SetFrameTickSource(FrameTickSource source);

}  // namespace tesk
