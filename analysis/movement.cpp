/*
 * Works out, for the squares of a map, in which of the eight directions a unit may step.
 * BuildMovementModel marks the open squares, has MarkRampDecks note the ramp decks, and then fills
 * the step bits in two passes, orthogonal before diagonal. The order is binding: the decks need
 * the model's size, the steps need the open squares and decks, and the diagonals read the
 * orthogonal bits.
 */
#include "analysis/movement.h"

#include <algorithm>

namespace tesk {
namespace {

// The direction index of a grid step, or kNoRampDeck for {0, 0}.
uint8_t DirectionOf(GridStep step) {
  for (int d = 0; d < kStepDirections; ++d) {
    if (kStepOf[static_cast<size_t>(d)] == step) return static_cast<uint8_t>(d);
  }
  return kNoRampDeck;
}

// Per square: the contour direction of the ramp whose deck it is, or
// kNoRampDeck. The footprints apply in list order, as the composition
// re-applies them, so a later doad decides a square two footprints share.
void MarkRampDecks(const MapData& map, MovementModel& model) {
  std::vector<uint8_t>& deck = model.deckContour;
  deck.assign(kSquareCount, kNoRampDeck);
  for (int32_t i = 0; i <= map.doads.LastIndex; ++i) {
    const DoadRecord& doad = map.doads.records[static_cast<size_t>(i)];
    const DoadKindInfo& kind = DoadKindTable(doad.kind);
    // A kind that is no ramp gives kNoRampDeck, so a square it clears loses the mark an earlier
    // ramp left there.
    const uint8_t contour = DirectionOf(kind.rampContour);
    for (int32_t r = 0; r < 8; ++r) {
      for (int32_t c = 0; c < 8; ++c) {
        // The footprint is 8 x 8 codes stored row by row from the doad's own square: row 2, column
        // 3 is entry 19.
        const uint8_t code = (*kind.footprint)[static_cast<size_t>(r * 8 + c)];
        if (code == kFootLeave) continue;
        const int32_t column = doad.x / 32 + c;
        const int32_t row = doad.y / 32 + r;
        if (column < 0 || row < 0 || column >= model.columns || row >= model.rows) continue;
        // The lowest bit of the code tells a set square, which is no deck, from a cleared one,
        // which takes this doad's contour.
        deck[SquareIndex(column, row)] = (code & 1u) != 0 ? kNoRampDeck : contour;
      }
    }
  }
}

struct SquareFacts {
  const MapGrids& grids;
  const std::vector<uint8_t>& deck;

  bool DeckLets(uint32_t square, int direction) const {
    const uint8_t contour = deck[square];
    // The first test also guards the lookup, as kNoRampDeck (255) is no index into kStepOf.
    return contour != kNoRampDeck &&
           RampLetsStepChangeLevel(kStepOf[static_cast<size_t>(contour)], direction);
  }
  // The step between two neighbouring open squares, leaving corners aside.
  bool PairAllowed(uint32_t from, uint32_t to, int direction) const {
    const uint32_t a = grids.TileGrid[from].TileAltitude();
    const uint32_t b = grids.TileGrid[to].TileAltitude();
    if (a == b) return true;
    // The larger minus the smaller, because the altitudes are unsigned and a plain difference
    // could wrap. Altitudes 4 and 6 may be joined by a ramp, 4 and 8 not.
    if (std::max(a, b) - std::min(a, b) > kRampStepAltitude) return false;
    // A deck at either end is enough, so a unit can get on and off the ramp at its edge.
    return DeckLets(from, direction) || DeckLets(to, direction);
  }
};

}  // namespace

bool RampLetsStepChangeLevel(GridStep contour, int direction) {
  return StepCrossesContour(contour, kStepOf[static_cast<size_t>(direction)]);
}

void BuildMovementModel(const MapData& map, MovementModel& model) {
  model.columns = static_cast<int32_t>(std::min<uint32_t>(map.settings.MapWidth, kTileSide));
  model.rows = static_cast<int32_t>(std::min<uint32_t>(map.settings.MapHeight, kTileSide));
  // Clears the whole grid and not just the map, so squares beyond the map stay closed and without
  // steps.
  model.open.assign(kSquareCount, 0);
  model.steps.assign(kSquareCount, 0);
  for (int32_t row = 0; row < model.rows; ++row) {
    for (int32_t column = 0; column < model.columns; ++column) {
      const uint32_t square = SquareIndex(column, row);
      model.open[square] = map.grids.TileGrid[square].Blocked() ? 0 : 1;
    }
  }
  // Needs columns and rows set, as it cuts the footprints to them, and must come before the passes
  // that ask for decks.
  MarkRampDecks(map, model);
  const SquareFacts facts{map.grids, model.deckContour};
  // The square is written even when it is closed, so callers may use it only if the result is
  // true.
  auto neighbour = [&model](int32_t column, int32_t row, int direction, uint32_t& square) {
    const GridStep step = kStepOf[static_cast<size_t>(direction)];
    const int32_t c = column + step.column;
    const int32_t r = row + step.row;
    if (c < 0 || r < 0 || c >= model.columns || r >= model.rows) return false;
    square = SquareIndex(c, r);
    return model.open[square] != 0;
  };
  // The orthogonal steps first: the diagonals are built from them.
  for (int32_t row = 0; row < model.rows; ++row) {
    for (int32_t column = 0; column < model.columns; ++column) {
      const uint32_t square = SquareIndex(column, row);
      if (model.open[square] == 0) continue;
      // Even directions are the orthogonal ones; direction 2, south, sets bit value 4.
      for (int d = 0; d < kStepDirections; d += 2) {
        uint32_t next = 0;
        if (neighbour(column, row, d, next) && facts.PairAllowed(square, next, d)) {
          model.steps[square] |= static_cast<uint8_t>(1u << d);
        }
      }
    }
  }
  for (int32_t row = 0; row < model.rows; ++row) {
    for (int32_t column = 0; column < model.columns; ++column) {
      const uint32_t square = SquareIndex(column, row);
      if (model.open[square] == 0) continue;
      for (int d = 1; d < kStepDirections; d += 2) {
        // The orthogonal directions on either side of the diagonal.
        const int first = d - 1;
        // The remainder closes the circle: for north-east, 7, the neighbours are north, 6, and
        // east, 0.
        const int second = (d + 1) % kStepDirections;
        uint32_t next = 0, beside1 = 0, beside2 = 0;
        if (!neighbour(column, row, d, next) || !facts.PairAllowed(square, next, d)) continue;
        // Both ways round the corner: there and on, on either side.
        const bool around = model.CanStep(square, first) && model.CanStep(square, second) &&
                            neighbour(column, row, first, beside1) &&
                            neighbour(column, row, second, beside2) &&
                            model.CanStep(beside1, second) && model.CanStep(beside2, first);
        // For south-east from (3, 3), the ways by (4, 3) and by (3, 4) must both be walkable to
        // the end. Only orthogonal bits are read for this, so diagonals set earlier in this pass
        // have no influence.
        if (around) model.steps[square] |= static_cast<uint8_t>(1u << d);
      }
    }
  }
}

}  // namespace tesk
