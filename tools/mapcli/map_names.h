#pragma once
// The names the editor gives doad kinds, as tesk-map prints them (players'
// names: objects/player_starts.h).

#include <cstdint>
#include <string>
#include <string_view>

namespace tesk::mapcli {

// The Item list entry of a doad kind ("Tree 1"), or "unknown kind".
std::string DoadKindName(uint32_t kind);
// The known kinds with their names: "1 (Tree 1), 5 (Tree 2), ...".
std::string KnownDoadKindsText();

}  // namespace tesk::mapcli
