#include "terrain/mirror_placement.h"

#include <algorithm>
#include <array>

#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"

namespace tesk {
namespace {

// A kind's image under each MirrorImage (0: no kind shows it) and the block
// of tiles from its anchor that its image keeps in place.
struct DoadMirrorRow {
  uint32_t kind;
  std::array<uint32_t, 4> imageKind;
  int32_t blockColumns;
  int32_t blockRows;
};

constexpr std::array<DoadMirrorRow, 4> kDoadMirrorRows = {{
    {1, {1, 1, 1, 1}, 1, 1},  // Tree 1: round, on its anchor tile
    {5, {5, 5, 5, 5}, 1, 1},  // Tree 2
    {3, {3, 4, 0, 0}, 5, 4},  // Ramp 1 - South East
    {4, {4, 3, 0, 0}, 5, 4},  // Ramp 1 - South West
}};

const DoadMirrorRow* RowOf(uint32_t kind) {
  for (const DoadMirrorRow& row : kDoadMirrorRows) {
    if (row.kind == kind) return &row;
  }
  return nullptr;
}

// Whether a list whose last index is `lastIndex` takes `count` more.
bool RoomFor(int32_t lastIndex, int32_t capacity, size_t count) {
  return static_cast<int64_t>(lastIndex) + 1 + static_cast<int64_t>(count) <= capacity;
}

bool InsideMap(SquarePlace square, MapExtent extent) {
  return square.column >= 0 && square.row >= 0 &&
         static_cast<uint32_t>(square.column) < extent.width &&
         static_cast<uint32_t>(square.row) < extent.height;
}

// The anchor of a block's image: the image of the block's far corner
// square along each reflected axis.
SquarePlace BlockImageAnchor(SquarePlace anchor, const DoadMirrorRow& row, MirrorImage image,
                             MapExtent extent) {
  const SquarePlace image0 = MirrorSquare(anchor, image, extent);
  const SquarePlace farCorner = MirrorSquare(
      {anchor.column + row.blockColumns - 1, anchor.row + row.blockRows - 1}, image, extent);
  return {std::min(image0.column, farCorner.column), std::min(image0.row, farCorner.row)};
}

}  // namespace

uint32_t MirrorDoadKind(uint32_t kind, MirrorImage image) {
  const DoadMirrorRow* row = RowOf(kind);
  return row == nullptr ? 0 : row->imageKind[static_cast<size_t>(image)];
}

DoadBlock MirrorDoadBlock(uint32_t kind) {
  const DoadMirrorRow* row = RowOf(kind);
  return row == nullptr ? DoadBlock{1, 1} : DoadBlock{row->blockColumns, row->blockRows};
}

std::optional<DoadPlacement> DoadImagePlacement(uint32_t kind, SquarePlace anchor,
                                                MirrorImage image, MapExtent extent) {
  const DoadMirrorRow* row = RowOf(kind);
  const uint32_t imageKind = MirrorDoadKind(kind, image);
  if (row == nullptr || imageKind == 0) return std::nullopt;
  return DoadPlacement{imageKind, BlockImageAnchor(anchor, *row, image, extent)};
}

DoadMirrorResult PlaceDoadMirrored(MapData& map, uint32_t kind, SquarePlace square,
                                   const MapMirror& mirror) {
  std::array<DoadPlacement, 4> placements{};
  size_t count = 0;
  DoadMirrorResult result;
  placements[count++] = {kind, square};
  for (const MirrorImage image : MirrorImagesOf(mirror.mode).subspan(1)) {
    const std::optional<DoadPlacement> placement =
        DoadImagePlacement(kind, square, image, mirror.extent);
    if (!placement) {
      result.imagesWithoutKind |= 1u << static_cast<uint32_t>(image);
      continue;
    }
    if (InsideMap(placement->anchor, mirror.extent)) placements[count++] = *placement;
  }
  if (!RoomFor(map.doads.LastIndex, kDoadCapacity, count)) return result;
  for (size_t i = 0; i < count; ++i) {
    PlaceDoad(map, placements[i].kind, 32 * placements[i].anchor.column,
              32 * placements[i].anchor.row);
  }
  return result;
}

std::string MissingMirrorKindText(uint32_t kind, DoadMirrorResult result, MirrorMode mode) {
  if (result.imagesWithoutKind == 0) return "";
  const char* name = DoadKindTable(kind).itemName;
  std::string text = name == nullptr ? "This doad kind" : name;
  text += " has no ";
  const std::span<const MirrorImage> images = MirrorImagesOf(mode).subspan(1);
  size_t missing = 0;
  for (const MirrorImage image : images) {
    if ((result.imagesWithoutKind & (1u << static_cast<uint32_t>(image))) == 0) continue;
    if (missing++ > 0) text += " or ";
    text += MirrorImageName(image);
  }
  text += " mirror: ";
  text += missing == images.size() ? "only the original is placed" : "the other images are placed";
  return text;
}

void PlaceResourceMirrored(MapData& map, SquarePlace square, uint32_t amount,
                           const MapMirror& mirror) {
  const std::span<const MirrorImage> images = MirrorImagesOf(mirror.mode);
  if (!RoomFor(map.resources.LastIndex, kResourceCapacity, images.size())) return;
  for (const MirrorImage image : images) {
    const SquarePlace place = MirrorSquare(square, image, mirror.extent);
    PlaceResource(map, 32 * place.column + 16, 32 * place.row + 16, amount, amount);
  }
}

void PlaceStartMirrored(MapData& map, uint32_t player, SquarePlace square,
                        const MapMirror& mirror) {
  const std::span<const MirrorImage> images = MirrorImagesOf(mirror.mode);
  for (const MirrorImage image : images) {
    const SquarePlace place = MirrorSquare(square, image, mirror.extent);
    if (StartSiteTest(map, place.column - 2, place.row - 2) == 0) return;
  }
  for (size_t i = 0; i < images.size(); ++i) {
    const SquarePlace place = MirrorSquare(square, images[i], mirror.extent);
    PlaceStartPositionFor(map, MirrorPlayer(player, i), place.column, place.row);
  }
}

}  // namespace tesk
