/*
 * Walks the map from each set start and derives what that start reaches: resource fields, routes
 * to other starts, passage widths on the way and fairness figures. AnalyzeMap runs the steps in a
 * fixed order, since each reads the one before: model and passage widths, one walk per start, the
 * cost of each field per walk, then safety, tallies and routes. The starts, the walks and the
 * inner vectors of fieldCost share one index, so a walk number is also a start number. FairnessOf
 * and NearestStarts only read a finished analysis.
 */
#include "analysis/map_analysis.h"

#include <algorithm>
#include <functional>

#include "objects/player_starts.h"
#include "objects/resources.h"

namespace tesk {
namespace {

bool InsideModel(const MovementModel& model, int32_t column, int32_t row) {
  return column >= 0 && row >= 0 && column < model.columns && row < model.rows;
}

// The square that holds a map pixel; false when it lies outside the map.
bool SquareOfPixel(const MovementModel& model, int32_t x, int32_t y, uint32_t& square) {
  // The signs are tested before dividing because integer division truncates toward zero: x = -5
  // would give column 0 and pass as inside. With 32 pixels to a square, x = 95 falls in column 2.
  if (x < 0 || y < 0 || !InsideModel(model, x / 32, y / 32)) return false;
  square = SquareIndex(x / 32, y / 32);
  return true;
}

// The run lengths of the open squares joined by steps in `direction` (east
// or south), measured along lines of the grid, into run.
void MeasureRuns(const MovementModel& model, int direction, std::vector<uint16_t>& run) {
  const GridStep step = kStepOf[static_cast<size_t>(direction)];
  // A step that changes the column runs along rows, so each row is a line; otherwise each column
  // is one.
  const int32_t lines = step.column != 0 ? model.rows : model.columns;
  const int32_t length = step.column != 0 ? model.columns : model.rows;
  for (int32_t line = 0; line < lines; ++line) {
    auto at = [&](int32_t i) {
      return step.column != 0 ? SquareIndex(i, line) : SquareIndex(line, i);
    };
    int32_t first = 0;
    while (first < length) {
      // The run grows while the model allows the step to the next square. If squares 0 to 2 are
      // joined and the step from 2 to 3 is refused, all three get 3 and the next run starts at 3.
      int32_t last = first;
      while (last + 1 < length && model.CanStep(at(last), direction)) ++last;
      const auto count = static_cast<uint16_t>(last - first + 1);
      // A square that is not open gets 0, which sets it apart from an open one, whose run is at
      // least 1.
      for (int32_t i = first; i <= last; ++i) run[at(i)] = model.open[at(i)] != 0 ? count : 0;
      first = last + 1;
    }
  }
}

// Adds to the tallies without resetting them, so reach must come in with zero counts, as the fresh
// StartReach made in AnalyzeMap does.
void TallyFields(const MapData& map, const MapAnalysis& analysis, size_t walk, StartReach& reach) {
  for (size_t f = 0; f < analysis.fieldCost.size(); ++f) {
    const uint32_t cost = analysis.fieldCost[f][walk];
    if (cost == kUnreached) continue;
    const uint32_t amount = map.resources.records[f].amount;
    reach.reachableFields.fields += 1;
    reach.reachableFields.amount += amount;
    for (size_t r = 0; r < kResourceRadii.size(); ++r) {
      // The radii nest, so a field counts in each one that covers it. In fifths of a square, a
      // cost of 100 is 20 squares: beyond 16, but counted within both 32 and 64.
      if (cost > kResourceRadii[r] * kCostPerSquare) continue;
      reach.within[r].fields += 1;
      reach.within[r].amount += amount;
    }
  }
}

// Each field's nearest start and safety, and each start's sum of the
// safety of its nearest fields weighted by their amounts.
void MeasureFieldSafety(const MapData& map, MapAnalysis& analysis) {
  const size_t fields = analysis.fieldCost.size();
  analysis.fieldNearest.assign(fields, -1);
  analysis.fieldSafety.assign(fields, 0);
  // The sums are built up over the loop over fields below, so they have to start from 0 for every
  // start.
  for (StartReach& reach : analysis.starts) reach.resourceSafety = 0;
  for (size_t f = 0; f < fields; ++f) {
    const std::vector<uint32_t>& costs = analysis.fieldCost[f];
    size_t nearest = 0;
    for (size_t w = 1; w < costs.size(); ++w) {
      // The strict comparison keeps the earlier walk on a tie, which is the lower player because
      // starts are filled in player order.
      if (costs[w] < costs[nearest]) nearest = w;
    }
    // With no starts the costs are empty, so that test must come before costs[nearest] is read. A
    // skipped field keeps -1 and safety 0.
    if (costs.empty() || costs[nearest] == kUnreached) continue;
    // The full scale stands when there is no rival walk, as in an analysis of one player only.
    uint32_t safety = kSafetyScale;
    for (size_t w = 0; w < costs.size(); ++w) {
      // The most threatening rival decides. Costs of 100, 300 and 150 give 500,000 against the
      // second start and 200,000 against the third, so the safety is 200,000.
      if (w != nearest) safety = std::min(safety, FieldSafety(costs[nearest], costs[w]));
    }
    analysis.fieldNearest[f] = static_cast<int32_t>(nearest);
    analysis.fieldSafety[f] = safety;
    // The amount is widened before multiplying: at full safety an amount of 4,295 already exceeds
    // 32 bits.
    analysis.starts[nearest].resourceSafety += uint64_t{map.resources.records[f].amount} * safety;
  }
}

void MeasureRoute(const MapAnalysis& analysis, const WalkField& walk, uint32_t target,
                  StartRoute& route) {
  route.cost = walk.cost[target];
  PathTo(walk, target, route.path);
  route.narrowest = 0;
  for (const uint32_t square : route.path) {
    const uint32_t width = analysis.passageWidth[square];
    // A narrowest of 0 means nothing is measured yet, so the first square is taken. After that
    // only a smaller width replaces it: widths 9, 4, 6, 4 give 4 at the second square.
    if (route.narrowest == 0 || width < route.narrowest) {
      route.narrowest = width;
      route.chokepoint = square;
    }
  }
}

// Null when the player has no entry, which happens for an unset start and for players left out by
// onlyPlayer. The pointer leads into analysis.starts and holds only while that vector is not
// resized.
const StartReach* ReachOf(const MapAnalysis& analysis, int player) {
  for (const StartReach& reach : analysis.starts) {
    if (reach.player == player) return &reach;
  }
  return nullptr;
}

void FindUnreached(MapAnalysis& analysis) {
  for (size_t f = 0; f < analysis.fieldCost.size(); ++f) {
    const std::vector<uint32_t>& costs = analysis.fieldCost[f];
    // all_of is true for an empty list, so with no starts every field is listed as unreachable.
    if (std::all_of(costs.begin(), costs.end(), [](uint32_t c) { return c == kUnreached; })) {
      analysis.unreachableFields.push_back(static_cast<int32_t>(f));
    }
  }
  // A lone start has no other that could reach it, so it is not reported.
  if (analysis.starts.size() < 2) return;
  for (const StartReach& reach : analysis.starts) {
    bool reached = false;
    for (const StartReach& other : analysis.starts) {
      // A start's own routes name only other players, so they can't match here and need no
      // separate exclusion.
      for (const StartRoute& route : other.routes) {
        reached = reached || (route.player == reach.player && route.cost != kUnreached);
      }
    }
    if (!reached) analysis.unreachableStarts.push_back(reach.player);
  }
}

}  // namespace

void MeasurePassageWidths(const MovementModel& model, std::vector<uint16_t>& width) {
  // Run lengths are stored in 16 bits, so a side of the grid has to fit in them.
  static_assert(kTileSide <= UINT16_MAX);
  std::vector<uint16_t> across(kSquareCount, 0);
  width.assign(kSquareCount, 0);
  // Direction 0 measures along rows and 2 along columns. The smaller of the two is kept, so inside
  // an open hall of 12 by 5 squares every square gets 5.
  MeasureRuns(model, 0, width);
  MeasureRuns(model, 2, across);
  for (uint32_t square = 0; square < kSquareCount; ++square) {
    width[square] = std::min(width[square], across[square]);
  }
}

PassageSpan PassageAcross(const MovementModel& model, uint32_t square) {
  // The run along a line, both ways from the square, by the steps of the
  // direction and of its opposite.
  auto run = [&model, square](int direction) {
    const GridStep step = kStepOf[static_cast<size_t>(direction)];
    // The index distance of one step: 1 along a row, kTileStride down a column. The loops below
    // have no bounds check of their own and stop only where CanStep refuses.
    const auto delta = static_cast<uint32_t>(step.row * kTileStride + step.column);
    PassageSpan span{square, square};
    while (model.CanStep(span.last, direction)) span.last += delta;
    while (model.CanStep(span.first, Opposite(direction))) span.first -= delta;
    return span;
  };
  const PassageSpan along = run(0);
  const PassageSpan down = run(2);
  const uint32_t alongLength = along.last - along.first + 1;
  // Squares in a column lie kTileStride apart, so the index difference is divided first: a last
  // square three strides after the first makes a run of 4.
  const uint32_t downLength = (down.last - down.first) / kTileStride + 1;
  // On equal lengths the run along the row is chosen.
  return alongLength <= downLength ? along : down;
}

uint32_t FieldCost(const WalkField& walk, const MovementModel& model, int32_t x, int32_t y) {
  if (x < 0 || y < 0) return kUnreached;
  const int32_t column = x / 32;
  const int32_t row = y / 32;
  uint32_t best = kUnreached;
  // Takes the least cost of the nine squares around and under the field. Those outside the model
  // are skipped, so a field in a corner of the map compares four.
  for (int32_t r = row - 1; r <= row + 1; ++r) {
    for (int32_t c = column - 1; c <= column + 1; ++c) {
      if (InsideModel(model, c, r)) best = std::min(best, walk.cost[SquareIndex(c, r)]);
    }
  }
  return best;
}

void AnalyzeMap(const MapData& map, MapAnalysis& analysis, int onlyPlayer) {
  BuildMovementModel(map, analysis.model);
  MeasurePassageWidths(analysis.model, analysis.passageWidth);
  // These lists are filled by push_back, so a reused analysis must be emptied first.
  analysis.starts.clear();
  analysis.unreachableFields.clear();
  analysis.unreachableStarts.clear();
  for (int player = 1; player <= kPlayerCount; ++player) {
    const PlayerStart& start = map.starts.PlayerStartTable[static_cast<size_t>(player - 1)];
    if (!start.IsSet() || (onlyPlayer != 0 && player != onlyPlayer)) continue;
    StartReach reach;
    reach.player = player;
    // When the start lies outside the map its square stays 0, which is also a real index, so
    // insideMap has to be checked before square is used.
    reach.insideMap = SquareOfPixel(analysis.model, start.x, start.y, reach.square);
    analysis.starts.push_back(reach);
  }
  analysis.walks.resize(analysis.starts.size());
  for (size_t i = 0; i < analysis.starts.size(); ++i) {
    const StartReach& reach = analysis.starts[i];
    // A start outside the map still gets a walk, from kNoSquare, so that walks and starts stay
    // paired by index.
    ComputeWalkField(analysis.model, reach.insideMap ? reach.square : kNoSquare, analysis.walks[i]);
  }
  // LastIndex is the last record in use, so -1 gives no fields.
  const size_t fields = static_cast<size_t>(map.resources.LastIndex + 1);
  analysis.fieldCost.resize(fields);
  for (size_t f = 0; f < fields; ++f) {
    const ResourceRecord& field = map.resources.records[f];
    analysis.fieldCost[f].resize(analysis.walks.size());
    for (size_t w = 0; w < analysis.walks.size(); ++w) {
      analysis.fieldCost[f][w] = FieldCost(analysis.walks[w], analysis.model, field.x, field.y);
    }
  }
  // Needs the costs of every walk, because safety compares the starts with one another.
  MeasureFieldSafety(map, analysis);
  for (size_t i = 0; i < analysis.starts.size(); ++i) {
    StartReach& reach = analysis.starts[i];
    const WalkField& walk = analysis.walks[i];
    reach.reachableSquares = walk.reached;
    TallyFields(map, analysis, i, reach);
    reach.routes.clear();
    for (int other = 1; other <= kPlayerCount; ++other) {
      const PlayerStart& start = map.starts.PlayerStartTable[static_cast<size_t>(other - 1)];
      if (!start.IsSet() || other == reach.player) continue;
      StartRoute route;
      route.player = other;
      uint32_t target = 0;
      // The way between two starts is measured once, from the lower
      // player's start, so both ends report the same path.
      const StartReach* earlier = other < reach.player ? ReachOf(analysis, other) : nullptr;
      // Starts are handled in player order, so a lower player's routes are complete by now. With
      // onlyPlayer there is no such entry and the route is measured from this start instead.
      if (earlier != nullptr) {
        for (const StartRoute& back : earlier->routes) {
          if (back.player != reach.player) continue;
          route = back;
          route.player = other;
          // The copied path begins at the other start; reversing it puts this start's square
          // first.
          std::reverse(route.path.begin(), route.path.end());
        }
      } else if (reach.insideMap && SquareOfPixel(analysis.model, start.x, start.y, target)) {
        MeasureRoute(analysis, walk, target, route);
      }
      // A route that could not be measured is still listed, with cost kUnreached and an empty
      // path.
      reach.routes.push_back(std::move(route));
    }
  }
  if (onlyPlayer == 0) FindUnreached(analysis);
}

uint32_t FieldSafety(uint32_t nearestCost, uint32_t otherCost) {
  if (otherCost == kUnreached) return kSafetyScale;
  // Besides giving 0 on a tie, this keeps the unsigned subtraction from wrapping and avoids
  // dividing by zero when both costs are 0.
  if (otherCost <= nearestCost) return 0;
  const uint64_t gap = uint64_t{otherCost} - nearestCost;
  // Costs of 100 and 300 give 200 * 1,000,000 / 400 = 500,000. The product needs the 64 bits.
  return static_cast<uint32_t>(gap * kSafetyScale / (uint64_t{otherCost} + nearestCost));
}

std::string BasisPointsText(uint64_t basisPoints) {
  // The last digit is cut off, not rounded: 259 gives "2.5 %".
  return std::to_string(basisPoints / 100) + "." + std::to_string(basisPoints / 10 % 10) + " %";
}

uint64_t FairnessFigure::RelativeSpreadBasisPoints() const {
  if (totalUnits == 0) return 0;
  // The mean is totalUnits / players, so multiplying by players first avoids rounding it. Two
  // players with 80 and 120 units give 40 * 10,000 * 2 / 200 = 4,000, or 40 %.
  return (greatestUnits - leastUnits) * 10'000u * players / totalUnits;
}

std::vector<FairnessFigure> FairnessOf(const MapAnalysis& analysis) {
  // Each figure of a start in whole units; false when the start has none.
  using Value = std::function<bool(const StartReach&, uint64_t&)>;
  struct Figure {
    std::string_view name;
    std::string_view label;
    Value value;
    bool inSquares = false;
    uint32_t unitsPerValue = 1;
  };
  std::vector<Figure> figures;
  figures.push_back({"reachableSquares", "reachable squares", [](const StartReach& s, uint64_t& v) {
                       v = s.reachableSquares;
                       return true;
                     }});
  static constexpr std::array<std::array<std::string_view, 4>, 3> kRadiusNames = {{
      {"resourceFieldsWithin16", "resource fields within 16 squares", "resourceAmountWithin16",
       "resource amount within 16 squares"},
      {"resourceFieldsWithin32", "resource fields within 32 squares", "resourceAmountWithin32",
       "resource amount within 32 squares"},
      {"resourceFieldsWithin64", "resource fields within 64 squares", "resourceAmountWithin64",
       "resource amount within 64 squares"},
  }};
  // Only the number of rows is checked. The names spell out the radii, so a changed value in
  // kResourceRadii needs its row changed by hand.
  static_assert(kRadiusNames.size() == kResourceRadii.size());
  for (size_t r = 0; r < kResourceRadii.size(); ++r) {
    figures.push_back(
        {kRadiusNames[r][0], kRadiusNames[r][1], [r](const StartReach& s, uint64_t& v) {
           v = s.within[r].fields;
           return true;
         }});
    figures.push_back(
        {kRadiusNames[r][2], kRadiusNames[r][3], [r](const StartReach& s, uint64_t& v) {
           v = s.within[r].amount;
           return true;
         }});
  }
  figures.push_back({"nearestStartDistance", "walking distance to the nearest start",
                     [](const StartReach& s, uint64_t& v) {
                       uint32_t nearest = kUnreached;
                       for (const StartRoute& route : s.routes)
                         nearest = std::min(nearest, route.cost);
                       v = nearest;
                       // A player who reaches no other start has no distance and is left out of
                       // the count and the mean, instead of entering them as kUnreached.
                       return nearest != kUnreached;
                     },
                     true, kCostPerSquare});
  figures.push_back({"resourceSafety", "resource safety (amount of the nearest fields, weighted)",
                     [](const StartReach& s, uint64_t& v) {
                       v = s.resourceSafety;
                       return true;
                     },
                     false, kSafetyScale});
  std::vector<FairnessFigure> result;
  for (const Figure& figure : figures) {
    FairnessFigure summary;
    summary.name = figure.name;
    summary.label = figure.label;
    summary.inSquares = figure.inSquares;
    summary.unitsPerValue = figure.unitsPerValue;
    for (const StartReach& reach : analysis.starts) {
      uint64_t value = 0;
      if (!figure.value(reach, value)) continue;
      // The first value sets both least and greatest; later ones must be strictly beyond them, so
      // ties name the lower player.
      if (summary.players == 0 || value < summary.leastUnits) {
        summary.leastUnits = value;
        summary.leastPlayer = reach.player;
      }
      if (summary.players == 0 || value > summary.greatestUnits) {
        summary.greatestUnits = value;
        summary.greatestPlayer = reach.player;
      }
      summary.totalUnits += value;
      summary.players += 1;
    }
    // Only these two numbers are scaled: 430 fifths of a square become 86 squares, while the unit
    // fields stay whole.
    summary.least = static_cast<double>(summary.leastUnits) / figure.unitsPerValue;
    summary.greatest = static_cast<double>(summary.greatestUnits) / figure.unitsPerValue;
    result.push_back(summary);
  }
  return result;
}

void NearestStarts(const MapAnalysis& analysis, std::vector<uint8_t>& player) {
  player.assign(kSquareCount, 0);
  std::vector<uint32_t> best(kSquareCount, kUnreached);
  for (size_t i = 0; i < analysis.starts.size(); ++i) {
    const std::vector<uint32_t>& cost = analysis.walks[i].cost;
    for (uint32_t square = 0; square < kSquareCount; ++square) {
      // An unreached square costs kUnreached, which is not below the initial best, so its player
      // stays 0. Equal costs keep the earlier start.
      if (cost[square] >= best[square]) continue;
      best[square] = cost[square];
      player[square] = static_cast<uint8_t>(analysis.starts[i].player);
    }
  }
}

}  // namespace tesk
