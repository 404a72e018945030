#include "terrain/painted_squares.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/map_data.h"
#include "objects/doads.h"
#include "terrain/composition.h"
#include "terrain/mirror_placement.h"
#include "terrain/terrain_editing.h"

namespace tesk {
namespace {

class PaintedSquaresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    map->settings.MapWidth = 64;
    map->settings.MapHeight = 64;
    FillNewTerrain(*map, 64);
    RecomputeAltitudeRange(*map, 64);
    ComposeTerrain(*map);
    ResetDoadList(*map);
  }
  // A square the footprint of a doad of the kind at the square sets or
  // clears.
  static SquarePlace CoveredSquare(uint32_t kind, SquarePlace anchor) {
    SquarePlace covered{-1, -1};
    ForEachFootprintSquare(kind, 32 * anchor.column, 32 * anchor.row,
                           [&](int32_t column, int32_t row, uint8_t) {
                             if (covered.column < 0) covered = {column, row};
                           });
    return covered;
  }

  std::unique_ptr<MapData> map = std::make_unique<MapData>();
};

// The rule finds the squares whose words differ from composition with the
// doad footprints, and no others: not a footprint's squares, not a square
// painted with the word composition gives it, nothing outside the map.
TEST_F(PaintedSquaresTest, TheRuleFindsTheSquaresCompositionDoesNotGive) {
  PlaceDoad(*map, 3, 32 * 10, 32 * 10);
  auto words = map->grids.TileGrid;
  words[5 * kTileStride + 6] = TileWord::Make(4, 0, false);
  words[12 * kTileStride + 7].word ^= TileWord::kBlockedBit;
  words[70 * kTileStride + 3] = TileWord::Make(4, 0, false);  // below the map
  const PaintedSquares painted = PaintedByTheRule(*map, words);
  PaintedSquares expected;
  expected.Set(6, 5, true);
  expected.Set(7, 12, true);
  EXPECT_TRUE(painted == expected);

  TakePaintedSquares(*map, words);
  EXPECT_TRUE(map->painted == expected);
  EXPECT_EQ(ReadTile(*map, 6, 5), TileWord::Make(4, 0, false));
  EXPECT_NE(ReadTile(*map, 3, 70), TileWord::Make(4, 0, false));
}

// A doad placed over a painted square, or removed from over it, gives the
// square its composed word; one that covers no painted square, placed or
// removed, leaves the squares as they were (its walk flags stay until the
// next composition).
TEST_F(PaintedSquaresTest, ADoadPlacedOrRemovedOverAPaintedSquareGivesItItsComposedWord) {
  const MapMirror none{};
  // Two places: the first one's walk flags stay after its removal.
  const SquarePlace first{20, 20}, anchor{10, 30};
  const SquarePlace covered = CoveredSquare(3, anchor);
  const TileWord paint = TileWord::Make(6, 0, false);
  ASSERT_GE(covered.column, 0);
  const TileWord bare = ReadTile(*map, covered.column, covered.row);

  PaintSquareAt(*map, {40, 40}, paint);
  EXPECT_FALSE(PlaceDoadMirrored(*map, 3, first, none).paintCovered);
  const auto placed = map->grids.TileGrid;
  EXPECT_FALSE(RemoveLastDoadOverPaint(*map));
  EXPECT_TRUE(map->grids.TileGrid == placed);
  EXPECT_EQ(map->doads.LastIndex, -1);

  PaintSquareAt(*map, {static_cast<uint32_t>(covered.column), static_cast<uint32_t>(covered.row)},
                paint);
  ASSERT_TRUE(PlaceDoadMirrored(*map, 3, anchor, none).paintCovered);
  EXPECT_FALSE(map->painted.Has(covered.column, covered.row));
  EXPECT_NE(ReadTile(*map, covered.column, covered.row).TileSlot(), 6u);
  EXPECT_EQ(ReadTile(*map, 40, 40), paint);

  PaintSquareAt(*map, {static_cast<uint32_t>(covered.column), static_cast<uint32_t>(covered.row)},
                paint);
  EXPECT_TRUE(RemoveLastDoadOverPaint(*map));
  EXPECT_EQ(ReadTile(*map, covered.column, covered.row), bare);
  EXPECT_FALSE(map->painted.Has(covered.column, covered.row));
  EXPECT_EQ(ReadTile(*map, 40, 40), paint);
  EXPECT_TRUE(map->painted.Has(40, 40));
}

}  // namespace
}  // namespace tesk
