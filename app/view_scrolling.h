#pragma once
// How far the view scrolls: the largest origin of an axis and the effect
// of each scroll-bar code on the origin. Comparisons are unsigned.

#include <cstdint>

namespace tesk {

inline constexpr uint32_t kHorizontalPage = 25;  // view columns
inline constexpr uint32_t kVerticalPage = 18;    // whole view rows

// The map size less one page; 0 for a map smaller than a page, so that the
// view of a small map stays at its top-left corner.
constexpr uint32_t LargestViewOrigin(uint32_t mapSize, uint32_t page) {
  return mapSize > page ? mapSize - page : 0;
}

// The origin after a scroll-bar code; codes other than the six line, page
// and thumb codes leave it as it is.
uint32_t ScrolledOrigin(uint32_t code, uint32_t thumbPosition, uint32_t origin, uint32_t page,
                        uint32_t largest);

// Moves the view's origin to (column, row), each kept within its largest
// origin, for the next frame's view, and the scroll bars' thumbs with it.
void MoveViewOrigin(uint32_t column, uint32_t row);

}  // namespace tesk
