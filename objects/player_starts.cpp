/*
 * Names and colours the eight players from one table of list entries, and decides where a player's
 * start may stand. PlaceStartPositionFor passes the block around the wanted tile to StartSiteTest,
 * which reduces the breach found by StartSiteRuleBroken to 1 or 0, and writes the map only on 1.
 * The rule works in tiles, while fields, doads and starts are held in finer units, 32 to a tile.
 * It does not look at other players' starts.
 */
#include "objects/player_starts.h"

#include <algorithm>

namespace tesk {

// PlayerColourName parses these entries: the colour is one word between " - " and the trailing
// blank, spelled exactly as in kColourWords.
const std::array<const char*, kPlayerCount> kPlayerItemNames = {
    "Player 01 - Yellow ", "Player 02 - Blue ", "Player 03 - Red ",   "Player 04 - White ",
    "Player 05 - Orange ", "Player 06 - Cyan ", "Player 07 - Green ", "Player 08 - Magenta ",
};

namespace {

struct NamedColour {
  std::string_view name;
  uint8_t r, g, b;
};
constexpr std::array<NamedColour, 8> kColourWords = {{
    {"Yellow", 255, 224, 40},
    {"Blue", 48, 96, 255},
    {"Red", 232, 32, 32},
    {"White", 255, 255, 255},
    {"Orange", 255, 136, 0},
    {"Cyan", 0, 224, 232},
    {"Green", 40, 208, 48},
    {"Magenta", 232, 40, 232},
}};

// Keeps the top 5, 6 and 5 bits of the channels: orange (255, 136, 0) gives 31, 34 and 0, packed
// as 0xFC40.
constexpr uint16_t Pixel565(uint32_t r, uint32_t g, uint32_t b) {
  return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

}  // namespace

std::string PlayerName(int player) {
  std::string name = kPlayerItemNames[static_cast<size_t>(player - 1)];
  name.erase(name.find_last_not_of(' ') + 1);
  return name;
}

// The view points into the table's string literal, so it stays valid after the call. For player 3
// the cut after " - " leaves "Red ", and the cut at the blank gives "Red".
std::string_view PlayerColourName(int player) {
  std::string_view name = kPlayerItemNames[static_cast<size_t>(player - 1)];
  name.remove_prefix(name.rfind(" - ") + 3);
  return name.substr(0, name.find(' '));
}

uint16_t PlayerColour(int player) {
  const std::string_view word = PlayerColourName(player);
  for (const NamedColour& c : kColourWords) {
    if (c.name == word) return Pixel565(c.r, c.g, c.b);
  }
  // Reached only when an entry's word has no match in kColourWords.
  return Pixel565(255, 255, 255);
}

void ResetPlayerStarts(MapData& map) {
  map.starts = PlayerStartState{};
}

namespace {
// Whether [low, high] shares a column (or row) with [first, first + 4].
bool MeetsBlock(int64_t low, int64_t high, int64_t first) {
  // An empty range (low > high) meets nothing; FieldNearBlock gets one for a field more than 4
  // tiles beyond the map's edge tiles.
  return low <= high && low <= first + 4 && first <= high;
}

bool FieldOnBlock(const MapData& map, int32_t leftColumn, int32_t topRow) {
  for (int32_t i = 0; i <= map.resources.LastIndex; ++i) {
    const ResourceRecord& field = map.resources.records[static_cast<size_t>(i)];
    if (MeetsBlock(field.x / 32, field.x / 32, leftColumn) &&
        MeetsBlock(field.y / 32, field.y / 32, topRow)) {
      return true;
    }
  }
  return false;
}

bool DoadOnBlock(const MapData& map, int32_t leftColumn, int32_t topRow) {
  for (int32_t i = 0; i <= map.doads.LastIndex; ++i) {
    const DoadRecord& doad = map.doads.records[static_cast<size_t>(i)];
    if (MeetsBlock(doad.x / 32, doad.x / 32, leftColumn) &&
        MeetsBlock(doad.y / 32, doad.y / 32, topRow)) {
      return true;
    }
  }
  return false;
}

// A field is near every square within 4 of its own, inside the map.
bool FieldNearBlock(const MapData& map, int32_t leftColumn, int32_t topRow) {
  const int64_t width = map.settings.MapWidth;
  const int64_t height = map.settings.MapHeight;
  for (int32_t i = 0; i <= map.resources.LastIndex; ++i) {
    const ResourceRecord& field = map.resources.records[static_cast<size_t>(i)];
    const int64_t fc = field.x / 32;
    const int64_t fr = field.y / 32;
    // A field in column 10 reaches columns 6 to 14, so blocks with left columns 2 to 14 meet it,
    // while 1 (ending at 5) and 15 do not.
    if (MeetsBlock(std::max<int64_t>(fc - 4, 0), std::min(fc + 4, width - 1), leftColumn) &&
        MeetsBlock(std::max<int64_t>(fr - 4, 0), std::min(fr + 4, height - 1), topRow)) {
      return true;
    }
  }
  return false;
}

bool BlockedSquareInBlock(const MapData& map, int32_t leftColumn, int32_t topRow) {
  for (int32_t r = topRow; r < topRow + 5; ++r) {
    for (int32_t c = leftColumn; c < leftColumn + 5; ++c) {
      if (ReadTile(map, c, r).Blocked()) return true;
    }
  }
  return false;
}
}  // namespace

StartSiteBreach StartSiteRuleBroken(const MapData& map, int32_t leftColumn, int32_t topRow) {
  // Widened so that adding 5 cannot overflow. This test comes first because it keeps the tile
  // reads of BlockedSquareInBlock inside the map; at width 64 the last left column allowed is 59.
  const int64_t c0 = leftColumn;
  const int64_t r0 = topRow;
  if (c0 < 0 || r0 < 0 || c0 + 5 > map.settings.MapWidth || r0 + 5 > map.settings.MapHeight) {
    return StartSiteBreach::kOutsideMap;
  }
  // Each list is read once: an object meets the block when its square (or,
  // for a field's reach, its range of squares) shares a column and a row
  // with it.
  if (FieldOnBlock(map, leftColumn, topRow)) return StartSiteBreach::kFieldOnBlock;
  if (DoadOnBlock(map, leftColumn, topRow)) return StartSiteBreach::kDoadOnBlock;
  // A field on the block would count as near too, so FieldOnBlock has to run earlier for the more
  // exact breach to be reported.
  if (FieldNearBlock(map, leftColumn, topRow)) return StartSiteBreach::kFieldNearby;
  if (BlockedSquareInBlock(map, leftColumn, topRow)) return StartSiteBreach::kBlockedSquare;
  return StartSiteBreach::kNone;
}

const char* StartSiteBreachText(StartSiteBreach breach) {
  switch (breach) {
    case StartSiteBreach::kOutsideMap:
      return "its 5 x 5 block is not inside the map";
    case StartSiteBreach::kFieldOnBlock:
      return "a resource field on its 5 x 5 block";
    case StartSiteBreach::kDoadOnBlock:
      return "a doad anchored on its 5 x 5 block";
    case StartSiteBreach::kFieldNearby:
      return "a resource field within 4 squares";
    case StartSiteBreach::kBlockedSquare:
      return "an unwalkable square in its 5 x 5 block";
    case StartSiteBreach::kNone:
      break;
  }
  return "";
}

uint32_t StartSiteTest(const MapData& map, int32_t leftColumn, int32_t topRow) {
  return StartSiteRuleBroken(map, leftColumn, topRow) == StartSiteBreach::kNone ? 1 : 0;
}

bool PlaceStartPositionFor(MapData& map, uint32_t player, int32_t tx, int32_t ty) {
  if (player < 1 || player > kPlayerCount) return false;
  // The block reaches two tiles each way from (tx, ty): tx = 10 tests columns 8 to 12, and the
  // start's x becomes 336.
  if (StartSiteTest(map, tx - 2, ty - 2) == 0) return false;
  PlayerStart& start = map.starts.PlayerStartTable[player - 1];
  start.x = 32 * tx + 16;
  start.y = 32 * ty + 16;
  return true;
}

}  // namespace tesk
