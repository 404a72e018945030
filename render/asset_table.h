#pragma once
// Every artwork file the editor reads, with the slot it lands in. Paths are
// relative to the working directory, with backslashes, matched on disk
// without regard to letter case.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "render/rle_sprite.h"

namespace tesk {

inline constexpr std::array<const char*, kSpriteSlotCount> kSpriteFiles = {
    "..\\sprites_565\\doads\\trees\\tree01_565.pze",
    "..\\sprites_565\\doads\\trees\\tree02_565.pze",
    "..\\sprites_565\\doads\\ramp01\\ramp01_565.pze",
    "..\\sprites_565\\doads\\ramp02\\ramp02_565.pze",
};

// ResourceSurface 64 x 704: image i at y = 64 i.
inline constexpr std::array<const char*, 11> kResourceFiles = {
    "..\\BITMAPS\\res01\\res010000.bmp", "..\\BITMAPS\\res01\\res010001.bmp",
    "..\\BITMAPS\\res01\\res010002.bmp", "..\\BITMAPS\\res01\\res010003.bmp",
    "..\\BITMAPS\\res01\\res010004.bmp", "..\\BITMAPS\\res01\\res010005.bmp",
    "..\\BITMAPS\\res01\\res010006.bmp", "..\\BITMAPS\\res01\\res010007.bmp",
    "..\\BITMAPS\\res01\\res010008.bmp", "..\\BITMAPS\\res01\\res010009.bmp",
    "..\\BITMAPS\\res01\\res010010.bmp",
};
inline constexpr uint32_t kResourceImageSize = 64;

// TileSurface 32 x 32736: tile slot s covers rows 32 s to 32 s + 31.
inline constexpr uint32_t kTileSize = 32;
inline constexpr uint32_t kTileSlotCount = 1023;
inline constexpr const char* kTile005File = "..\\BITMAPS\\TILE\\TILE005.BMP";  // slot 0
inline constexpr const char* kTile001File = "..\\BITMAPS\\TILE\\TILE001.BMP";  // slot 1
// The paint tiles of keys E to I, slots 2 to 7 (road, dirt path, gravel,
// grass, sand, cracked ground), loaded after the rest; a missing one leaves
// its slot black.
inline constexpr uint32_t kPaintTileFirstSlot = 2;
inline constexpr std::array<const char*, 6> kPaintTileFiles = {
    "..\\BITMAPS\\TILE\\PAINT002.BMP", "..\\BITMAPS\\TILE\\PAINT003.BMP",
    "..\\BITMAPS\\TILE\\PAINT004.BMP", "..\\BITMAPS\\TILE\\PAINT005.BMP",
    "..\\BITMAPS\\TILE\\PAINT006.BMP", "..\\BITMAPS\\TILE\\PAINT007.BMP",
};

// The four rock tile sets, k in load order. Set k's main series, files
// (M, N) with M 0..5 and N 0..11, fills slots 8 + 136 k + 12 M + N; its list
// of 32 fills slots 80 + 136 k + j.
inline constexpr std::array<const char*, 4> kRockTileFolders = {
    "..\\tile\\rock02_by\\", "..\\tile\\rock02_yy\\", "..\\tile\\rock02_bb\\",
    "..\\tile\\rock02_yb\\"};
inline constexpr uint32_t kRockMajorCount = 6, kRockMinorCount = 12;
inline constexpr uint32_t kRockMainCount = kRockMajorCount * kRockMinorCount;  // 72
inline constexpr uint32_t kRockListCount = 32;

inline constexpr uint32_t RockMainFirstSlot(uint32_t set) {
  return 8 + 136 * set;
}
inline constexpr uint32_t RockListFirstSlot(uint32_t set) {
  return 80 + 136 * set;
}

// "..\tile\rock02_by\main\tile_" and so on.
std::string RockMainPrefix(uint32_t set);
// The prefix, major and minor as four decimal digits each: prefix + "0002_0007.bmp".
std::string BuildTileName(std::string_view prefix, uint32_t major, uint32_t minor);
// Member j (0..31) of set k's list: lr\tile_000M_000N.bmp for j 0..15 (M 1..4,
// N 6..9), ud\ with M 3..4 and N 2..5 for j 16..23 and N 6..9 for j 24..31.
std::string RockListName(uint32_t set, uint32_t j);

// BuildGridSurface 32 x 64: green square at y 0, red at y 32.
inline constexpr std::array<const char*, 2> kBuildGridFiles = {
    "..\\BITMAPS\\build_grids\\grid_verde32.bmp", "..\\BITMAPS\\build_grids\\grid_rosu32.bmp"};
inline constexpr uint32_t kBuildGridSize = 32;

// PlayerStartLargeSurface 160 x 160.
inline constexpr const char* kPlayerStartFile =
    "..\\BITMAPS\\player_toolbar\\player_st_pos_large.bmp";
inline constexpr uint32_t kPlayerStartSize = 160;

// RhombusSurface 128 x 320: image i at y = 64 i.
inline constexpr std::array<const char*, 5> kRhombusFiles = {
    "..\\BITMAPS\\isometric\\romb_red_down.bmp", "..\\BITMAPS\\isometric\\romb_green_down.bmp",
    "..\\BITMAPS\\isometric\\romb_red_up.bmp", "..\\BITMAPS\\isometric\\romb_green_up.bmp",
    "..\\BITMAPS\\isometric\\romb_green.bmp"};
inline constexpr uint32_t kRhombusWidth = 128, kRhombusHeight = 64;

}  // namespace tesk
