#pragma once
// The two 32-bit words a map is made of: the iso cell word of the terrain
// grid and the square tile word of the tile grid, with their named fields.

#include <cstdint>

namespace tesk {

// One iso cell: which corners are raised one step (bottom 1, left 2,
// right 4, top 8), the base altitude and the tile sets of the base level and
// of the raised corners.
struct MapCell {
  uint32_t word = 0;

  static constexpr uint32_t kBottom = 1, kLeft = 2, kRight = 4, kTop = 8;

  constexpr uint32_t Corners() const { return word & 0xFu; }
  constexpr uint32_t Altitude() const { return (word >> 8) & 0xFFu; }
  constexpr uint32_t LowerTileset() const { return (word >> 16) & 0xFu; }
  constexpr uint32_t UpperTileset() const { return (word >> 20) & 0xFu; }
  // Bits 16 to 23 as one number, as the status bar shows them.
  constexpr uint32_t TilesetByte() const { return (word >> 16) & 0xFFu; }

  static constexpr MapCell Make(uint32_t corners, uint32_t altitude, uint32_t lower,
                                uint32_t upper) {
    return MapCell{(corners & 0xFu) | ((altitude & 0xFFu) << 8) | ((lower & 0xFu) << 16) |
                   ((upper & 0xFu) << 20)};
  }
  friend constexpr bool operator==(MapCell, MapCell) = default;
};

// One square tile: the tile image slot, the tile's altitude and whether it
// can be walked on.
struct TileWord {
  uint32_t word = 0;

  static constexpr uint32_t kBlockedBit = 0x80000000u;

  constexpr uint32_t TileSlot() const { return word & 0xFFFFu; }
  constexpr uint32_t TileAltitude() const { return (word >> 16) & 0xFFu; }
  constexpr bool Blocked() const { return (word & kBlockedBit) != 0; }

  constexpr TileWord WithBlocked(bool blocked) const {
    return TileWord{blocked ? (word | kBlockedBit) : (word & ~kBlockedBit)};
  }
  static constexpr TileWord Make(uint32_t slot, uint32_t altitude, bool blocked) {
    return TileWord{(slot & 0xFFFFu) | ((altitude & 0xFFu) << 16) | (blocked ? kBlockedBit : 0u)};
  }
  friend constexpr bool operator==(TileWord, TileWord) = default;
};

static_assert(sizeof(MapCell) == 4 && sizeof(TileWord) == 4);

}  // namespace tesk
