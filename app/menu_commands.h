#pragma once
// The commands of menu 600.

#include <cstdint>

namespace tesk {

// Runs the command of a menu identifier; other identifiers do nothing.
void OnMenuCommand(uint32_t identifier);
// After the map was replaced (New Map, Open, a restored map): the mini-map
// is repainted whole, the bars take the map size, the Options dialog the new
// state.
void ShowReplacedMap();

}  // namespace tesk
