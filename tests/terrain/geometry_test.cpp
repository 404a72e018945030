/*
 * Checks the conversions between view pixels, map pixels, square tiles and iso cells against
 * worked positions. A cell's box is 128 x 64 pixels, rows step down by 32 pixels and odd rows sit
 * 64 pixels further right; the expected values of the tests follow from that layout.
 */
#include "terrain/geometry.h"

#include <gtest/gtest.h>

namespace tesk {
namespace {

TEST(PickIsoCell, FollowsTheDiamondEdges) {
  struct Case {
    uint32_t vx, vy;
    ViewOriginPoint origin;
    IsoCellRef want;
  };
  // Worked example for (400, 300): the point falls in the block of cell (3, 8), at (16, 44) inside
  // it. The diamond's lower left edge is at y 40 there, so the pick goes to the lower left
  // neighbour (2, 9).
  const Case cases[] = {
      {64, 32, {0, 0}, {0, 0}},
      {10, 5, {0, 0}, {-1, -1}},
      {0, 32, {0, 0}, {-1, -1}},
      {0, 33, {0, 0}, {-1, 1}},
      {64, 0, {0, 0}, {0, -1}},
      {130, 40, {0, 0}, {0, 1}},
      {127, 31, {0, 0}, {0, -1}},
      {127, 32, {0, 0}, {0, 1}},
      {400, 300, {0, 0}, {2, 9}},
      {100, 50, {3, 2}, {1, 2}},
      {799, 607, {10, 10}, {8, 28}},
      // On an upper edge: the upper neighbour; on a lower edge: the block's own cell.
      {32, 16, {0, 0}, {-1, -1}},
      {32, 17, {0, 0}, {0, 0}},
      {32, 48, {0, 0}, {0, 0}},
      {32, 49, {0, 0}, {-1, 1}},
      {96, 16, {0, 0}, {0, -1}},
      {96, 47, {0, 0}, {0, 0}},
      {96, 48, {0, 0}, {0, 1}},
      // One tile of scroll moves the block by 32 pixels.
      {64, 32, {2, 0}, {0, -1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PickIsoCell(c.vx, c.vy, c.origin), c.want)
        << "(" << c.vx << "," << c.vy << ") origin (" << c.origin.column << "," << c.origin.row
        << ")";
  }
}

TEST(IsoCellConversions, MapAndViewPositions) {
  EXPECT_EQ(IsoCellToMap(3, 4), (PixelPoint{384, 128}));
  EXPECT_EQ(IsoCellToMap(3, 5), (PixelPoint{448, 160}));  // odd row: (64, 32) further
  EXPECT_EQ(IsoCellToView(1, 2, {3, 2}), (PixelPoint{32, 0}));
  EXPECT_EQ(IsoCellToView(1, 3, {3, 2}), (PixelPoint{96, 32}));
  // Row -1 counts as odd: its box starts at x = -128 + 64 before the scroll of 96 is taken off.
  EXPECT_EQ(IsoCellToView(-1, -1, {3, 2}), (PixelPoint{-64 - 96, -32 - 64}));
  EXPECT_EQ(ViewToSquareTile(70, 40, {10, 5}), (SquareTile{12, 6}));
}

TEST(IsoNeighbours, DependOnRowParity) {
  const IsoCellRef even{5, 4};
  const IsoCellRef odd{5, 5};
  EXPECT_EQ(NeighbourOf(even, Neighbour::kUpperLeft), (IsoCellRef{4, 3}));
  EXPECT_EQ(NeighbourOf(odd, Neighbour::kUpperLeft), (IsoCellRef{5, 4}));
  EXPECT_EQ(NeighbourOf(even, Neighbour::kLowerRight), (IsoCellRef{5, 5}));
  EXPECT_EQ(NeighbourOf(odd, Neighbour::kLowerRight), (IsoCellRef{6, 6}));
  EXPECT_EQ(NeighbourOf(odd, Neighbour::kTop), (IsoCellRef{5, 3}));
  EXPECT_EQ(NeighbourOf(even, Neighbour::kRight), (IsoCellRef{6, 4}));
}

}  // namespace
}  // namespace tesk
