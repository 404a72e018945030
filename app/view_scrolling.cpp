#include "app/view_scrolling.h"

#include <algorithm>

#include "platform/window.h"

namespace tesk {

ViewExtentState ViewExtent;

void ResetViewExtent() {
  ViewExtent = ViewExtentState{};
}

uint32_t ScrolledOrigin(uint32_t code, uint32_t thumbPosition, uint32_t origin, uint32_t page,
                        uint32_t largest) {
  switch (code) {
    case SB_LINEUP:
      return origin == 0 ? 0 : origin - 1;
    case SB_LINEDOWN:
      return origin >= largest ? origin : origin + 1;
    case SB_PAGEUP:
      return origin > page ? origin - page : 0;
    case SB_PAGEDOWN:
      return std::min(origin + page, largest);
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
      return std::min(thumbPosition, largest);
    default:
      return origin;
  }
}

}  // namespace tesk
