/*
 * Collects the mouse positions of a frame in one global record and marks where presses and
 * releases fell among them. Down marks index a point and up marks lie one past the last, so a pair
 * can serve as the half-open range TrailPoints takes.
 */
#include "app/pointer_trail.h"

#include <algorithm>

#include "core/editor_state.h"

namespace tesk {

PointerTrailRecord PointerTrail;

PixelPoint MapPixelOf(ViewPoint point) {
  return {static_cast<int32_t>(point.x + 32u * View.ViewOrigin.column),
          static_cast<int32_t>(point.y + 32u * View.ViewOrigin.row)};
}

void NoteMousePosition(uint32_t viewX, uint32_t viewY) {
  // With 256 points the count drops to 255 and the new point overwrites the last, so marks already
  // set stay within the trail.
  if (PointerTrail.count == kPointerTrailCapacity) PointerTrail.count -= 1;
  PointerTrail.points[PointerTrail.count++] = {viewX, viewY};
}

void NoteLeftPress(uint32_t viewX, uint32_t viewY) {
  NoteMousePosition(viewX, viewY);
  PointerTrail.leftDownMark = PointerTrail.count - 1;
  PointerTrail.leftDownNoted = 1;
}

void NoteLeftRelease(uint32_t viewX, uint32_t viewY) {
  NoteMousePosition(viewX, viewY);
  PointerTrail.leftUpMark = PointerTrail.count;
  PointerTrail.leftUpNoted = 1;
}

void NoteKeyDown() {
  // The mouse is where it was last reported: a stroke that the key starts
  // starts there.
  NoteMousePosition(InputLatch.MouseX, InputLatch.MouseY);
  PointerTrail.keyDownMark = PointerTrail.count - 1;
  PointerTrail.keyDownNoted = 1;
}

void NoteKeyUp() {
  PointerTrail.keyUpMark = PointerTrail.count;
  PointerTrail.keyUpNoted = 1;
}

std::span<const ViewPoint> TrailPoints(uint32_t first, uint32_t end) {
  // The end is limited first, then the start to it: with 5 points, 7 to 9 gives an empty span at
  // 5.
  end = std::min(end, PointerTrail.count);
  first = std::min(first, end);
  return {PointerTrail.points.data() + first, PointerTrail.points.data() + end};
}

void ForgetPointerTrail() {
  PointerTrail = PointerTrailRecord{};
}

}  // namespace tesk
