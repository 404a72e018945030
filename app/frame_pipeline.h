#pragma once
// One frame of the editor: the input steps that edit the map, then
// everything a frame draws into SystemBackSurface, then the radar.

namespace tesk {

// Does nothing while SystemBackSurface does not exist. Otherwise, in order:
// the frame timer start; the left click, right click and keyboard steps; the
// terrain view when ViewDirty is set; the view into the frame; resource
// fields, doads and the current player's start marker; walk map, altitude
// map, grid and reachability; the preview of the current mode; the rhombus cursor; the text
// overlay; the radar; the frame timer stop. Each drawing step draws only
// when its condition holds.
void RunFrame();

}  // namespace tesk
