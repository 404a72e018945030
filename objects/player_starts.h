#pragma once
// The start positions of the eight players and the site rule a new start
// must pass: a 5 x 5 block of walkable tiles inside the map, with no doad
// anchor and no resource field within four tiles.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/map_data.h"

namespace tesk {

// The Options dialog's Item list in Players mode; entry i is player i + 1.
extern const std::array<const char*, kPlayerCount> kPlayerItemNames;
// The Item list entry of player 1 to 8 without its trailing blanks:
// "Player 03 - Red".
std::string PlayerName(int player);
// The colour word of that entry: "Red".
std::string_view PlayerColourName(int player);
// The 565 colour of that word, as the pictures and overlays show the player.
uint16_t PlayerColour(int player);

void ResetPlayerStarts(MapData& map);
// The first start site rule that the 5 x 5 block with this top-left tile
// breaks, in this order: the block inside the map, no resource field on it,
// no doad anchor on it, no field within four tiles of it, and every tile of
// it walkable.
enum class StartSiteBreach : uint32_t {
  kNone,
  kOutsideMap,
  kFieldOnBlock,
  kDoadOnBlock,
  kFieldNearby,
  kBlockedSquare
};
StartSiteBreach StartSiteRuleBroken(const MapData& map, int32_t leftColumn, int32_t topRow);
// What the status bar says of a breach ("a resource field within 4
// squares"); empty for none.
const char* StartSiteBreachText(StartSiteBreach breach);
// 1 if the 5 x 5 block with this top-left tile is a valid start site.
uint32_t StartSiteTest(const MapData& map, int32_t leftColumn, int32_t topRow);
// Moves the start of a player (1 to 8) to the centre of tile (tx, ty) if the
// block around it (top-left tile (tx - 2, ty - 2)) passes the test; true
// when it moved.
bool PlaceStartPositionFor(MapData& map, uint32_t player, int32_t tx, int32_t ty);

}  // namespace tesk
