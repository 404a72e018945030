#pragma once
// The key commands: what a consumed key-down or key-up does, by EditMode.

namespace tesk {

// A pending key-down: the selection's keys (region_editing.h), then the
// general key table, or in Players mode the players' keys. Commands that change what the Options
// dialog shows refresh it.
void HandleKeyDown();
// Players mode: Escape and Space go to Select, digits 1 to 8 choose the
// player.
void HandlePlayersKey();
// A pending key-up: releasing 7 or 8 disarms its hill step; releasing the
// last of them ends the stroke's step of the edit history.
void HandleKeyUp();

}  // namespace tesk
