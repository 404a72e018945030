#pragma once
// The doad list (trees and ramps) with the kinds' footprints: a ramp sets
// and clears the walk flags of the square tiles around its anchor.

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/map_data.h"

namespace tesk {

// Footprint codes, 64 per kind, row by row: leave, clear or set blocked.
inline constexpr uint8_t kFootLeave = 8, kFootClear = 0, kFootSet = 1;
using DoadFootprint = std::array<uint8_t, 64>;

// A step on the square tile grid: columns to the right, rows down.
struct GridStep {
  int32_t column = 0;
  int32_t row = 0;
  friend constexpr bool operator==(GridStep, GridStep) = default;
};

struct DoadKindInfo {
  const char* itemName;  // the Options dialog's Item list entry, or nullptr
  uint32_t drawWidth;
  uint32_t drawHeight;
  int32_t offsetX;  // added to the record's position to place the sprite
  int32_t offsetY;
  const DoadFootprint* footprint;
  int spriteIndex;  // 0 tree 1, 1 tree 2, 2 ramp 1, 3 ramp 2
  // A ramp's contour: the grid diagonal along which its slope keeps one
  // height (the slope falls across it). {0, 0} for the kinds that are no ramp.
  GridStep rampContour;
};

// The row of the kind table for a kind; kinds other than 1, 3, 4 and 5 get
// the "any other" row.
const DoadKindInfo& DoadKindTable(uint32_t kind);

// The kinds of the Item list and of keys 1 to 4, in list order.
inline constexpr std::array<uint32_t, 4> kDoadKindsInListOrder = {1, 5, 3, 4};

// The most altitude a step on a ramp may climb or descend: one level.
inline constexpr uint32_t kRampStepAltitude = 2;

// Whether a step from a deck square of a ramp with this contour may change
// level: it must not run along the contour (either way).
constexpr bool StepCrossesContour(GridStep contour, GridStep step) {
  return contour != GridStep{} && step != contour &&
         step != GridStep{-contour.column, -contour.row};
}

// Whether a ramp of this kind anchored at map pixel (x, y), placed on the
// map as it is, would join two levels: an orthogonal step across its
// contour from one of the squares its footprint clears to an open square
// one level higher or lower. False for the kinds that are no ramp.
bool RampJoinsLevels(const MapData& map, uint32_t kind, int32_t x, int32_t y);

void ResetDoadList(MapData& map);
// Appends a doad and stamps its footprint. At full capacity nothing is placed.
void PlaceDoad(MapData& map, uint32_t kind, int32_t x, int32_t y);
void StampDoadFootprint(MapData& map, uint32_t kind, int32_t x, int32_t y);
// Calls visit(column, row, code) for each square the footprint of a doad of
// the kind at map pixel (x, y) sets or clears (code kFootSet or kFootClear).
template <typename Visit>
void ForEachFootprintSquare(uint32_t kind, int32_t x, int32_t y, Visit visit) {
  const DoadFootprint& footprint = *DoadKindTable(kind).footprint;
  for (int32_t r = 0; r < 8; ++r) {
    for (int32_t c = 0; c < 8; ++c) {
      const uint8_t code = footprint[static_cast<size_t>(r * 8 + c)];
      if (code != kFootLeave) visit(x / 32 + c, y / 32 + r, code);
    }
  }
}
void ReapplyDoadFootprints(MapData& map);
void RemoveLastDoad(MapData& map);

}  // namespace tesk
