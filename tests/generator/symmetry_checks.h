/*
 * Looks through a finished map for broken symmetry and describes the first break in words, so a
 * test can compare the result with an empty string and print it on failure. Both checks carry an
 * item through each image of the mode and expect its counterpart in the same map. Cells and starts
 * have a known place to look, while doads and fields are searched for in their whole lists, so
 * record order does not matter. The map is only read, and the checks can run in either order.
 */
#pragma once
// Whether a map is its own image under a mode, cell by cell and object by
// object (starts paired by the mirror's player mapping): the first cell or
// object whose image is missing, empty when none is.

#include <algorithm>
#include <optional>
#include <string>

#include "core/map_data.h"
#include "terrain/mirror.h"
#include "terrain/mirror_placement.h"

namespace tesk {

// The first cell whose image does not hold the cell's word seen in the mirror.
inline std::string CellAsymmetry(const MapData& map, MirrorMode mode) {
  const MapExtent extent{map.settings.MapWidth, map.settings.MapHeight};
  for (int32_t row = 0; row < static_cast<int32_t>(map.settings.IsoRows); ++row) {
    for (int32_t column = 0; column < static_cast<int32_t>(map.settings.IsoColumns); ++column) {
      // This is the top-left of the cell's 128 x 64 box, so the centre is 64 right and 32 down. On
      // a map 128 squares wide the limit is 4096: a corner at x 4032 is skipped, one at 4031 is
      // checked.
      const PixelPoint corner = IsoCellToMap(column, row);
      // Cells whose diamond centre lies in the map; the others are not shown.
      if (corner.x + 64 >= static_cast<int32_t>(32 * extent.width) ||
          corner.y + 32 >= static_cast<int32_t>(32 * extent.height))
        continue;
      for (const MirrorImage image : MirrorImagesOf(mode)) {
        // A shown cell whose image falls nowhere counts as a break, not as a cell to skip.
        const std::optional<IsoCellRef> other = MirrorCell({column, row}, image, extent);
        if (!other)
          return "cell " + std::to_string(column) + "," + std::to_string(row) + " has no image";
        if (ReadCell(map, other->column, other->row) !=
            MirrorCellWord(ReadCell(map, column, row), image)) {
          return "cell " + std::to_string(column) + "," + std::to_string(row) + " and its " +
                 MirrorImageName(image) + " image";
        }
      }
    }
  }
  return {};
}

// Drops the offset within the square, so 1168 gives 36; callers add back the offset their kind of
// object uses.
inline SquarePlace SquareOfPixel(int32_t x, int32_t y) {
  return {x / 32, y / 32};
}

inline std::string ObjectAsymmetry(const MapData& map, MirrorMode mode) {
  const MapExtent extent{map.settings.MapWidth, map.settings.MapHeight};
  const std::span<const MirrorImage> images = MirrorImagesOf(mode);
  // LastIndex is the last used record, not a count, so an empty list has -1 and the loop does not
  // run.
  for (int32_t d = 0; d <= map.doads.LastIndex; ++d) {
    const DoadRecord& doad = map.doads.records[static_cast<size_t>(d)];
    for (const MirrorImage image : images) {
      const SquarePlace place = MirrorSquare(SquareOfPixel(doad.x, doad.y), image, extent);
      const uint32_t kind = MirrorDoadKind(doad.kind, image);
      const auto begin = map.doads.records.begin();
      // Doads stand at their square's corner, so no 16 is added here as it is for fields and
      // starts. The kind must be the mirrored one.
      if (std::none_of(begin, begin + map.doads.LastIndex + 1, [&](const DoadRecord& r) {
            return r.kind == kind && r.x == 32 * place.column && r.y == 32 * place.row;
          })) {
        return "doad " + std::to_string(d) + " has no " + MirrorImageName(image) + " image";
      }
    }
  }
  for (int32_t f = 0; f <= map.resources.LastIndex; ++f) {
    const ResourceRecord& field = map.resources.records[static_cast<size_t>(f)];
    for (const MirrorImage image : images) {
      const SquarePlace place = MirrorSquare(SquareOfPixel(field.x, field.y), image, extent);
      const auto begin = map.resources.records.begin();
      // The amount must match as well, so a field with less in it than its image is a break.
      if (std::none_of(begin, begin + map.resources.LastIndex + 1, [&](const ResourceRecord& r) {
            return r.amount == field.amount && r.x == 32 * place.column + 16 &&
                   r.y == 32 * place.row + 16;
          })) {
        return "field " + std::to_string(f) + " has no " + MirrorImageName(image) + " image";
      }
    }
  }
  for (uint32_t player = 1; player <= kPlayerCount; ++player) {
    const PlayerStart& start = map.starts.PlayerStartTable[player - 1];
    if (!start.IsSet()) continue;
    // The index is needed beside the image, because MirrorPlayer takes the image's position in the
    // mode's list. Players count from 1 and the table from 0.
    for (size_t i = 0; i < images.size(); ++i) {
      const SquarePlace place = MirrorSquare(SquareOfPixel(start.x, start.y), images[i], extent);
      const PlayerStart& paired = map.starts.PlayerStartTable[MirrorPlayer(player, i) - 1];
      if (paired.x != 32 * place.column + 16 || paired.y != 32 * place.row + 16) {
        return "start " + std::to_string(player) + " has no " + MirrorImageName(images[i]) +
               " image";
      }
    }
  }
  return {};
}

}  // namespace tesk
