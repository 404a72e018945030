#pragma once
// The size of the view: it fills the main window's client area less the bars,
// never less than the start-up 800 x 600, and its page in whole squares
// follows that size and the scale.

#include <cstdint>

namespace tesk {

// The shown pixels for a client area of this size, the surfaces for them,
// and the page, the scroll bars and the origin that follow; nothing before
// the display exists. A size whose surfaces cannot be made leaves the view
// as it was.
void FitViewToWindow(int32_t clientWidth, int32_t clientHeight);
// The page of whole squares that the shown pixels hold at the current scale,
// the scroll bars' pages and ranges, and the origin kept inside the map.
void FollowViewSize();

}  // namespace tesk
