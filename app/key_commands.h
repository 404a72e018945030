#pragma once
// The key commands: what a consumed key-down or key-up does, by EditMode.

namespace tesk {

// A pending key-down: the selection's keys (region_editing.h), then the
// general key table, or in Players mode the players' keys. Every command
// that changes what the Options dialog or the mode's status part shows
// refreshes both at once (the Options dialog only while it is open).
void HandleKeyDown();
// Players mode: Escape and Space go to Select, digits 1 to 8 choose the
// player. True when the key was one of them.
bool HandlePlayersKey();
// A pending key-up: releasing 7 or 8 disarms its hill step; releasing the
// last of them ends the stroke's step of the edit history.
void HandleKeyUp();

}  // namespace tesk
