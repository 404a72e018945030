#pragma once
// The frame's input steps: they consume the InputLatch that the window
// procedure fills, so that every edit of the map happens at one point of the
// frame, before the view is drawn.

namespace tesk {

// A pending left click: Shift picks the square's word into PickedValue; a
// held letter key Q W E R T Y U I O paints the square; without either the
// press goes to the selection (region_editing.h). A paint click starts a
// paint stroke, which this step carries on in every frame until the button
// is released (app/stroke_steps.h).
void LeftClickStep();
// A pending right click: places a doad, a resource field or the current
// player's start by EditMode, and again at the mirror images.
void RightClickStep();
// The key-down command, the key-up, then lowering and raising while keys 7
// and 8 are held, along the mouse positions of the frame (app/stroke_steps.h).
void KeyboardStep();

}  // namespace tesk
