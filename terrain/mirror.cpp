/*
 * Computes where an edit lands when the map is reflected, for iso cells, cell words, square tiles
 * and players. MirrorInEffect first reduces the chosen mode to one that is exact for the map's
 * size; MirrorImagesOf then lists that mode's images, and a caller passes each one to MirrorCell,
 * MirrorCellWord or MirrorSquare. Those read the image's two bits as independent flips, so Point
 * is simply both flips together. Nothing here changes the map.
 */
#include "terrain/mirror.h"

#include <cstdio>
#include <vector>

namespace tesk {
namespace {

using Image = MirrorImage;

// MirrorImagesOf returns spans over these arrays, which stay valid because the arrays have static
// storage. The original must stay first, since callers skip it with subspan(1).
constexpr std::array<Image, 1> kOriginalOnly = {Image::kOriginal};
constexpr std::array<Image, 2> kLeftRightPair = {Image::kOriginal, Image::kLeftRight};
constexpr std::array<Image, 2> kTopBottomPair = {Image::kOriginal, Image::kTopBottom};
constexpr std::array<Image, 2> kPointPair = {Image::kOriginal, Image::kPoint};
// Here an image's index equals its value, which lets MirrorPlayer give each player of a four a
// different image.
constexpr std::array<Image, 4> kAllFour = {Image::kOriginal, Image::kLeftRight, Image::kTopBottom,
                                           Image::kPoint};

bool FlipsLeftRight(Image image) {
  return (static_cast<uint32_t>(image) & 1u) != 0;
}
bool FlipsTopBottom(Image image) {
  return (static_cast<uint32_t>(image) & 2u) != 0;
}

// Plain division rounds towards zero, which would put cells just outside the top or left edge into
// row or column 0: -1 / 32 is 0, while this gives -1.
int64_t FloorDivide(int64_t value, int64_t divisor) {
  const int64_t quotient = value / divisor;
  return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

// The format must hold exactly one %u; text beyond 63 characters is cut off.
std::string Text(const char* format, uint32_t value) {
  char text[64];
  std::snprintf(text, sizeof text, format, static_cast<unsigned>(value));
  return text;
}

}  // namespace

const char* MirrorImageName(MirrorImage image) {
  constexpr std::array<const char*, 4> kNames = {"Original", "Left-Right", "Top-Bottom", "Point"};
  return kNames[static_cast<size_t>(image) & 3u];
}

std::span<const MirrorImage> MirrorImagesOf(MirrorMode mode) {
  switch (mode) {
    case MirrorMode::kLeftRight:
      return kLeftRightPair;
    case MirrorMode::kTopBottom:
      return kTopBottomPair;
    case MirrorMode::kBoth:
      return kAllFour;
    case MirrorMode::kPoint:
      return kPointPair;
    case MirrorMode::kNone:
      break;
  }
  return kOriginalOnly;
}

bool MirrorIsExact(MirrorMode mode, MapExtent extent) {
  const uint32_t w = extent.width;
  const uint32_t h = extent.height;
  switch (mode) {
    case MirrorMode::kLeftRight:
      // At width 126 a centre at x 64 reflects to 4032 - 64 = 3968, which is 62 times 64. Even
      // rows have their centres at odd multiples of 64, so no cell of that row matches.
      return w % 4 == 0;
    case MirrorMode::kTopBottom:
      return h % 2 == 0;
    case MirrorMode::kBoth:
      return w % 4 == 0 && h % 2 == 0;
    case MirrorMode::kPoint:
      // A half turn changes a row's parity when the height is odd, and the columns must shift to
      // match: 126 x 127 gives 63 + 127 = 190 and is exact, 126 x 126 gives 189 and is not.
      return w % 2 == 0 && (w / 2 + h) % 2 == 0;
    case MirrorMode::kNone:
      break;
  }
  return true;
}

std::string MirrorInexactReason(MirrorMode mode, MapExtent extent) {
  if (MirrorIsExact(mode, extent)) return "";
  const uint32_t w = extent.width;
  const uint32_t h = extent.height;
  // The first rule of the mode that the size breaks.
  if (mode == MirrorMode::kPoint && w % 2 != 0) return Text("width %u is odd", w);
  if (mode != MirrorMode::kTopBottom && w % 4 != 0) {
    return Text("width %u is not a multiple of 4", w);
  }
  // The width rules have passed or do not apply by now, so the height is what makes the mode
  // inexact.
  return Text("height %u is odd", h);
}

std::string MirrorsAllowedText(MapExtent extent) {
  std::vector<const char*> allowed;
  // Starts at 1 because None is exact for any size and is not worth listing.
  for (uint32_t mode = 1; mode < kMirrorModeCount; ++mode) {
    if (MirrorIsExact(static_cast<MirrorMode>(mode), extent))
      allowed.push_back(kMirrorModeNames[mode]);
  }
  std::string text = std::to_string(extent.width) + " x " + std::to_string(extent.height) + ": ";
  if (allowed.size() == kMirrorModeCount - 1) return text + "every mirror";
  if (allowed.empty()) return text + "no mirror";
  for (size_t i = 0; i < allowed.size(); ++i) {
    if (i > 0) text += i + 1 == allowed.size() ? " and " : ", ";
    text += allowed[i];
  }
  return text + " only";
}

MapMirror MirrorInEffect(const MapData& map, uint32_t mirror) {
  const MapMirror chosen{static_cast<MirrorMode>(mirror),
                         {map.settings.MapWidth, map.settings.MapHeight}};
  // A number past the last mode is treated as None too. The real extent is returned either way.
  if (mirror >= kMirrorModeCount || !MirrorIsExact(chosen.mode, chosen.extent)) {
    return {MirrorMode::kNone, chosen.extent};
  }
  return chosen;
}

std::optional<IsoCellRef> MirrorCell(IsoCellRef cell, MirrorImage image, MapExtent extent) {
  // The diamond's centre, reflected in the map's centre lines.
  const PixelPoint box = IsoCellToMap(cell.column, cell.row);
  int64_t x = int64_t{box.x} + 64;
  int64_t y = int64_t{box.y} + 32;
  // Reflecting about the centre line at 16 * width turns x into 32 * width - x. For cell (0, 0) on
  // a 256 x 256 map, Left-Right turns 64 into 8128, and the steps below give row 0 and column 8064
  // / 128 = 63.
  if (FlipsLeftRight(image)) x = 32 * int64_t{extent.width} - x;
  if (FlipsTopBottom(image)) y = 32 * int64_t{extent.height} - y;
  // Back from a centre to its cell: the row from y, then the column from x
  // with that row's shift.
  if ((y - 32) % 32 != 0) return std::nullopt;
  const int64_t row = FloorDivide(y - 32, 32);
  // The row must be known first, as odd rows sit 64 pixels further right. Row -1 & 1 is 1, so it
  // counts as odd.
  const int64_t shifted = x - 64 - 64 * (row & 1);
  if (shifted % 128 != 0) return std::nullopt;
  return IsoCellRef{static_cast<int32_t>(FloorDivide(shifted, 128)), static_cast<int32_t>(row)};
}

MapCell MirrorCellWord(MapCell cell, MirrorImage image) {
  uint32_t corners = cell.Corners();
  // Both bits are read before either is cleared, so that neither corner is lost in the exchange.
  const auto swap = [&corners](uint32_t a, uint32_t b) {
    const bool hasA = (corners & a) != 0;
    const bool hasB = (corners & b) != 0;
    corners &= ~(a | b);
    corners |= (hasA ? b : 0) | (hasB ? a : 0);
  };
  if (FlipsLeftRight(image)) swap(MapCell::kLeft, MapCell::kRight);
  if (FlipsTopBottom(image)) swap(MapCell::kTop, MapCell::kBottom);
  return MapCell{(cell.word & ~0xFu) | corners};
}

// Counts from the opposite edge, so column 10 of 256 becomes 245 and column -1 becomes 256: a
// square outside the map stays outside. Applying the same image twice gives the square back.
SquarePlace MirrorSquare(SquarePlace square, MirrorImage image, MapExtent extent) {
  if (FlipsLeftRight(image)) square.column = static_cast<int32_t>(extent.width) - 1 - square.column;
  if (FlipsTopBottom(image)) square.row = static_cast<int32_t>(extent.height) - 1 - square.row;
  return square;
}

// Flips bits of the zero-based player number: player 3 at index 1 gives (2 ^ 1) + 1 = 4, and
// player 6 at index 3 gives (5 ^ 3) + 1 = 7. It takes the index and not the image's value because
// Point's single image has value 3 but index 1, and must pair player 1 with 2.
uint32_t MirrorPlayer(uint32_t player, size_t imageIndex) {
  return ((player - 1) ^ static_cast<uint32_t>(imageIndex)) + 1;
}

}  // namespace tesk
