#pragma once
// Mirrored editing: the mirror modes, the places of the map where each mode
// repeats an edit, and the map sizes for which a mode is exact.
//
// A mode reflects the map about its vertical centre line (Left-Right), its
// horizontal centre line (Top-Bottom), both lines (Both: three images), or
// turns it half way about its centre (Point). Square tiles always reflect
// onto square tiles. An iso cell reflects onto an iso cell of the same shape
// only when its reflected diamond centre is a cell centre: the centres lie
// at x = 64 (2 column + row parity + 1), y = 32 (row + 1) map pixels, so
// with the map W x H square tiles wide and high:
//   Left-Right  needs W a multiple of 4 (the centre line falls on centres),
//   Top-Bottom  needs H even,
//   Both        needs both,
//   Point       needs W even and W / 2 + H even (so W a multiple of 4 with
//               H even, or W = 4n + 2 with H odd).
// New Map makes even sides of the form 4n + 2 (126, 254) from the listed
// entries and 4n from entries 4n + 1 (129 gives 128), and says which mirrors
// the size allows; the start-up map is 256 x 256, where every mode is exact.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/map_data.h"
#include "core/words.h"
#include "terrain/geometry.h"

namespace tesk {

enum class MirrorMode : uint32_t {
  kNone = 0,
  kLeftRight = 1,
  kTopBottom = 2,
  kBoth = 3,
  kPoint = 4
};
inline constexpr uint32_t kMirrorModeCount = 5;

// The Options dialog's Mirror list, by mode.
inline constexpr std::array<const char*, kMirrorModeCount> kMirrorModeNames = {
    "None", "Left-Right", "Top-Bottom", "Both", "Point"};

// One place an edit is repeated at: bit 0 reflects left to right, bit 1 top
// to bottom; Point is both.
enum class MirrorImage : uint32_t { kOriginal = 0, kLeftRight = 1, kTopBottom = 2, kPoint = 3 };
// "Original", "Left-Right", "Top-Bottom", "Point".
const char* MirrorImageName(MirrorImage image);

// The map size a mirror works in, in square tiles.
struct MapExtent {
  uint32_t width;
  uint32_t height;
};

// A mode over a map of a size.
struct MapMirror {
  MirrorMode mode = MirrorMode::kNone;
  MapExtent extent{256, 256};
};

// The images a mode repeats an edit at, the original first: None the
// original alone; Left-Right, Top-Bottom and Point the original and one
// image; Both the original, Left-Right, Top-Bottom and Point.
std::span<const MirrorImage> MirrorImagesOf(MirrorMode mode);

// Whether the mode maps every iso cell of a map of this size onto an iso
// cell of the same shape (the rules above; None always).
bool MirrorIsExact(MirrorMode mode, MapExtent extent);
// Why the mode is not exact for the size, for the Options dialog ("width
// 126 is not a multiple of 4"); empty when it is.
std::string MirrorInexactReason(MirrorMode mode, MapExtent extent);

// The size and the mirrors exact for it, as New Map shows them: "126 x 126:
// Top-Bottom only", "128 x 128: every mirror", "127 x 127: no mirror".
std::string MirrorsAllowedText(MapExtent extent);

// The mirror an edit of the map uses: the chosen mode (the tool's Mirror)
// over the map, or None while that mode is not exact for the map's size.
MapMirror MirrorInEffect(const MapData& map, uint32_t mirror);

// The cell whose diamond is the image of the cell's diamond, found from the
// cells' boxes (IsoCellToMap); none when the image of its centre is no cell
// centre, which the exact modes rule out. The cell may lie outside the grid.
std::optional<IsoCellRef> MirrorCell(IsoCellRef cell, MirrorImage image, MapExtent extent);
// A cell word seen in the mirror: the corners swap sides (left and right
// under Left-Right, top and bottom under Top-Bottom); the rest is kept.
MapCell MirrorCellWord(MapCell cell, MirrorImage image);

// A square tile by column and row, which may lie outside the map.
struct SquarePlace {
  int32_t column;
  int32_t row;
  friend constexpr bool operator==(SquarePlace, SquarePlace) = default;
};
SquarePlace MirrorSquare(SquarePlace square, MirrorImage image, MapExtent extent);

// The player (1 to 8) whose start is placed at the image with index
// `imageIndex` in MirrorImagesOf(mode) when `player` is placed at the
// original: players pair as 1 and 2, 3 and 4, ... under one reflection, and
// go in fours (1 to 4, 5 to 8) under Both, each player of a four at its own
// image.
uint32_t MirrorPlayer(uint32_t player, size_t imageIndex);

}  // namespace tesk
