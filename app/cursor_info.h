#pragma once
// The status bar's five texts of the cursor: where the mouse is and what the
// iso cell under it holds. They change only when the mouse moves.

#include <cstdint>

namespace tesk {

// The mouse moved to view pixel (x, y): the latch's position and the five
// status texts.
void ShowCursorInfo(uint32_t x, uint32_t y);

}  // namespace tesk
