#pragma once
// The letter keys that paint: Q W E R T Y U I O, each a word for the square
// under the mouse (Q the word picked last with Shift).

namespace tesk {

// The first of the letter keys Q W E R T Y U I O that is held chooses
// PaintValue. False when none is held.
bool SelectPaintValue();
// Whether one of those keys is held.
bool PaintKeyHeld();

}  // namespace tesk
