#pragma once
// The Reachability overlay (View > Reachability): over the view, the squares
// a unit walking from the current player's start reaches, screened in the
// player's colour; the shortest paths from there to the other starts as a
// line of white dots; and the chokepoints on them (kChokepointWidth), the
// squares across the passage outlined in red. The analysis runs again only
// when the map, the starts or the current player changed.

#include "platform/surface.h"

namespace tesk {

// The View menu's Reachability: the overlay on or off, the menu's mark with it.
void ToggleReachabilityOverlay();
bool ReachabilityOverlayOn();

// The frame step, after the grid, only while the overlay is on: the wash
// into the frame, the dots and the outlines into the overlays (the frame
// itself at 1:1).
void DrawReachabilityOverlay(Surface& frameSurface, Surface& overlaySurface);

void ResetReachabilityOverlay();

}  // namespace tesk
