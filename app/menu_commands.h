#pragma once
// The commands of menu 600.

#include <cstdint>

namespace tesk {

// Runs the command of a menu identifier; other identifiers do nothing.
void OnMenuCommand(uint32_t identifier);
// After a map has replaced the last one (New Map, Open, a restored map,
// whichever way their dialog ended): the mini-map is repainted whole, the
// bars take the map size, the Options dialog and the mode's status part the
// new state.
void ShowReplacedMap();

}  // namespace tesk
