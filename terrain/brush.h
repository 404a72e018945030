#pragma once
// Hill brushes: a brush of size n covers the iso cells within n - 1 steps
// of a centre cell, a step going to any of the eight neighbours, so it is a
// diamond of (2n - 1) x (2n - 1) cells on screen. A brush edit applies the
// single-cell raise or lower rule (terrain_editing.h) at each of its cells
// in one fixed order, top row first and each row from left to right, and at
// each cell's mirror images right after the cell. Repeating a brush edit at
// the same centre changes nothing more, so a hill key held over a cell for
// any number of frames gives the same map.

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "core/map_data.h"
#include "core/notice_text.h"
#include "terrain/geometry.h"
#include "terrain/mirror.h"

namespace tesk {

inline constexpr uint32_t kSmallestBrush = 1;
inline constexpr uint32_t kLargestBrush = 4;
inline constexpr size_t kLargestBrushCells = (2 * kLargestBrush - 1) * (2 * kLargestBrush - 1);

// The cells of a brush in the order its edit takes them.
struct BrushCells {
  std::array<IsoCellRef, kLargestBrushCells> cells{};
  size_t count = 0;
  // Only of a brush that lives on: a span of a temporary's cells would dangle.
  std::span<const IsoCellRef> Cells() const& { return {cells.data(), count}; }
  std::span<const IsoCellRef> Cells() const&& = delete;
};

// The brush of this size (taken into 1 to 4) around the centre; the cells
// may lie outside the grid.
BrushCells BrushAround(IsoCellRef centre, uint32_t size);

// What a brush edit did: whether it wrote cells, the first brush cell
// whose edit it left out because the rule refused one of the cell's mirror
// images while taking another (a mirrored edit is made at every image or at
// none, so that the map stays a mirror image also at its edges), and the
// first brush cell the rule refused at its own place.
struct BrushEdit {
  bool written = false;
  std::optional<IsoCellRef> refusedCell;
  MirrorImage refusedImage = MirrorImage::kOriginal;  // the first image of it refused
  std::optional<IsoCellRef> unmovedCell;
  uint32_t altitude = 0;  // the altitude the edit worked at

  // Adds a later edit of the same stroke: written when either wrote, the
  // first cells of either.
  void Add(const BrushEdit& later);
};

// The hill edits of a brush on the map at this altitude and tile set,
// repeated in the mirror: the rule at each cell of the brush and, after
// each, at its mirror images (a cell reached twice in one edit is edited
// once). When the rule refuses the cell or one of its images, the cell and
// all its images are left as they were. They do not compose: the caller
// runs ComposeTerrain once when cells were written.
BrushEdit RaiseBrushAt(MapData& map, IsoCellRef centre, uint32_t size, const MapMirror& mirror,
                       uint32_t altitude, uint32_t tileset);
BrushEdit LowerBrushAt(MapData& map, IsoCellRef centre, uint32_t size, const MapMirror& mirror,
                       uint32_t altitude, uint32_t tileset);
// What the status bar says of a raise or lower left out for an image
// ("Raise refused at cell 12,126: its Top-Bottom image cannot take the
// hill"), or of one that wrote nothing because the rule refused its cells
// ("Raise changes nothing: cell 12,30 cannot take a hill at altitude 6");
// empty otherwise.
NoticeText BrushRefusalText(const BrushEdit& edit, bool raise);

// The places of a brush edit in the order it takes them: each brush cell,
// then its mirror images, without repeats. The rhombus cursor draws them.
struct BrushPlaces {
  std::array<IsoCellRef, 4 * kLargestBrushCells> cells{};  // up to four images each
  size_t count = 0;
  std::span<const IsoCellRef> Cells() const& { return {cells.data(), count}; }
  std::span<const IsoCellRef> Cells() const&& = delete;
};
BrushPlaces BrushPlacesAround(IsoCellRef centre, uint32_t size, const MapMirror& mirror);

}  // namespace tesk
