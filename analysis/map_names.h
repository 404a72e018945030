#pragma once
// The names the editor gives doad kinds, as the problem texts and tesk-map
// print them; the players' names and colours are objects/player_starts.h's.

#include <cstdint>
#include <string>

#include "objects/player_starts.h"

namespace tesk {

// The Item list entry of a doad kind ("Tree 1"), or "unknown kind".
std::string DoadKindName(uint32_t kind);
// The known kinds with their names: "1 (Tree 1), 5 (Tree 2), ...".
std::string KnownDoadKindsText();

}  // namespace tesk
