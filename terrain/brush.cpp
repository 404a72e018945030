#include "terrain/brush.h"

#include <algorithm>

#include "terrain/terrain_editing.h"

namespace tesk {
namespace {

// `steps` moves of one kind, or of its opposite when negative.
IsoCellRef Walk(IsoCellRef cell, int32_t steps, Neighbour forward, Neighbour back) {
  // The sign of steps lets at most one of the two loops run; zero returns the cell unchanged.
  for (int32_t i = 0; i < steps; ++i) cell = NeighbourOf(cell, forward);
  for (int32_t i = 0; i > steps; --i) cell = NeighbourOf(cell, back);
  return cell;
}

bool Contains(std::span<const IsoCellRef> cells, IsoCellRef cell) {
  return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// The cell words a mirrored edit may change, as they were before it, so
// that the edit can be taken back when one of its images is refused.
class CellUndo {
 public:
  void Keep(const MapData& map, IsoCellRef place) {
    for (const HillFootprintCell& part : HillFootprint(place.column, place.row)) {
      kept_[count_++] = {part.cell, ReadCell(map, part.cell.column, part.cell.row)};
    }
  }
  // Back in reverse order: a cell kept twice gets its first word.
  void Restore(MapData& map) const {
    for (size_t i = count_; i-- > 0;) {
      WriteCell(map, kept_[i].word, kept_[i].cell.column, kept_[i].cell.row);
    }
  }

 private:
  struct KeptCell {
    IsoCellRef cell;
    MapCell word;
  };
  std::array<KeptCell, 4 * 9> kept_{};  // the footprints of up to four images
  size_t count_ = 0;
};

// The places of one brush cell that the edit has not taken yet: the cell
// and its mirror images, the cell first.
struct ImagePlaces {
  std::array<IsoCellRef, 4> cells{};
  std::array<MirrorImage, 4> images{};
  size_t count = 0;
};

ImagePlaces PlacesOfCell(IsoCellRef cell, const MapMirror& mirror,
                         std::span<const IsoCellRef> taken) {
  ImagePlaces places;
  for (const MirrorImage image : MirrorImagesOf(mirror.mode)) {
    const std::optional<IsoCellRef> place = MirrorCell(cell, image, mirror.extent);
    if (!place || Contains(taken, *place) ||
        Contains({places.cells.data(), places.count}, *place)) {
      continue;
    }
    places.cells[places.count] = *place;
    places.images[places.count++] = image;
  }
  return places;
}

template <typename Rule>
BrushEdit EditBrush(MapData& map, IsoCellRef centre, uint32_t size, const MapMirror& mirror,
                    uint32_t altitude, Rule rule) {
  BrushEdit edit;
  edit.altitude = altitude;
  BrushPlaces taken;
  const auto brush = BrushAround(centre, size);
  for (const IsoCellRef cell : brush.Cells()) {
    const ImagePlaces places = PlacesOfCell(cell, mirror, taken.Cells());
    for (size_t i = 0; i < places.count; ++i) taken.cells[taken.count++] = places.cells[i];
    CellUndo undo;
    size_t made = 0;
    while (made < places.count) {
      undo.Keep(map, places.cells[made]);
      if (!rule(places.cells[made])) break;
      ++made;
    }
    if (made == places.count) {
      edit.written = edit.written || made > 0;
      continue;
    }
    // A refusal at the first place wrote nothing; one at an image takes back
    // the places made before it.
    if (made == 0) {
      if (!edit.unmovedCell) edit.unmovedCell = cell;
      continue;
    }
    undo.Restore(map);
    if (!edit.refusedCell) {
      edit.refusedCell = cell;
      edit.refusedImage = places.images[made];
    }
  }
  return edit;
}

}  // namespace

BrushCells BrushAround(IsoCellRef centre, uint32_t size) {
  // A clamped size of 2 gives reach 1 and 3 x 3 = 9 cells. The cell array must hold the square of
  // 2 * kLargestBrush - 1, since filling it is not bounds-checked.
  const int32_t reach = static_cast<int32_t>(std::clamp(size, kSmallestBrush, kLargestBrush)) - 1;
  BrushCells brush;
  // Every cell within `reach` steps is `a` steps down to the right and `b`
  // steps down to the left of the centre, with |a| and |b| at most `reach`.
  for (int32_t a = -reach; a <= reach; ++a) {
    for (int32_t b = -reach; b <= reach; ++b) {
      const IsoCellRef across = Walk(centre, a, Neighbour::kLowerRight, Neighbour::kUpperLeft);
      brush.cells[brush.count++] = Walk(across, b, Neighbour::kLowerLeft, Neighbour::kUpperRight);
    }
  }
  // Orders the cells by row, then column, instead of by the diagonal walk; only the filled part of
  // the array is sorted.
  std::sort(brush.cells.begin(), brush.cells.begin() + static_cast<ptrdiff_t>(brush.count),
            [](IsoCellRef x, IsoCellRef y) {
              return x.row != y.row ? x.row < y.row : x.column < y.column;
            });
  return brush;
}

BrushPlaces BrushPlacesAround(IsoCellRef centre, uint32_t size, const MapMirror& mirror) {
  BrushPlaces places;
  const auto brush = BrushAround(centre, size);
  for (const IsoCellRef cell : brush.Cells()) {
    const ImagePlaces ofCell = PlacesOfCell(cell, mirror, places.Cells());
    for (size_t i = 0; i < ofCell.count; ++i) places.cells[places.count++] = ofCell.cells[i];
  }
  return places;
}

BrushEdit RaiseBrushAt(MapData& map, IsoCellRef centre, uint32_t size, const MapMirror& mirror,
                       uint32_t altitude, uint32_t tileset) {
  return EditBrush(map, centre, size, mirror, altitude,
                   [&](IsoCellRef cell) { return RaiseHillAt(map, cell, altitude, tileset); });
}

BrushEdit LowerBrushAt(MapData& map, IsoCellRef centre, uint32_t size, const MapMirror& mirror,
                       uint32_t altitude, uint32_t tileset) {
  return EditBrush(map, centre, size, mirror, altitude,
                   [&](IsoCellRef cell) { return LowerHillAt(map, cell, altitude, tileset); });
}

void BrushEdit::Add(const BrushEdit& later) {
  written = written || later.written;
  if (!refusedCell) {
    refusedCell = later.refusedCell;
    refusedImage = later.refusedImage;
  }
  if (!unmovedCell) unmovedCell = later.unmovedCell;
  altitude = later.altitude;
}

NoticeText BrushRefusalText(const BrushEdit& edit, bool raise) {
  if (!edit.refusedCell) {
    if (edit.written || !edit.unmovedCell) return {};
    return NoticeText("%s changes nothing: cell %d,%d %s at altitude %u", raise ? "Raise" : "Lower",
                      edit.unmovedCell->column, edit.unmovedCell->row,
                      raise ? "cannot take a hill" : "cannot be lowered", edit.altitude);
  }
  return NoticeText("%s refused at cell %d,%d: its %s image cannot take the hill",
                    raise ? "Raise" : "Lower", edit.refusedCell->column, edit.refusedCell->row,
                    MirrorImageName(edit.refusedImage));
}

}  // namespace tesk
