#pragma once
// Painted squares: a square inside the map is painted when its word differs
// from what composing the cells and applying the doad footprints gives.
// Composition keeps a painted square's word (terrain/composition.h) until a
// hill edit changes the square's composed word, a paste writes it, a doad
// placed or removed covers it, or it is painted again. Which squares are
// painted is the map's own state (MapData::painted), never a file: a read
// finds them again by the rule.

#include <cstdint>
#include <utility>
#include <vector>

#include "core/map_data.h"

namespace tesk {

// The rule: the squares inside the map whose word in `words` differs from
// what composing the map's cells and applying its doad footprints gives.
PaintedSquares PaintedByTheRule(const MapData& map, const TileGridWords& words);

// After a read: the squares `words` (the tile grid as the .terrain file gave
// it) paints by the rule take their words and are painted; every other
// square keeps the word the read composed. No square is painted before.
void TakePaintedSquares(MapData& map, const TileGridWords& words);

// What composition gives under the map's painted squares (index in the
// tile grid and word), taken before an edit of the cells.
using ComposedUnderPaint = std::vector<std::pair<uint32_t, TileWord>>;
ComposedUnderPaint ComposedUnderPaintOf(const MapData& map);

// Composes after an edit of the cells: a painted square whose composed word
// the edit changed (against `before`) is painted no more and takes it; the
// others keep their words.
void ComposeAfterCellEdit(MapData& map, const ComposedUnderPaint& before);

// The squares the doad's footprint covers are painted no more; true when
// one was (the caller then composes, giving them their composed words).
bool ForgetPaintUnderDoad(MapData& map, uint32_t kind, int32_t x, int32_t y);

// Removes the last doad (objects/doads.h); painted squares its footprint
// covered take their composed words. True when one did (the caller draws
// the view again).
bool RemoveLastDoadOverPaint(MapData& map);

}  // namespace tesk
