// The movement model: which steps a unit may take between the squares the
// composition and the ramps write, on maps built square by square and on
// terrain the editor composes.
#include "analysis/movement.h"

#include "analysis/walk_field.h"
#include "terrain/composition.h"
#include "terrain/terrain_editing.h"
#include "tests/analysis/analysis_fixture.h"

namespace tesk {
namespace {

class MovementTest : public AnalysisTest {
 protected:
  static uint32_t At(int32_t column, int32_t row) { return SquareIndex(column, row); }
  static bool Steps(const MovementModel& model, int32_t column, int32_t row, int direction) {
    return model.CanStep(At(column, row), direction);
  }
  // The start-up map with the sample map's single hill raised at cell (1, 4).
  void BuildStartupMapWithHill() {
    FillNewTerrain(map, kStartAltitude);
    RecomputeAltitudeRange(map, kStartAltitude);
    ASSERT_TRUE(RaiseHillAt(map, {1, 4}, kStartAltitude, kStartTileset));
    ComposeTerrain(map);
  }
  MovementModel Model() const {
    MovementModel model;
    BuildMovementModel(map, model);
    return model;
  }
};

constexpr int kEast = 0, kSouthEast = 1, kSouth = 2, kSouthWest = 3, kWest = 4, kNorthWest = 5,
              kNorth = 6, kNorthEast = 7;

TEST_F(MovementTest, OpenGroundLetsEveryStepButOffTheMapAndOntoBlockedSquares) {
  FlatMap(6, 5);
  Block(3, 2);
  const MovementModel model = Model();
  EXPECT_EQ(model.columns, 6);
  EXPECT_EQ(model.rows, 5);
  EXPECT_EQ(model.steps[At(1, 1)], 0xFF);  // open all round
  EXPECT_EQ(model.open[At(3, 2)], 0);
  EXPECT_EQ(model.steps[At(3, 2)], 0);
  EXPECT_FALSE(Steps(model, 2, 2, kEast));
  EXPECT_FALSE(Steps(model, 4, 2, kWest));
  // The map's edge: nothing leads off it, also where the grid goes on.
  EXPECT_FALSE(Steps(model, 5, 0, kEast));
  EXPECT_FALSE(Steps(model, 5, 4, kSouth));
  EXPECT_FALSE(Steps(model, 0, 0, kNorthWest));
  // The squares past the map are not open, whatever the grid holds there.
  EXPECT_EQ(model.open[At(6, 0)], 0);
}

TEST_F(MovementTest, DiagonalStepsDoNotCutCorners) {
  FlatMap(4, 4);
  Block(1, 0);
  Block(0, 1);
  const MovementModel model = Model();
  // Between two blocked squares that touch at a corner there is no way.
  EXPECT_FALSE(Steps(model, 0, 0, kSouthEast));
  EXPECT_FALSE(Steps(model, 1, 1, kNorthWest));
  // Past one blocked square, neither: both sides of the diagonal must be open.
  EXPECT_FALSE(Steps(model, 2, 1, kNorthWest));
  EXPECT_FALSE(Steps(model, 1, 1, kSouthWest));
  EXPECT_TRUE(Steps(model, 1, 1, kSouthEast));
  WalkField walk;
  ComputeWalkField(model, At(0, 0), walk);
  EXPECT_EQ(walk.reached, 1u);

  // Nor past the corner of a level above: (1, 0) is a level up, (1, 1) a
  // ramp deck square (the south-east ramp anchored there), from which the
  // way on to (1, 0) would be open, but not the way from (0, 0).
  FlatMap(6, 6);
  SetSquare(1, 0, 65, false);
  PlaceDoad(map, 3, 32 * 1, 32 * 1);
  const MovementModel ramp = Model();
  EXPECT_TRUE(Steps(ramp, 1, 0, kSouth));
  EXPECT_FALSE(Steps(ramp, 0, 0, kEast));
  EXPECT_TRUE(Steps(ramp, 0, 1, kEast));
  EXPECT_FALSE(Steps(ramp, 0, 0, kSouthEast));
}

TEST_F(MovementTest, LevelsMeetOnlyOnRampDecksAndNotAlongTheirContour) {
  // Two squares a level apart, side by side in each direction, on a deck of
  // each ramp kind: the step may change level except along the contour.
  const struct {
    uint32_t kind;
    std::array<bool, kStepDirections> changesLevel;  // E, SE, S, SW, W, NW, N, NE
  } cases[] = {
      {3, {true, true, true, false, true, true, true, false}},  // contour south-west to north-east
      {4, {true, false, true, true, true, false, true, true}},  // contour north-west to south-east
  };
  for (const auto& c : cases) {
    for (int d = 0; d < kStepDirections; ++d) {
      EXPECT_EQ(RampLetsStepChangeLevel(DoadKindTable(c.kind).rampContour, d), c.changesLevel[d])
          << "kind " << c.kind << " direction " << d;
    }
  }
  EXPECT_FALSE(RampLetsStepChangeLevel(DoadKindTable(1).rampContour, kEast));

  // The south-east ramp anchored at (2, 2) clears (2..4, 2), (2..5, 3),
  // (3..5, 4), (4, 5). Its deck square (3, 3) lies a level below (4, 3) and
  // (3, 2); (5, 3) lies two levels below (4, 3).
  FlatMap(10, 10);
  SetSquare(4, 3, 66, false);
  SetSquare(3, 2, 66, false);
  SetSquare(5, 3, 62, false);
  SetSquare(7, 7, 65, false);  // no ramp: a level above its neighbours
  PlaceDoad(map, 3, 32 * 2, 32 * 2);
  const MovementModel model = Model();
  EXPECT_NE(model.deckContour[At(3, 3)], kNoRampDeck);
  EXPECT_EQ(model.deckContour[At(2, 4)], kNoRampDeck);  // set by the footprint
  EXPECT_EQ(model.open[At(2, 4)], 0);
  EXPECT_TRUE(Steps(model, 3, 3, kEast));   // up to 66
  EXPECT_TRUE(Steps(model, 4, 3, kWest));   // and down again
  EXPECT_TRUE(Steps(model, 3, 3, kNorth));  // up to (3, 2)
  EXPECT_FALSE(Steps(model, 4, 3, kEast));  // 66 to 62: two levels at once
  for (int d = 0; d < kStepDirections; ++d) EXPECT_FALSE(Steps(model, 7, 7, d)) << d;
  // From (4, 3) a level down to the deck square (3, 4) runs along the
  // contour: refused. The diagonal from (3, 2) to (4, 3) stays on one level
  // and passes deck squares on both sides.
  EXPECT_FALSE(Steps(model, 4, 3, kSouthWest));
  EXPECT_TRUE(Steps(model, 3, 2, kSouthEast));
}

TEST_F(MovementTest, TheStepsGoBothWays) {
  FlatMap(12, 12);
  for (int32_t c = 0; c < 12; ++c) SetSquare(c, 5, 65, c < 3 || c > 8);
  for (int32_t r = 0; r < 5; ++r) {
    for (int32_t c = 0; c < 12; ++c) SetSquare(c, r, 66, (c * 7 + r * 3) % 11 == 0);
  }
  PlaceDoad(map, 3, 32 * 4, 32 * 4);
  PlaceDoad(map, 4, 32 * 5, 32 * 3);
  const MovementModel model = Model();
  for (int32_t r = 0; r < 12; ++r) {
    for (int32_t c = 0; c < 12; ++c) {
      for (int d = 0; d < kStepDirections; ++d) {
        if (!Steps(model, c, r, d)) continue;
        const GridStep s = kStepOf[static_cast<size_t>(d)];
        EXPECT_TRUE(Steps(model, c + s.column, r + s.row, Opposite(d)))
            << c << "," << r << " " << d;
      }
    }
  }
}

// The editor's own hill on flat ground: its top is a level up, walled by the
// rock faces the composition blocks, and the south-east ramp that the sample
// map leans on the hill's face leads up.
TEST_F(MovementTest, AComposedHillIsReachedOnlyOverItsRamp) {
  BuildStartupMapWithHill();
  const uint32_t ground = At(12, 8);
  const uint32_t top = At(5, 4);
  ASSERT_EQ(ReadTile(map, 5, 4).TileAltitude(), 66u);
  ASSERT_EQ(ReadTile(map, 12, 8).TileAltitude(), 64u);
  MovementModel model = Model();
  WalkField walk;
  ComputeWalkField(model, ground, walk);
  EXPECT_EQ(walk.cost[top], kUnreached);
  // The hill's top: the open squares at 66 that join it.
  ComputeWalkField(model, top, walk);
  EXPECT_GT(walk.reached, 10u);
  EXPECT_LT(walk.reached, 40u);

  PlaceDoad(map, 3, 32 * 7, 32 * 4);
  model = Model();
  ComputeWalkField(model, ground, walk);
  EXPECT_NE(walk.cost[top], kUnreached);
  std::vector<uint32_t> path;
  PathTo(walk, top, path);
  ASSERT_FALSE(path.empty());
  // The way up crosses the ramp's deck.
  EXPECT_TRUE(std::any_of(path.begin(), path.end(), [&](uint32_t square) {
    return model.deckContour[square] != kNoRampDeck &&
           map.grids.TileGrid[square].TileAltitude() == 65u;
  }));
}

}  // namespace
}  // namespace tesk
