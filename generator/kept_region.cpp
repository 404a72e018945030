/*
 * Copies a map and writes the mirror images of a selection over the copy, in three passes: cells,
 * objects, squares. The cell pass comes first because it extends the kept mask and the terrain
 * from which the square pass composes its tiles. Images are derived from the source map, not from
 * the copy being written, and where one would land on the selection it is left out. A square lies
 * in the boxes of two cells, that of its own row and that of the row above; objects need one of
 * them selected, tiles need both.
 */
#include "generator/kept_region.h"

#include <algorithm>

#include "objects/doads.h"
#include "objects/resources.h"
#include "terrain/composition.h"
#include "terrain/mirror_placement.h"

namespace tesk {
namespace {

// The column is capped at kIsoStride so that it cannot run on into the next row's indices, and the
// index at kIsoCapacity, the size of the mask KeepCells writes to.
bool CellInMap(const MapData& map, IsoCellRef cell) {
  return cell.column >= 0 && cell.row >= 0 &&
         cell.column <
             static_cast<int32_t>(std::min<uint32_t>(map.settings.IsoColumns, kIsoStride)) &&
         cell.row < static_cast<int32_t>(map.settings.IsoRows) &&
         cell.row * kIsoStride + cell.column < kIsoCapacity;
}

// The column is tested by itself because -1 or kIsoStride would give the index of a cell in a
// neighbouring row. A cell outside the vector reads as not set, so callers may pass places off the
// map.
bool CellSet(const std::vector<uint8_t>& cells, IsoCellRef cell) {
  if (cell.column < 0 || cell.row < 0 || cell.column >= kIsoStride) return false;
  const auto index = static_cast<size_t>(cell.row * kIsoStride + cell.column);
  return index < cells.size() && cells[index] != 0;
}

// For a square in row 0 the second cell has row -1, which CellSet reads as not set.
bool SquareTouchedBy(const std::vector<uint8_t>& cells, SquarePlace square) {
  return CellSet(cells, CellCoveringSquare(square)) ||
         CellSet(cells, CellCoveringSquare({square.column, square.row - 1}));
}

bool SquareCoveredBy(const std::vector<uint8_t>& cells, SquarePlace square) {
  return CellSet(cells, CellCoveringSquare(square)) &&
         CellSet(cells, CellCoveringSquare({square.column, square.row - 1}));
}

// A map pixel seen in the image: reflected in the map's centre lines.
PixelPoint MirrorPixel(PixelPoint point, MirrorImage image, MapExtent extent) {
  // Bit 0 reflects x and bit 1 reflects y; both together make a half turn. At width 128 the map is
  // 4096 pixels wide, so x 1000 becomes 3096, and a second reflection gives 1000 again.
  const auto bits = static_cast<uint32_t>(image);
  if ((bits & 1u) != 0) point.x = 32 * static_cast<int32_t>(extent.width) - point.x;
  if ((bits & 2u) != 0) point.y = 32 * static_cast<int32_t>(extent.height) - point.y;
  return point;
}

SquarePlace SquareOfPixel(int32_t x, int32_t y) {
  return {x / 32, y / 32};
}

// The selection's cells and their images into the kept map and its mask.
void KeepCells(const MapData& source, const std::vector<uint8_t>& selected, MirrorMode mode,
               KeptRegion& kept) {
  const MapExtent extent{source.settings.MapWidth, source.settings.MapHeight};
  // The first image is the selection itself, which the copied map already holds.
  for (const MirrorImage image : MirrorImagesOf(mode).subspan(1)) {
    for (int32_t row = 0; row < static_cast<int32_t>(source.settings.IsoRows); ++row) {
      for (int32_t column = 0; column < kIsoStride; ++column) {
        const IsoCellRef cell{column, row};
        if (!CellSet(selected, cell)) continue;
        const std::optional<IsoCellRef> to = MirrorCell(cell, image, extent);
        // A cell is passed over when it has no exact image, when the image is off the map, or when
        // the selection holds that place. The empty result must be tested first, as the other
        // tests read it.
        if (!to || !CellInMap(source, *to) || CellSet(selected, *to)) continue;
        // The word is mirrored as well as the place, so that the terrain in the cell faces the
        // right way.
        WriteCell(*kept.map, MirrorCellWord(ReadCell(source, column, row), image), to->column,
                  to->row);
        kept.cells[static_cast<size_t>(to->row * kIsoStride + to->column)] = 1;
      }
    }
  }
}

// The objects on the selected cells and their images; nothing else.
void KeepObjects(const MapData& source, const std::vector<uint8_t>& selected, MirrorMode mode,
                 MapData& kept) {
  const MapExtent extent{source.settings.MapWidth, source.settings.MapHeight};
  const MapMirror mirror{mode, extent};
  const std::span<const MirrorImage> images = MirrorImagesOf(mode);
  // The copy came with the source's objects, so the tables are emptied and only what is kept is
  // placed again.
  kept.doads = {};
  kept.resources = {};
  kept.starts = {};
  for (int32_t i = 0; i <= source.doads.LastIndex; ++i) {
    const DoadRecord& doad = source.doads.records[static_cast<size_t>(i)];
    const SquarePlace anchor = SquareOfPixel(doad.x, doad.y);
    if (!SquareTouchedBy(selected, anchor)) continue;
    PlaceDoad(kept, doad.kind, doad.x, doad.y);
    const DoadMirrorResult judged = JudgeDoadMirrored(source, doad.kind, anchor, mirror);
    // Starts at 1 because the doad itself has just been placed at its exact pixel position; images
    // are placed at the corner of their anchor square.
    for (size_t p = 1; p < judged.count; ++p) {
      const DoadPlacement& image = judged.placements[p];
      if (SquareTouchedBy(selected, image.anchor)) continue;
      PlaceDoad(kept, image.kind, 32 * image.anchor.column, 32 * image.anchor.row);
    }
  }
  for (int32_t i = 0; i <= source.resources.LastIndex; ++i) {
    const ResourceRecord& field = source.resources.records[static_cast<size_t>(i)];
    if (!SquareTouchedBy(selected, SquareOfPixel(field.x, field.y))) continue;
    for (size_t p = 0; p < images.size(); ++p) {
      const PixelPoint at = MirrorPixel({field.x, field.y}, images[p], extent);
      // The field itself (p of 0) stands on a selected square by definition, so only its images
      // are held to this test.
      if (p > 0 && SquareTouchedBy(selected, SquareOfPixel(at.x, at.y))) continue;
      PlaceResource(kept, at.x, at.y, field.amount, field.maxAmount);
    }
  }
  // Players count from 1, the table from 0.
  auto selectedStart = [&](uint32_t player) {
    const PlayerStart& start = source.starts.PlayerStartTable[player - 1];
    return start.IsSet() && SquareTouchedBy(selected, SquareOfPixel(start.x, start.y));
  };
  for (uint32_t player = 1; player <= kPlayerCount; ++player) {
    if (!selectedStart(player)) continue;
    const PlayerStart& start = source.starts.PlayerStartTable[player - 1];
    for (size_t p = 0; p < images.size(); ++p) {
      const uint32_t imagePlayer = MirrorPlayer(player, p);
      const PixelPoint at = MirrorPixel({start.x, start.y}, images[p], extent);
      // An image is dropped if its player has a selected start, wherever that lies; otherwise one
      // of the two would overwrite the other, depending on the order of the players.
      if (p > 0 &&
          (selectedStart(imagePlayer) || SquareTouchedBy(selected, SquareOfPixel(at.x, at.y)))) {
        continue;
      }
      kept.starts.PlayerStartTable[imagePlayer - 1] = {at.x, at.y, start.startAmount};
    }
  }
}

// The squares only kept cells cover: the selection's as they are, their
// images as composition gives them for the image cells, or, where the
// selection's square was painted, the same word (as mirrored painting
// writes it).
void KeepSquares(const MapData& source, const std::vector<uint8_t>& selected, MirrorMode mode,
                 KeptRegion& kept) {
  const MapExtent extent{source.settings.MapWidth, source.settings.MapHeight};
  // Composing a copy shows which tiles the source's cells give by themselves; a source tile that
  // differs from it was painted.
  auto composedSource = std::make_unique<MapData>(source);
  ComposeTerrain(*composedSource);
  auto composedKept = std::make_unique<MapData>(*kept.map);
  ComposeTerrain(*composedKept);
  for (int32_t row = 0; row < static_cast<int32_t>(extent.height); ++row) {
    for (int32_t column = 0; column < static_cast<int32_t>(extent.width); ++column) {
      const SquarePlace square{column, row};
      // Tiles wholly inside the selection are already right in the copy, and squares only partly
      // covered by kept cells are not kept.
      if (!kept.KeepsSquare(square) || SquareCoveredBy(selected, square)) continue;
      TileWord word = ReadTile(*composedKept, column, row);
      for (const MirrorImage image : MirrorImagesOf(mode).subspan(1)) {
        // The same image leads back to the original square, since each reflection undoes itself.
        const SquarePlace from = MirrorSquare(square, image, extent);
        const TileWord original = ReadTile(source, from.column, from.row);
        if (SquareCoveredBy(selected, from) &&
            original != ReadTile(*composedSource, from.column, from.row)) {
          word = original;
          // With several images, the first one that leads to a painted square of the selection
          // decides the tile.
          break;
        }
      }
      WriteTile(*kept.map, word, column, row);
    }
  }
}

}  // namespace

IsoCellRef CellCoveringSquare(SquarePlace square) {
  // Cells are 4 squares wide and odd rows sit 2 squares further right. Column 5 is in cell 1 in
  // row 0 but in cell 0 in row 1. Column 1 in row 1 shifts to -1 and must round down to cell -1,
  // where plain division would give 0.
  const int32_t shifted = square.column - 2 * (square.row & 1);
  return {shifted >= 0 ? shifted / 4 : -((3 - shifted) / 4), square.row};
}

bool KeptRegion::KeepsCell(IsoCellRef cell) const {
  return CellSet(cells, cell);
}

bool KeptRegion::KeepsSquare(SquarePlace square) const {
  return SquareCoveredBy(cells, square);
}

bool KeptRegion::TouchesSquare(SquarePlace square) const {
  return SquareTouchedBy(cells, square);
}

KeptRegion KeepSelection(const MapData& map, const std::vector<uint8_t>& selected,
                         MirrorMode mode) {
  KeptRegion kept;
  // With nothing selected the map stays null, which is what Empty tests.
  if (std::find(selected.begin(), selected.end(), uint8_t{1}) == selected.end()) return kept;
  kept.map = std::make_unique<MapData>(map);
  kept.cells = selected;
  // Full size, because an image may lie beyond the end of a shorter selection.
  kept.cells.resize(static_cast<size_t>(kIsoCapacity), 0);
  // The selection is passed beside the mask because the mask grows with the images and no longer
  // tells the two apart.
  KeepCells(map, selected, mode, kept);
  KeepObjects(map, selected, mode, *kept.map);
  KeepSquares(map, selected, mode, kept);
  return kept;
}

}  // namespace tesk
