#pragma once
// When the editor's loop runs frames. At the default pace a frame runs only
// when what it shows may have changed: a window or dialog procedure handled
// a message, or a key or mouse button is held (a held hill key acts every
// frame); otherwise the loop sleeps until the next message comes. The
// continuous pace (`tesk-mapedit --continuous`) keeps the loop that never
// waits: a frame on every pass.
//
// Nothing a frame draws changes by itself: the diagnostic overlay's frame
// time is the average of the frames run, which changes only when one runs.

#include <cstdint>

namespace tesk {

enum class FramePace { OnChange, Continuous };
void SetFramePace(FramePace pace);

// Whether the loop's next pass runs a frame.
bool FrameWanted();
// The loop's frame: RunFrame, its presentation and the mini-map's refresh.
void ShowFrame();

// The main window's mouse messages call these around their latching, at the
// default pace: while a key or button is held, every mouse position the
// window reports reaches a frame. The window system may report several
// positions in one pass of the loop; so a position latched under a hold that
// no frame has shown yet is shown by a frame before another position
// (x, y) replaces it.
void ShowHeldPositionBefore(uint32_t x, uint32_t y);
void NoteLatchedPosition();

}  // namespace tesk
