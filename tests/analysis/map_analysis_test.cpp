// The start analysis on small maps whose distances and passages can be
// worked out by hand: a cliff between two starts without and with a ramp,
// a wall with a gap of one square, and resource fields near, far and shut in.
#include "analysis/map_analysis.h"

#include "tests/analysis/analysis_fixture.h"

namespace tesk {
namespace {

class MapAnalysisTest : public AnalysisTest {
 protected:
  static const StartReach& Reach(const MapAnalysis& analysis, int player) {
    for (const StartReach& reach : analysis.starts) {
      if (reach.player == player) return reach;
    }
    ADD_FAILURE() << "no analysis of player " << player;
    return analysis.starts.front();
  }
  static const StartRoute& Route(const MapAnalysis& analysis, int from, int to) {
    for (const StartRoute& route : Reach(analysis, from).routes) {
      if (route.player == to) return route;
    }
    ADD_FAILURE() << "no route from " << from << " to " << to;
    return Reach(analysis, from).routes.front();
  }
  static const FairnessFigure& Figure(const std::vector<FairnessFigure>& figures,
                                      std::string_view name) {
    for (const FairnessFigure& figure : figures) {
      if (figure.name == name) return figure;
    }
    ADD_FAILURE() << "no figure " << name;
    return figures.front();
  }

  // 14 x 10 squares: rows 0 to 3 a level up (66), row 4 the rock face
  // between (65, blocked), rows 5 to 9 the ground (64). Player 1 starts on
  // (10, 1) above, player 2 on (10, 8) below.
  void BuildCliff() {
    FlatMap(14, 10, 64);
    for (int32_t c = 0; c < 14; ++c) {
      for (int32_t r = 0; r < 4; ++r) SetSquare(c, r, 66, false);
      SetSquare(c, 4, 65, true);
    }
    StartAt(1, 10, 1);
    StartAt(2, 10, 8);
  }
};

TEST_F(MapAnalysisTest, ACliffWithoutARampParts) {
  BuildCliff();
  MapAnalysis analysis;
  AnalyzeMap(map, analysis);
  ASSERT_EQ(analysis.starts.size(), 2u);
  EXPECT_EQ(Reach(analysis, 1).reachableSquares, 14u * 4);
  EXPECT_EQ(Reach(analysis, 2).reachableSquares, 14u * 5);
  EXPECT_EQ(Route(analysis, 1, 2).cost, kUnreached);
  EXPECT_TRUE(Route(analysis, 1, 2).path.empty());
  EXPECT_EQ(Route(analysis, 2, 1).cost, kUnreached);
  EXPECT_EQ(analysis.unreachableStarts, (std::vector<int>{1, 2}));
}

TEST_F(MapAnalysisTest, ARampJoinsTheLevelsAtTheDistanceWorkedOutByHand) {
  BuildCliff();
  // The south-east ramp anchored at (8, 3) clears (8..10, 3), (8..11, 4) of
  // the face, (9..11, 5) and (10, 6); it sets (8, 5), (8, 6) and (9, 6).
  PlaceDoad(map, 3, 32 * 8, 32 * 3);
  MapAnalysis analysis;
  AnalyzeMap(map, analysis);
  const StartRoute& down = Route(analysis, 1, 2);
  // Straight down column 10: seven orthogonal steps, over the deck square
  // (10, 4) of the face and the deck square (10, 5) below it.
  EXPECT_EQ(down.cost, 7 * kOrthogonalStepCost);
  EXPECT_DOUBLE_EQ(CostInSquares(down.cost), 7.0);
  std::vector<uint32_t> column10;
  for (int32_t r = 1; r <= 8; ++r) column10.push_back(SquareIndex(10, r));
  EXPECT_EQ(down.path, column10);
  // The narrowest place on it is the face: (8..11, 4), four squares across.
  // (Row 6 is as narrow at (10, 6), further on.)
  EXPECT_EQ(down.narrowest, 4u);
  EXPECT_EQ(down.chokepoint, SquareIndex(10, 4));
  // Both ends report the same way.
  const StartRoute& up = Route(analysis, 2, 1);
  EXPECT_EQ(up.cost, down.cost);
  EXPECT_EQ(up.narrowest, 4u);
  EXPECT_EQ(up.chokepoint, down.chokepoint);
  EXPECT_EQ(up.path.front(), SquareIndex(10, 8));
  EXPECT_TRUE(analysis.unreachableStarts.empty());
  // Everything open is reached from both starts: the 14 x 10 squares but the
  // ten left of the face and the three the ramp sets.
  EXPECT_EQ(Reach(analysis, 1).reachableSquares, 14u * 10 - 10 - 3);
}

TEST_F(MapAnalysisTest, AGapOfOneSquareIsAChokepointOfWidthOne) {
  FlatMap(15, 11);
  for (int32_t r = 0; r < 11; ++r) {
    if (r != 5) Block(7, r);
  }
  StartAt(1, 2, 5);
  StartAt(2, 12, 5);
  MapAnalysis analysis;
  AnalyzeMap(map, analysis);
  const StartRoute& route = Route(analysis, 1, 2);
  EXPECT_DOUBLE_EQ(CostInSquares(route.cost), 10.0);
  EXPECT_EQ(route.narrowest, 1u);
  EXPECT_EQ(route.chokepoint, SquareIndex(7, 5));
  EXPECT_EQ(analysis.passageWidth[SquareIndex(7, 5)], 1);
  EXPECT_EQ(analysis.passageWidth[SquareIndex(7, 4)], 0);  // the wall itself
  EXPECT_EQ(analysis.passageWidth[SquareIndex(3, 3)], 7);  // the row to the wall
}

// 60 x 12 squares, player 1 on (5, 5), player 2 on (54, 5); field 0 (1000)
// at (15, 5), field 1 (2000) at (40, 5), field 2 (500) at (30, 10) inside a
// ring of blocked squares.
TEST_F(MapAnalysisTest, ResourceFieldsByWalkingDistanceAndTheFairnessOfThem) {
  FlatMap(60, 12);
  StartAt(1, 5, 5);
  StartAt(2, 54, 5);
  FieldAt(15, 5, 1000);
  FieldAt(40, 5, 2000);
  FieldAt(30, 10, 500);
  for (int32_t r = 9; r <= 11; ++r) {
    for (int32_t c = 29; c <= 31; ++c) {
      if (c != 30 || r != 10) Block(c, r);
    }
  }
  MapAnalysis analysis;
  AnalyzeMap(map, analysis);
  // Gathered from beside the field: (14, 5) is 9 squares from player 1,
  // (16, 5) 38 from player 2; (39, 5) is 34 from player 1, (41, 5) 13 from 2.
  EXPECT_EQ(analysis.fieldCost[0], (std::vector<uint32_t>{9 * 5, 38 * 5}));
  EXPECT_EQ(analysis.fieldCost[1], (std::vector<uint32_t>{34 * 5, 13 * 5}));
  EXPECT_EQ(analysis.fieldCost[2], (std::vector<uint32_t>{kUnreached, kUnreached}));
  EXPECT_EQ(analysis.unreachableFields, (std::vector<int32_t>{2}));

  const struct {
    int player;
    std::array<uint32_t, 3> fields;
    std::array<uint64_t, 3> amount;
  } expected[] = {{1, {1, 1, 2}, {1000, 1000, 3000}}, {2, {1, 1, 2}, {2000, 2000, 3000}}};
  for (const auto& e : expected) {
    const StartReach& reach = Reach(analysis, e.player);
    for (size_t r = 0; r < kResourceRadii.size(); ++r) {
      EXPECT_EQ(reach.within[r].fields, e.fields[r]) << e.player << " within " << kResourceRadii[r];
      EXPECT_EQ(reach.within[r].amount, e.amount[r]) << e.player << " within " << kResourceRadii[r];
    }
    EXPECT_EQ(reach.reachableFields.fields, 2u);
    // Every square but the ring and the square it shuts in.
    EXPECT_EQ(reach.reachableSquares, 60u * 12 - 9);
  }

  const std::vector<FairnessFigure> figures = FairnessOf(analysis);
  const FairnessFigure& near = Figure(figures, "resourceAmountWithin16");
  EXPECT_EQ(near.players, 2u);
  EXPECT_DOUBLE_EQ(near.least, 1000);
  EXPECT_EQ(near.leastPlayer, 1);
  EXPECT_DOUBLE_EQ(near.greatest, 2000);
  EXPECT_EQ(near.greatestPlayer, 2);
  EXPECT_DOUBLE_EQ(near.Spread(), 1000);
  EXPECT_DOUBLE_EQ(Figure(figures, "resourceFieldsWithin16").Spread(), 0);
  EXPECT_DOUBLE_EQ(Figure(figures, "resourceAmountWithin64").Spread(), 0);
  const FairnessFigure& apart = Figure(figures, "nearestStartDistance");
  EXPECT_DOUBLE_EQ(apart.least, 49.0);
  EXPECT_DOUBLE_EQ(apart.Spread(), 0);

  std::vector<uint8_t> nearest;
  NearestStarts(analysis, nearest);
  EXPECT_EQ(nearest[SquareIndex(20, 5)], 1);
  EXPECT_EQ(nearest[SquareIndex(40, 2)], 2);
  EXPECT_EQ(nearest[SquareIndex(30, 10)], 0);  // shut in
  EXPECT_EQ(nearest[SquareIndex(30, 9)], 0);   // blocked
}

TEST_F(MapAnalysisTest, OnePlayersAnalysisAndStartsOffTheMap) {
  FlatMap(20, 20);
  StartAt(1, 3, 3);
  StartAt(3, 15, 15);
  map.starts.PlayerStartTable[4] =
      PlayerStart{32 * 40, 32 * 2, kDefaultStartAmount};  // off the map
  MapAnalysis analysis;
  AnalyzeMap(map, analysis, 3);
  ASSERT_EQ(analysis.starts.size(), 1u);
  EXPECT_EQ(analysis.walks.size(), 1u);
  const StartReach& reach = analysis.starts.front();
  EXPECT_EQ(reach.player, 3);
  ASSERT_EQ(reach.routes.size(), 2u);
  EXPECT_EQ(reach.routes[0].player, 1);
  EXPECT_DOUBLE_EQ(CostInSquares(reach.routes[0].cost), 16.8);  // 12 diagonal steps
  EXPECT_EQ(reach.routes[1].player, 5);
  EXPECT_EQ(reach.routes[1].cost, kUnreached);

  AnalyzeMap(map, analysis);
  const StartReach& away = Reach(analysis, 5);
  EXPECT_FALSE(away.insideMap);
  EXPECT_EQ(away.reachableSquares, 0u);
  EXPECT_EQ(analysis.unreachableStarts, (std::vector<int>{5}));
}

}  // namespace
}  // namespace tesk
