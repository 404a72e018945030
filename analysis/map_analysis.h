#pragma once
// What each player's start gives it on a map, by the movement
// model: the squares it reaches, the resource fields it reaches and how
// near they are, the walking distance to every other start with the
// narrowest passage on the way; what no start reaches; and how evenly the
// figures are spread across the players.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/movement.h"
#include "analysis/walk_field.h"

namespace tesk {

// Passages this many squares across or fewer are the chokepoints that the
// pictures and the editor's overlay mark.
inline constexpr uint32_t kChokepointWidth = 8;

// The walking distances, in squares, within which resource fields count.
inline constexpr std::array<uint32_t, 3> kResourceRadii = {16, 32, 64};

struct ResourceTally {
  uint32_t fields = 0;
  uint64_t amount = 0;
};

// The way from one start to another.
struct StartRoute {
  int player = 0;              // the other start's player, 1 to 8
  uint32_t cost = kUnreached;  // fifths of a square
  uint32_t narrowest = 0;      // the passage width, in squares, where the path is narrowest
  uint32_t chokepoint = 0;     // that square (the first such on the path from this start)
  std::vector<uint32_t> path;  // this start's square first
};

struct StartReach {
  int player = 0;       // 1 to 8
  uint32_t square = 0;  // the start's square (SquareIndex), when inside the map
  bool insideMap = false;
  uint32_t reachableSquares = 0;  // the start's square among them, when open
  std::array<ResourceTally, kResourceRadii.size()> within{};
  ResourceTally reachableFields;
  // The safety of the fields nearest to this start, weighted by their
  // amounts, in millionths (kSafetyScale): see FieldSafety.
  uint64_t resourceSafety = 0;
  std::vector<StartRoute> routes;  // to every other start that is set, by player
};

struct MapAnalysis {
  MovementModel model;
  // Per square: the passage width (see MeasurePassageWidths).
  std::vector<uint16_t> passageWidth;
  std::vector<StartReach> starts;  // the starts that are set, by player
  std::vector<WalkField> walks;    // the walk from each of them, in the same order
  // Per resource field of the list: the least cost at which a unit of each
  // start stands on it or beside it (walks order), kUnreached when none.
  std::vector<std::vector<uint32_t>> fieldCost;
  // Per resource field: the start nearest to it (walks order, the lower
  // player on a tie; -1 when none reaches it) and its safety in millionths.
  std::vector<int32_t> fieldNearest;
  std::vector<uint32_t> fieldSafety;
  std::vector<int32_t> unreachableFields;  // fields no start reaches, by index
  std::vector<int> unreachableStarts;      // starts no other start reaches, by player
};

// Analyses every start that is set; with onlyPlayer (1 to 8) only that
// player's start, its walk and its routes (the lists of what no start
// reaches are then left empty). Reuses the analysis' storage.
void AnalyzeMap(const MapData& map, MapAnalysis& analysis, int onlyPlayer = 0);

// The passage width at each open square: the fewer of the squares in its
// row and in its column that a unit walks through in a straight line from
// it, both ways, itself among them (0 for squares not open). A corridor one
// square wide gives 1 along it.
void MeasurePassageWidths(const MovementModel& model, std::vector<uint16_t>& width);

// The squares across the passage at an open square: the shorter of its two
// straight runs (MeasurePassageWidths), from its first square to its last.
struct PassageSpan {
  uint32_t first = 0;
  uint32_t last = 0;
};
PassageSpan PassageAcross(const MovementModel& model, uint32_t square);

// The cost at which a unit of the walk stands on the field's square or on
// one of the eight around it (a field is gathered from beside it).
uint32_t FieldCost(const WalkField& walk, const MovementModel& model, int32_t x, int32_t y);

// How safe a field is for the start nearest to it: with d_i the walking
// cost from that start and d_j from each other start, the least of
// (d_j - d_i) / (d_j + d_i) over the others, never below 0, in millionths. A
// field two starts reach at the same cost has 0; one that no other start
// reaches has the whole scale.
inline constexpr uint32_t kSafetyScale = 1'000'000;
uint32_t FieldSafety(uint32_t nearestCost, uint32_t otherCost);

// One figure across the players that have it: its least and greatest value
// and who has them. The values are counted in whole units (unitsPerValue of
// them make one: a walking distance is counted in fifths of a square, the
// resource safety in millionths), so the figures that compare maps are
// integers; least and greatest are those values as numbers.
struct FairnessFigure {
  std::string_view name;   // "reachableSquares"
  std::string_view label;  // "reachable squares"
  bool inSquares = false;  // a walking distance, not a count

  uint32_t players = 0;  // how many have the figure
  double least = 0;
  double greatest = 0;
  int leastPlayer = 0;
  int greatestPlayer = 0;
  uint64_t leastUnits = 0;
  uint64_t greatestUnits = 0;
  uint64_t totalUnits = 0;  // the sum over the players that have it
  uint32_t unitsPerValue = 1;
  double Spread() const { return greatest - least; }
  // The spread over the mean, in ten-thousandths (0 when the mean is 0).
  uint64_t RelativeSpreadBasisPoints() const;
  double RelativeSpread() const { return static_cast<double>(RelativeSpreadBasisPoints()) / 1e4; }
};

// Ten-thousandths as a percentage to a tenth, in whole numbers: "2.5 %".
std::string BasisPointsText(uint64_t basisPoints);

// The reachable squares, the resource fields and amounts within each radius,
// the distance (in squares) to the nearest start the player reaches, and the
// resource safety.
std::vector<FairnessFigure> FairnessOf(const MapAnalysis& analysis);

// Per square: the player whose start reaches it soonest (the lower player
// on a tie), 0 where no start reaches it.
void NearestStarts(const MapAnalysis& analysis, std::vector<uint8_t>& player);

// A cost in squares.
constexpr double CostInSquares(uint32_t cost) {
  return static_cast<double>(cost) / kCostPerSquare;
}

}  // namespace tesk
