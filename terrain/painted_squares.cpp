/*
 * Finds the squares whose word differs from the composed one and keeps that set right while cells
 * and doads change. The comparison comes from a scratch copy of the map composed with its marks
 * cleared. Around a cell edit the order is ComposedUnderPaintOf, the edit, then
 * ComposeAfterCellEdit with the saved list, because a changed square shows only against the words
 * from before. For doads, marks are cleared first and composition follows.
 */
#include "terrain/painted_squares.h"

#include <memory>

#include "objects/doads.h"
#include "terrain/composition.h"

namespace tesk {
namespace {

// The map composed with no square painted: what composition gives it.
std::unique_ptr<MapData> ComposedWithoutPaint(const MapData& map) {
  auto composed = std::make_unique<MapData>(map);
  // The marks must go before composing; otherwise the copy would keep its painted words and hand
  // them back as composed ones.
  composed->painted = PaintedSquares{};
  ComposeTerrain(*composed);
  return composed;
}

}  // namespace

PaintedSquares PaintedByTheRule(const MapData& map, const TileGridWords& words) {
  const auto composed = ComposedWithoutPaint(map);
  // A map size above kTileSide is cut to it, so the loops stay inside the grid.
  const int32_t width = static_cast<int32_t>(std::min<uint32_t>(map.settings.MapWidth, kTileSide));
  const int32_t height =
      static_cast<int32_t>(std::min<uint32_t>(map.settings.MapHeight, kTileSide));
  PaintedSquares painted;
  for (int32_t row = 0; row < height; ++row) {
    for (int32_t column = 0; column < width; ++column) {
      const size_t at = static_cast<size_t>(row * kTileStride + column);
      if (words[at] != composed->grids.TileGrid[at]) painted.Set(column, row, true);
    }
  }
  return painted;
}

void TakePaintedSquares(MapData& map, const TileGridWords& words) {
  map.painted = PaintedByTheRule(map, words);
  for (uint32_t at = 0; at < words.size(); ++at) {
    if (map.painted.AtIndex(at)) map.grids.TileGrid[at] = words[at];
  }
}

ComposedUnderPaint ComposedUnderPaintOf(const MapData& map) {
  ComposedUnderPaint under;
  // With nothing painted, the cost of copying and composing the whole map is spared.
  if (!map.painted.Any()) return under;
  const auto composed = ComposedWithoutPaint(map);
  for (uint32_t at = 0; at < map.grids.TileGrid.size(); ++at) {
    if (map.painted.AtIndex(at)) under.emplace_back(at, composed->grids.TileGrid[at]);
  }
  return under;
}

void ComposeAfterCellEdit(MapData& map, const ComposedUnderPaint& before) {
  if (!map.painted.Any()) {
    ComposeTerrain(map);
    return;
  }
  // The painted words, then the map composed as if none were painted: what
  // composition now gives under each. A square whose composed word the edit
  // changed is painted no more; the others take their painted words again,
  // with the footprints over them. Both lists run in the grid's order.
  ComposedUnderPaint painted;
  // These words are saved first, since composing without marks overwrites them.
  for (uint32_t at = 0; at < map.grids.TileGrid.size(); ++at) {
    if (map.painted.AtIndex(at)) painted.emplace_back(at, map.grids.TileGrid[at]);
  }
  const PaintedSquares marks = map.painted;
  map.painted = PaintedSquares{};
  ComposeTerrain(map);
  map.painted = marks;
  auto composedBefore = before.begin();
  // If the word under square 9 was 40 and is now 44, the mark goes and 44 stays; if it is still
  // 40, the painted word returns. A painted square missing from `before` counts as unchanged.
  for (const auto& [at, word] : painted) {
    while (composedBefore != before.end() && composedBefore->first < at) ++composedBefore;
    const bool changed = composedBefore != before.end() && composedBefore->first == at &&
                         map.grids.TileGrid[at] != composedBefore->second;
    if (changed) {
      map.painted.Set(static_cast<int32_t>(at % kTileStride),
                      static_cast<int32_t>(at / kTileStride), false);
    } else {
      map.grids.TileGrid[at] = word;
    }
  }
  if (map.painted.Any()) ReapplyDoadFootprints(map);
}

bool ForgetPaintUnderDoad(MapData& map, uint32_t kind, int32_t x, int32_t y) {
  bool forgot = false;
  ForEachFootprintSquare(kind, x, y, [&](int32_t column, int32_t row, uint8_t) {
    if (!map.painted.Has(column, row)) return;
    map.painted.Set(column, row, false);
    forgot = true;
  });
  return forgot;
}

bool RemoveLastDoadOverPaint(MapData& map) {
  if (map.doads.LastIndex < 0) return false;
  const DoadRecord& doad = map.doads.records[static_cast<size_t>(map.doads.LastIndex)];
  const bool covered = ForgetPaintUnderDoad(map, doad.kind, doad.x, doad.y);
  RemoveLastDoad(map);
  // Composing after the removal keeps the removed doad's footprint from being applied again.
  if (covered) ComposeTerrain(map);
  return covered;
}

}  // namespace tesk
