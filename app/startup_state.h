#pragma once
// The editor's state at start-up, for every module in one place.

namespace tesk {

// Puts every module back to the values the editor starts with: the map
// settings and grids, the view and selections, the input latch, the object
// lists, the player starts, the file identity, the radar mode, the
// problems and the reachability overlay, and the display (no surfaces) with
// empty sprite slots.
void ResetEditorToStartupState();

}  // namespace tesk
