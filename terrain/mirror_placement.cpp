/*
 * Places doads, resource fields and start positions together with their mirror images, all or
 * none. Each kind of object is tested before the map is touched: doads and starts through a Judge
 * function that takes the map as const, fields through a check for list room. The placing
 * functions rerun that test themselves, so a caller need not judge first. The result then goes to
 * a text function that words the refusal or the partial placement for the user.
 */
#include "terrain/mirror_placement.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>

#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "terrain/composition.h"
#include "terrain/painted_squares.h"

namespace tesk {
namespace {

// A kind's image under each MirrorImage (0: no kind shows it) and the block
// of tiles from its anchor that its image keeps in place.
struct DoadMirrorRow {
  uint32_t kind;
  // Indexed by the value of MirrorImage: original, Left-Right, Top-Bottom, Point.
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

// A kind without a row has no image at all. JudgeDoadMirrored then places just the original, or,
// if the kind is a ramp, treats its images as facing north.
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

// A kind that is not in the table gives 0 even for the original image.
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

// Makes two passes over the images. The first looks for ramp images that no kind can show, since
// one of them decides the whole placement; the second collects the images to place. In mode None
// both loops are empty and only the list's room is tested.
DoadMirrorResult JudgeDoadMirrored(const MapData& map, uint32_t kind, SquarePlace square,
                                   const MapMirror& mirror, bool rampAlone) {
  DoadMirrorResult result;
  // The original is entered without a test against the map's bounds.
  result.placements[result.count++] = {kind, square};
  const bool ramp = DoadKindTable(kind).rampContour != GridStep{};
  for (const MirrorImage image : MirrorImagesOf(mirror.mode).subspan(1)) {
    const uint32_t imageKind = MirrorDoadKind(kind, image);
    // The bit's position is the image's value: a ramp under Both sets bits 2 and 3, for Top-Bottom
    // and Point, which makes 12.
    if (ramp && imageKind == 0) result.rampImagesFacingNorth |= 1u << static_cast<uint32_t>(image);
  }
  if (result.rampImagesFacingNorth != 0) {
    // Refused, or with rampAlone the original alone.
    result.originalAlone = rampAlone;
    // The count is still 1, so this asks for room for the original only. A full list refuses the
    // ramp even with rampAlone.
    result.listFull = !RoomFor(map.doads.LastIndex, kDoadCapacity, result.count);
    return result;
  }
  for (const MirrorImage image : MirrorImagesOf(mirror.mode).subspan(1)) {
    const std::optional<DoadPlacement> placement =
        DoadImagePlacement(kind, square, image, mirror.extent);
    // An image without a kind is noted and skipped; it does not refuse the others.
    if (!placement) {
      result.imagesWithoutKind |= 1u << static_cast<uint32_t>(image);
      continue;
    }
    // One such image refuses the whole placement through Refused(). A ramp at column 253 of 256
    // reaches column 257, so its Left-Right image would begin at -2.
    if (!InsideMap(placement->anchor, mirror.extent)) {
      result.imagesOutsideMap |= 1u << static_cast<uint32_t>(image);
      continue;
    }
    result.placements[result.count++] = *placement;
  }
  result.listFull = !RoomFor(map.doads.LastIndex, kDoadCapacity, result.count);
  return result;
}

DoadMirrorResult PlaceDoadMirrored(MapData& map, uint32_t kind, SquarePlace square,
                                   const MapMirror& mirror, bool rampAlone) {
  DoadMirrorResult result = JudgeDoadMirrored(map, kind, square, mirror, rampAlone);
  if (result.Refused()) return result;
  for (size_t i = 0; i < result.count; ++i) {
    const DoadPlacement& placement = result.placements[i];
    const int32_t x = 32 * placement.anchor.column;
    const int32_t y = 32 * placement.anchor.row;
    // The call must stand to the left of the ||. The other way round, once paintCovered is true
    // the call would be skipped and the paint under later images would stay.
    result.paintCovered = ForgetPaintUnderDoad(map, placement.kind, x, y) || result.paintCovered;
    PlaceDoad(map, placement.kind, x, y);
  }
  // Runs once, after the loop, so that the terrain is composed with all the doads in place, and
  // not at all when no paint was forgotten.
  if (result.paintCovered) ComposeTerrain(map);
  return result;
}

// The order of the tests decides which message wins when several apply: outside the map, facing
// north, list full, placed alone, then images without a kind. The mode must be the one the result
// was judged with, because its images are walked again here.
std::string MissingMirrorKindText(uint32_t kind, DoadMirrorResult result, MirrorMode mode) {
  const std::string refused = DoadKindTable(kind).rampContour == GridStep{} ? "Doad" : "Ramp";
  if (result.imagesOutsideMap != 0) {
    const uint32_t bits = result.imagesOutsideMap;
    // The lowest set bit gives the first image concerned: bits 12 give 2, Top-Bottom. The test
    // above ensures that a bit is set.
    const MirrorImage first = static_cast<MirrorImage>(std::countr_zero(bits));
    return refused + " refused: its " + MirrorImageName(first) + " image would lie outside the map";
  }
  if (result.rampImagesFacingNorth != 0 && !result.originalAlone) {
    const MirrorImage first =
        static_cast<MirrorImage>(std::countr_zero(result.rampImagesFacingNorth));
    return refused + " refused: its " + MirrorImageName(first) +
           " image would face north, as no ramp does (Shift with the click places it alone)";
  }
  if (result.listFull) {
    return refused + " refused: the doad list holds at most " + std::to_string(kDoadCapacity) +
           " doads";
  }
  if (result.originalAlone) {
    const char* name = DoadKindTable(kind).itemName;
    // A kind may have no name, and a std::string must not be built from a null pointer.
    return std::string(name == nullptr ? "This doad kind" : name) +
           " placed alone: its images would face north, as no ramp does";
  }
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
  // When every image of the mode is missing, the original is all that was placed; otherwise the
  // remaining images were placed too.
  text += missing == images.size() ? "only the original is placed" : "the other images are placed";
  return text;
}

bool ResourceFitsMirrored(const MapData& map, const MapMirror& mirror) {
  return RoomFor(map.resources.LastIndex, kResourceCapacity, MirrorImagesOf(mirror.mode).size());
}

// Room for all the images is checked before the first PlaceResource, so a mirrored field is never
// left half placed.
bool PlaceResourceMirrored(MapData& map, SquarePlace square, uint32_t amount,
                           const MapMirror& mirror) {
  const std::span<const MirrorImage> images = MirrorImagesOf(mirror.mode);
  if (!ResourceFitsMirrored(map, mirror)) return false;
  for (const MirrorImage image : images) {
    const SquarePlace place = MirrorSquare(square, image, mirror.extent);
    // Adds half a square to reach its centre: column 10 gives map x 336.
    PlaceResource(map, 32 * place.column + 16, 32 * place.row + 16, amount, amount);
  }
  return true;
}

NoticeText FieldRefusalText() {
  return NoticeText("Field refused: the resource field list holds at most %d fields",
                    kResourceCapacity);
}

// Stops at the first place that breaks a rule, and the original comes first, so its own breach is
// reported ahead of an image's. All places are tested against the map as it is before any of these
// starts is set.
StartMirrorResult JudgeStartMirrored(const MapData& map, SquarePlace square,
                                     const MapMirror& mirror) {
  for (const MirrorImage image : MirrorImagesOf(mirror.mode)) {
    const SquarePlace place = MirrorSquare(square, image, mirror.extent);
    // The test is handed the square two columns left and two rows up from the start: a start at
    // (10, 10) is tested from (8, 8).
    const StartSiteBreach breach = StartSiteRuleBroken(map, place.column - 2, place.row - 2);
    if (breach != StartSiteBreach::kNone) return {breach, image};
  }
  return {};
}

StartMirrorResult PlaceStartMirrored(MapData& map, uint32_t player, SquarePlace square,
                                     const MapMirror& mirror) {
  const StartMirrorResult judged = JudgeStartMirrored(map, square, mirror);
  if (judged.breach != StartSiteBreach::kNone) return judged;
  const std::span<const MirrorImage> images = MirrorImagesOf(mirror.mode);
  for (size_t i = 0; i < images.size(); ++i) {
    const SquarePlace place = MirrorSquare(square, images[i], mirror.extent);
    // Passes the loop index, not the image, as MirrorPlayer requires. Unlike doads and fields,
    // starts are given in squares and not in map pixels.
    PlaceStartPositionFor(map, MirrorPlayer(player, i), place.column, place.row);
  }
  return {};
}

// The image is named only when it is not the original, so an unmirrored refusal reads without
// mention of a mirror.
NoticeText StartRefusalText(StartMirrorResult result) {
  if (result.breach == StartSiteBreach::kNone) return {};
  if (result.image == MirrorImage::kOriginal) {
    return NoticeText("Start refused: %s", StartSiteBreachText(result.breach));
  }
  return NoticeText("Start refused: its %s image: %s", MirrorImageName(result.image),
                    StartSiteBreachText(result.breach));
}

}  // namespace tesk
