// Resource safety and the relative spreads of the fairness figures.
#include <gtest/gtest.h>

#include "analysis/analysis_fixture.h"
#include "analysis/map_analysis.h"

namespace tesk {
namespace {

TEST(ResourceSafetyTest, FieldSafetyByTheTwoCosts) {
  struct Case {
    uint32_t nearest, other, safety;
  };
  for (const Case c : {Case{10, 10, 0}, Case{10, 30, 500'000}, Case{0, 5, kSafetyScale},
                       Case{10, kUnreached, kSafetyScale}, Case{20, 10, 0}, Case{1, 2, 333'333}}) {
    EXPECT_EQ(FieldSafety(c.nearest, c.other), c.safety) << c.nearest << " " << c.other;
  }
}

// Two starts on open ground 40 squares apart in one row; a field halfway
// and one near the first start.
class ResourceSafetyMapTest : public AnalysisTest {};

TEST_F(ResourceSafetyMapTest, TheNearestStartHasTheSafetyOfItsFieldsWeightedByAmount) {
  FlatMap(64, 64);
  map.starts.PlayerStartTable[0] = PlayerStart{32 * 10 + 16, 32 * 20 + 16, 25000};
  map.starts.PlayerStartTable[1] = PlayerStart{32 * 50 + 16, 32 * 20 + 16, 25000};
  FieldAt(30, 20, 4000);
  FieldAt(15, 20, 1000);
  MapAnalysis analysis;
  AnalyzeMap(map, analysis);
  // A field is gathered from beside it: 19 and 4 squares from the first
  // start, 19 and 34 from the second.
  ASSERT_EQ(analysis.fieldNearest.size(), 2u);
  EXPECT_EQ(analysis.fieldNearest[0], 0);  // a tie goes to the lower player
  EXPECT_EQ(analysis.fieldSafety[0], 0u);
  EXPECT_EQ(analysis.fieldNearest[1], 0);
  EXPECT_EQ(analysis.fieldSafety[1], FieldSafety(4 * kCostPerSquare, 34 * kCostPerSquare));
  EXPECT_EQ(analysis.starts[0].resourceSafety, 1000u * analysis.fieldSafety[1]);
  EXPECT_EQ(analysis.starts[1].resourceSafety, 0u);

  for (const FairnessFigure& figure : FairnessOf(analysis)) {
    if (figure.name == "resourceSafety") {
      // Greatest minus least over the mean: all of it with the other at 0.
      EXPECT_EQ(figure.RelativeSpreadBasisPoints(), 20'000u);
      EXPECT_DOUBLE_EQ(figure.greatest, 1000.0 * analysis.fieldSafety[1] / kSafetyScale);
    }
    if (figure.name == "reachableSquares") {
      EXPECT_EQ(figure.RelativeSpreadBasisPoints(), 0u);
    }
    if (figure.name == "resourceAmountWithin16") {
      // 1000 against 0.
      EXPECT_EQ(figure.RelativeSpreadBasisPoints(), 20'000u);
      EXPECT_DOUBLE_EQ(figure.Spread(), 1000);
    }
  }
}

}  // namespace
}  // namespace tesk
