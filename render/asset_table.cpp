#include "render/asset_table.h"

#include <cstdio>

namespace tesk {

std::string RockMainPrefix(uint32_t set) {
  return std::string(kRockTileFolders[set]) + "main\\tile_";
}

std::string BuildTileName(std::string_view prefix, uint32_t major, uint32_t minor) {
  char numbers[32];
  std::snprintf(numbers, sizeof numbers, "%04u_%04u.bmp", major, minor);
  return std::string(prefix) + numbers;
}

std::string RockListName(uint32_t set, uint32_t j) {
  // j 0..15: lr, majors 1..4 by minors 6..9; j 16..23: ud, majors 3..4 by
  // minors 2..5; j 24..31: ud, majors 3..4 by minors 6..9.
  const bool lr = j < 16;
  const uint32_t i = lr ? j : (j - 16) % 8;
  const uint32_t major = (lr ? 1 : 3) + i / 4;
  const uint32_t minor = (lr || j >= 24 ? 6 : 2) + i % 4;
  const std::string prefix = std::string(kRockTileFolders[set]) + (lr ? "lr" : "ud") + "\\tile_";
  return BuildTileName(prefix, major, minor);
}

}  // namespace tesk
