/*
 * Tests the walk over 32-pixel map squares along a line, and the painting of squares with their
 * mirror images. The walk's callback fills a list, which is held against the line's end squares,
 * the expected length and points sampled along the line. The painting test copies the tile grid,
 * paints, and then compares each tile with the wanted word or the copy, so stray writes show as
 * well.
 */
#include "terrain/square_strokes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "core/map_data.h"

namespace tesk {
namespace {

std::vector<SquarePlace> SquaresAlong(PixelPoint from, PixelPoint to) {
  std::vector<SquarePlace> squares;
  ForEachSquareAlong(from, to, [&](SquarePlace square) { squares.push_back(square); });
  return squares;
}

TEST(SquareStrokesTest, ALineVisitsEverySquareItCrossesEachBesideTheLast) {
  std::vector<std::pair<PixelPoint, PixelPoint>> lines = {
      {{5, 5}, {5, 5}},          {{0, 0}, {799, 0}},        {{10, 600}, {10, 3}},
      {{0, 0}, {639, 639}},      {{31, 31}, {32, 32}},      {{700, 20}, {3, 590}},
      {{-40, -70}, {100, 50}},   {{15, 15}, {47, 47}},      {{8191, 0}, {0, 8191}},
      {{100, 100}, {101, 4000}}, {{300, 200}, {-300, 190}},
  };
  std::mt19937 random(5);
  for (int i = 0; i < 200; ++i) {
    // The cast comes before the subtraction, so coordinates run from -100 to 1899 instead of
    // wrapping round as unsigned numbers.
    const auto coordinate = [&] { return static_cast<int32_t>(random() % 2000) - 100; };
    lines.push_back({{coordinate(), coordinate()}, {coordinate(), coordinate()}});
  }
  for (const auto& [from, to] : lines) {
    SCOPED_TRACE(::testing::Message() << from.x << "," << from.y << " to " << to.x << "," << to.y);
    const std::vector<SquarePlace> squares = SquaresAlong(from, to);
    ASSERT_FALSE(squares.empty());
    EXPECT_EQ(squares.front(), SquareOfMapPixel(from));
    EXPECT_EQ(squares.back(), SquareOfMapPixel(to));
    const SquarePlace a = SquareOfMapPixel(from), b = SquareOfMapPixel(to);
    // With steps of one column or one row this is the least possible count, so it rules out
    // detours and repeats. From (31, 31) to (32, 32) the squares are (0, 0) and (1, 1): 1 + 1 + 1
    // = 3, so the walk goes through a side square and does not cut the corner.
    EXPECT_EQ(squares.size(),
              static_cast<size_t>(std::abs(a.column - b.column) + std::abs(a.row - b.row) + 1));
    std::set<std::pair<int32_t, int32_t>> visited;
    for (size_t k = 0; k < squares.size(); ++k) {
      visited.insert({squares[k].column, squares[k].row});
      if (k == 0) continue;
      EXPECT_EQ(std::abs(squares[k].column - squares[k - 1].column) +
                    std::abs(squares[k].row - squares[k - 1].row),
                1)
          << "step " << k;
    }
    // Every point of the line between the pixel centres lies in a visited
    // square (points exactly on a square's edge may go either way).
    for (int k = 0; k <= 4000; ++k) {
      const double t = k / 4000.0;
      const double x = from.x + 0.5 + t * (to.x - from.x);
      const double y = from.y + 0.5 + t * (to.y - from.y);
      if (std::fmod(x, 32.0) == 0.0 || std::fmod(y, 32.0) == 0.0) continue;
      // Floor and not a plain cast: x = -39.5 gives -1.23 and so column -2, where truncation would
      // give -1.
      const auto square = std::make_pair(static_cast<int32_t>(std::floor(x / 32)),
                                         static_cast<int32_t>(std::floor(y / 32)));
      ASSERT_TRUE(visited.count(square)) << "t " << t << " at " << x << "," << y;
    }
  }
}

class SquarePaintingTest : public ::testing::Test {
 protected:
  MapData map;
};

TEST_F(SquarePaintingTest, PaintedSquaresAndRectanglesAreWrittenAtTheirMirrorImages) {
  map.settings.MapWidth = 126;
  map.settings.MapHeight = 100;
  const MapExtent extent{126, 100};
  const auto before = map.grids.TileGrid;
  // The corners come larger first, so their order must not matter. In a map 126 wide, column c
  // mirrors to 125 - c: columns 1 to 4 land on 124 to 121. Rows 7 to 9 land on 92 to 90 in the
  // same way.
  PaintSquareRectangle(map, {4, 9}, {1, 7}, TileWord{5}, {MirrorMode::kBoth, extent});
  PaintSquaresAlong(map, {32 * 50 + 3, 32 * 20 + 3}, {32 * 53 + 3, 32 * 20 + 3}, TileWord{6},
                    {MirrorMode::kTopBottom, extent});
  for (int32_t row = 0; row < kTileSide; ++row) {
    for (int32_t column = 0; column < kTileSide; ++column) {
      const bool inRectangle = (column >= 1 && column <= 4) || (column >= 121 && column <= 124);
      const bool rectangle = inRectangle && ((row >= 7 && row <= 9) || (row >= 90 && row <= 92));
      const bool line = column >= 50 && column <= 53 && (row == 20 || row == 79);
      const uint32_t want = rectangle ? 5 : line ? 6 : before[row * kTileStride + column].word;
      ASSERT_EQ(ReadTile(map, column, row).word, want) << column << "," << row;
    }
  }
  // Squares past the map are left, also as images.
  PaintSquareRectangle(map, {-3, -3}, {130, 1}, TileWord{7}, {MirrorMode::kNone, extent});
  // Column 125 is the last of 126, so it is painted while 126 keeps its word, although the
  // rectangle runs on to 130.
  EXPECT_EQ(ReadTile(map, 125, 0).word, 7u);
  EXPECT_EQ(ReadTile(map, 126, 0).word, 0u);
}

}  // namespace
}  // namespace tesk
