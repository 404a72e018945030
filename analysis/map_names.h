#pragma once
// The names the editor gives players and doad kinds, as the problem texts
// and tesk-map print them, and the colours the players' names give them.

#include <cstdint>
#include <string>
#include <string_view>

namespace tesk {

// The Options dialog's Item list entry of player 1 to 8, without its
// trailing blanks: "Player 03 - Red".
std::string PlayerName(int player);
// The colour word of that entry: "Red".
std::string_view PlayerColourName(int player);
// The 565 colour of that word, as the pictures and overlays show the player.
uint16_t PlayerColour(int player);
// The Item list entry of a doad kind ("Tree 1"), or "unknown kind".
std::string DoadKindName(uint32_t kind);
// The known kinds with their names: "1 (Tree 1), 5 (Tree 2), ...".
std::string KnownDoadKindsText();

}  // namespace tesk
