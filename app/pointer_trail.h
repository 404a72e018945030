#pragma once
// Every mouse position the main window reported since the last frame, in
// view pixels, and where among them the last key press, key release, left
// press and left release came. Like the latch, the positions are taken into
// the map with the view origin of the frame that takes them. A held hill key and a drag of the left
// button work along the whole trail, so their result does not depend on how many positions arrive
// between two frames. The frame forgets the trail once its input steps have taken it.

#include <array>
#include <cstdint>
#include <span>

#include "terrain/geometry.h"

namespace tesk {

struct ViewPoint {
  uint32_t x;
  uint32_t y;
};

inline constexpr uint32_t kPointerTrailCapacity = 256;

struct PointerTrailRecord {
  std::array<ViewPoint, kPointerTrailCapacity> points{};
  uint32_t count = 0;
  // Where each event came among the points; a flag says that it came.
  uint32_t keyDownMark = 0;   // the key-down notes the mouse position: points[keyDownMark]
  uint32_t keyUpMark = 0;     // the number of points before the key-up
  uint32_t leftDownMark = 0;  // the press's own point is points[leftDownMark]
  uint32_t leftUpMark = 0;    // the release's own point is points[leftUpMark - 1]
  uint32_t keyDownNoted = 0;
  uint32_t keyUpNoted = 0;
  uint32_t leftDownNoted = 0;
  uint32_t leftUpNoted = 0;
};

extern PointerTrailRecord PointerTrail;

// The window procedure's notes, in the order the messages come. A position
// beyond the capacity replaces the last one.
void NoteMousePosition(uint32_t viewX, uint32_t viewY);
void NoteLeftPress(uint32_t viewX, uint32_t viewY);
void NoteLeftRelease(uint32_t viewX, uint32_t viewY);
void NoteKeyDown();
void NoteKeyUp();

// The points from index `first` up to `end` (both taken into the trail).
std::span<const ViewPoint> TrailPoints(uint32_t first, uint32_t end);

// The map pixel under a view position now.
PixelPoint MapPixelOf(ViewPoint point);

// No point and no event noted: at start-up and after each frame's input
// steps.
void ForgetPointerTrail();

}  // namespace tesk
