#pragma once
// The tile image a square tile shows. The tile strip holds 1023 slots; a
// word from a file or a picked word can name a slot past its end, and such a
// square shows slot 0 (on the view and on the radar) instead of reading
// outside the strip.

#include <cstdint>

#include "core/words.h"

namespace tesk {

inline constexpr uint32_t kTileSlotLimit = 1023;

constexpr uint32_t DrawnTileSlot(TileWord word) {
  return word.TileSlot() < kTileSlotLimit ? word.TileSlot() : 0u;
}

}  // namespace tesk
