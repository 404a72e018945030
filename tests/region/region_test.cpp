/*
 * Copies, pastes, flips, cuts and selects blocks of a map and checks the whole map afterwards, not
 * just the block. Most tests follow one path: FlatMap and FillBlock build the source, CopyRegion
 * lifts it out, PlaceRegion puts it down, and a Snapshot taken before the change says what the
 * rest must still be. A Region holds its content relative to its own origin, so the tests convert
 * between map squares, region squares and pixels, at 32 pixels to a square.
 */
#include "region/region.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "analysis/map_rules.h"
#include "region/region_flip.h"
#include "region_fixture.h"
#include "terrain/mirror_placement.h"

namespace tesk {
namespace {

// One paste to try. The target must be a square where a block can start: in the table, targets on
// even rows have a column divisible by 4, while those on odd rows lie two squares further, as 102
// = 4 * 25 + 2 on row 101.
struct CopyCase {
  const char* name;
  IsoCellRef source;  // the block's top-left cell
  SquareSpot target;  // where the copy's origin goes
};

// Blocks of 12 x 18 cells: top rows of both parities, at the map's top-left
// corner and at its bottom-right corner; copies to flat ground and to the
// map's corner.
const CopyCase kCopyCases[] = {
    {"even top row", {5, 20}, {100, 100}},
    {"odd top row", {5, 21}, {102, 101}},
    {"top-left corner of the map", {0, 0}, {120, 60}},
    {"bottom-right corner of the map", {50, 235}, {98, 141}},
    {"onto the map's top-left corner", {20, 120}, {0, 0}},
};

// The block's cells as indices into TerrainGrid, so that a walk over the whole grid can tell which
// cells a paste was allowed to change. BlockCell finds each cell, because the column may not
// simply be the first column plus i in a staggered block.
std::set<size_t> CellIndices(const CellBlock& block) {
  std::set<size_t> indices;
  for (int32_t j = 0; j < block.rows; ++j) {
    for (int32_t i = 0; i < block.columns; ++i) {
      const IsoCellRef cell = BlockCell(block, i, j);
      indices.insert(static_cast<size_t>(cell.row * kIsoStride + cell.column));
    }
  }
  return indices;
}

// The map's problems, as tesk-map check and the Problems window find them.
std::string ProblemsText(const MapData& map) {
  std::string text;
  for (const MapProblem& problem : FindMapProblems(map)) text += problem.message + "\n";
  return text;
}

// A cell's box is 128 pixels wide, so its centre is 64 from the left.
int32_t CentreX(IsoCellRef cell) {
  return IsoCellToMap(cell.column, cell.row).x + 64;
}

TEST_F(RegionTest, ACopyPlacedOnFlatGroundIsTheCopyThereAndLeavesTheRestAsItWas) {
  for (const CopyCase& test : kCopyCases) {
    SCOPED_TRACE(test.name);
    FlatMap(254, 254);
    const CellBlock source{test.source, 12, 18, 0};
    FillBlock(source);
    const Region region = CopyRegion(map, source);
    // FillBlock puts four doads, two fields and one start in the block; all must be in the copy,
    // or the later comparisons would cover less than they seem to.
    ASSERT_EQ(region.doads.size(), 4u);
    ASSERT_EQ(region.fields.size(), 2u);
    ASSERT_EQ(region.starts.size(), 1u);
    ASSERT_TRUE(IsBlockOrigin(test.target, 0));
    const auto before = Snapshot();
    // The map must be free of problems before the paste, so that one found afterwards is the
    // paste's doing.
    ASSERT_EQ(ProblemsText(map), "");

    PlacementReport report;
    ASSERT_EQ(PlaceRegion(map, region, test.target, report), PasteFit::kFits);
    EXPECT_TRUE(report.Complete()) << PlacementReportText(report);
    // Valid before, valid after: the moved start passes its site test there.
    EXPECT_EQ(ProblemsText(map), "");

    const CellBlock landing = RegionBlockAt(region, test.target);
    for (int32_t j = 0; j < region.rows; ++j) {
      for (int32_t i = 0; i < region.columns; ++i) {
        // Cells are matched by their place in the block, not by a fixed grid offset, since a copy
        // may go from an odd top row to an even one.
        const IsoCellRef to = BlockCell(landing, i, j);
        const IsoCellRef from = BlockCell(source, i, j);
        ASSERT_EQ(
            ReadCell(map, to.column, to.row),
            before->grids.TerrainGrid[static_cast<size_t>(from.row * kIsoStride + from.column)])
            << "cell " << i << ", " << j;
      }
    }
    const std::set<size_t> landed = CellIndices(landing);
    // Walks the whole grid, cells beyond the map's edge included.
    for (size_t index = 0; index < before->grids.TerrainGrid.size(); ++index) {
      if (landed.count(index) == 0) {
        ASSERT_EQ(map.grids.TerrainGrid[index], before->grids.TerrainGrid[index])
            << "cell index " << index;
      }
    }

    // The inner squares are the copy's, painted ones too; every other square
    // is what composition gives.
    const auto placed = map.grids.TileGrid;
    // The pasted tiles are set aside in placed first. Composing again gives the expected word of
    // the squares outside the copy's inside, so a border square that the paste failed to recompose
    // shows up as a difference.
    ComposeTerrain(map);
    const SquareSpot from = BlockOrigin(source);
    for (int32_t row = 0; row < kTileSide; ++row) {
      for (int32_t column = 0; column < kTileSide; ++column) {
        // Region coordinates, negative to the left of or above the target; IsInnerSquare has to
        // say no to those. With the target at (100, 100), map square (126, 103) is region square
        // (26, 3), one that FillBlock painted.
        const int32_t x = column - test.target.column;
        const int32_t y = row - test.target.row;
        const TileWord word = placed[static_cast<size_t>(row * kTileStride + column)];
        if (IsInnerSquare(region, x, y)) {
          ASSERT_EQ(word, before->grids.TileGrid[static_cast<size_t>((from.row + y) * kTileStride +
                                                                     from.column + x)])
              << "inner square " << x << ", " << y;
        } else {
          ASSERT_EQ(word, ReadTile(map, column, row)) << "square " << column << ", " << row;
        }
      }
    }

    // Objects are stored in pixels, so the move in squares is multiplied by 32. It is negative for
    // the copy to the map's top-left corner.
    const int32_t dx = 32 * (test.target.column - from.column);
    const int32_t dy = 32 * (test.target.row - from.row);
    const auto& doadsBefore = before->doads.records;
    const auto doadCount = static_cast<size_t>(before->doads.LastIndex + 1);
    // The list doubles: the old records keep their places, and the copies follow in the same
    // order.
    ASSERT_EQ(map.doads.LastIndex + 1, 2 * (before->doads.LastIndex + 1));
    for (size_t k = 0; k < doadCount; ++k) {
      EXPECT_TRUE(SameDoad(map.doads.records[k], doadsBefore[k]));
      const DoadRecord& copy = map.doads.records[doadCount + k];
      EXPECT_TRUE(
          SameDoad(copy, {doadsBefore[k].kind, doadsBefore[k].x + dx, doadsBefore[k].y + dy, 1}));
    }
    const auto fieldCount = static_cast<size_t>(before->resources.LastIndex + 1);
    ASSERT_EQ(map.resources.LastIndex + 1, 2 * (before->resources.LastIndex + 1));
    for (size_t k = 0; k < fieldCount; ++k) {
      ResourceRecord moved = before->resources.records[k];
      moved.x += dx;
      moved.y += dy;
      EXPECT_TRUE(SameField(map.resources.records[k], before->resources.records[k]));
      EXPECT_TRUE(SameField(map.resources.records[fieldCount + k], moved));
    }
    for (int p = 0; p < kPlayerCount; ++p) {
      const PlayerStart& was = before->starts.PlayerStartTable[static_cast<size_t>(p)];
      const PlayerStart& is = map.starts.PlayerStartTable[static_cast<size_t>(p)];
      // A player has a single start, so pasting player 3's moves it instead of adding one, and its
      // amount goes with it.
      if (p == 2) {
        EXPECT_EQ(is.x, was.x + dx);
        EXPECT_EQ(is.y, was.y + dy);
        EXPECT_EQ(is.startAmount, 12000u);
      } else {
        EXPECT_EQ(is.x, was.x);
        EXPECT_EQ(is.y, was.y);
      }
    }
  }
}

TEST_F(RegionTest, APasteThatDoesNotFitChangesNothing) {
  FlatMap(254, 254);
  const CellBlock source{{5, 20}, 12, 18, 0};
  FillBlock(source);
  const Region whole = CopyRegion(map, source);
  // Around the plateau's top: every cell of it is on its edge.
  const Region hill = CopyRegion(map, {BlockCell(source, 2, 4), 3, 5, 0});
  // The last cell column of the whole copy starts at least 44 squares in, so from 220 it passes
  // the edge at 254; 18 rows from 240 reach 258. The first case moves the copy one cell to the
  // right, which puts its flat edge on the raised ground.
  const SquareSpot origin = BlockOrigin(source);
  struct Case {
    const char* name;
    const Region* region;
    SquareSpot target;
    PasteFit expected;
  } cases[] = {
      {"edge over the plateau", &whole, {origin.column + 4, origin.row}, PasteFit::kGroundDiffers},
      {"past the right edge", &whole, {220, 10}, PasteFit::kOutsideMap},
      {"past the bottom edge", &whole, {100, 240}, PasteFit::kOutsideMap},
      {"a copy with raised edges", &hill, {100, 100}, PasteFit::kEdgeNotFlat},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    ASSERT_TRUE(IsBlockOrigin(test.target, 0));
    const auto before = Snapshot();
    std::vector<uint8_t> fits;
    EXPECT_EQ(FitRegionAt(map, *test.region, test.target, &fits), test.expected);
    // Besides the verdict, the fit marks the cells that fail with 0, and a refusal must mark at
    // least one.
    EXPECT_NE(std::count(fits.begin(), fits.end(), 0), 0);
    PlacementReport report;
    EXPECT_EQ(PlaceRegion(map, *test.region, test.target, report), test.expected);
    ExpectSameMap(*before, map);
    // ExpectSameMap does not look at the altitude limit, so a refused paste that had already
    // raised it would go unnoticed without this.
    EXPECT_EQ(before->settings.MaxAltitude, map.settings.MaxAltitude);
  }
}

TEST_F(RegionTest, FlippingTwiceGivesTheCopyBackAndOnceMirrorsCellsAndObjects) {
  FlatMap(254, 254);
  const CellBlock source{{5, 21}, 12, 18, 0};
  FillBlock(source);
  const Region region = CopyRegion(map, source);
  for (const FlipAxis axis : {FlipAxis::kLeftRight, FlipAxis::kTopBottom}) {
    EXPECT_EQ(FlipRegion(FlipRegion(region, axis), axis), region);
  }
  // The order of the two flips must not matter.
  EXPECT_EQ(FlipRegion(FlipRegion(region, FlipAxis::kLeftRight), FlipAxis::kTopBottom),
            FlipRegion(FlipRegion(region, FlipAxis::kTopBottom), FlipAxis::kLeftRight));

  // Left-Right: each cell lands at the mirror of its centre with its left
  // and right corners swapped; the ramps swap kinds.
  const Region flipped = FlipRegion(region, FlipAxis::kLeftRight);
  // Flipping may change which way the rows are staggered, and with it the squares where the block
  // can start, so the target is found from the flipped region's own stagger.
  const SquareSpot target = NearestBlockOrigin({100, 100}, flipped.stagger);
  PlacementReport report;
  ASSERT_EQ(PlaceRegion(map, flipped, target, report), PasteFit::kFits);
  EXPECT_TRUE(report.Complete());
  const CellBlock landing = RegionBlockAt(flipped, target);
  const int32_t width = 32 * region.SquareWidth();
  for (int32_t j = 0; j < region.rows; ++j) {
    for (int32_t i = 0; i < region.columns; ++i) {
      const IsoCellRef from = BlockCell(source, i, j);
      // The row stays and the column counts from the other side: i = 0 of 12 goes to 11.
      const IsoCellRef to = BlockCell(landing, region.columns - 1 - i, j);
      // A centre d pixels from the source's left edge must lie d pixels from the copy's right
      // edge, so the two distances from the left add up to the width.
      EXPECT_EQ(CentreX(from) - 32 * BlockOrigin(source).column + CentreX(to) - 32 * target.column,
                width);
      const MapCell word = ReadCell(map, from.column, from.row);
      const MapCell image = ReadCell(map, to.column, to.row);
      EXPECT_EQ(image.Altitude(), word.Altitude());
      EXPECT_EQ((image.Corners() & MapCell::kLeft) != 0, (word.Corners() & MapCell::kRight) != 0);
      EXPECT_EQ((image.Corners() & MapCell::kTop) != 0, (word.Corners() & MapCell::kTop) != 0);
    }
  }
  // Each object covers the mirror image of the tiles it covered: a ramp its
  // 5 x 4 block, a tree, a field and a start their tile.
  const int32_t columns = region.SquareWidth();
  // The column where the image of an object starts. The last column it covered becomes the first:
  // in a region 50 squares wide, a ramp 5 wide at column 27 ends at 31, so its image starts at 50
  // - 1 - 31 = 18, plus the target's column.
  const auto imageColumn = [&](int32_t x, int32_t covered) {
    return columns - 1 - (x / 32 + covered - 1) + target.column;
  };
  // The paste appended its doads, so they are the last ones in the list, in the region's order.
  const size_t firstDoad = static_cast<size_t>(map.doads.LastIndex + 1) - region.doads.size();
  for (size_t k = 0; k < region.doads.size(); ++k) {
    const RegionDoad& was = region.doads[k];
    const DoadRecord& image = map.doads.records[firstDoad + k];
    EXPECT_EQ(image.x / 32, imageColumn(was.x, MirrorDoadBlock(was.kind).columns)) << "doad " << k;
    EXPECT_EQ(image.y / 32, was.y / 32 + target.row) << "doad " << k;
  }
  const size_t firstField = static_cast<size_t>(map.resources.LastIndex + 1) - region.fields.size();
  for (size_t k = 0; k < region.fields.size(); ++k) {
    const ResourceRecord& image = map.resources.records[firstField + k];
    EXPECT_EQ(image.x / 32, imageColumn(region.fields[k].x, 1)) << "field " << k;
    EXPECT_EQ(image.amount, region.fields[k].amount);
  }
  const PlayerStart& start = map.starts.PlayerStartTable[2];
  EXPECT_EQ(start.x / 32, imageColumn(region.starts[0].x, 1));
  EXPECT_EQ(start.y / 32, region.starts[0].y / 32 + target.row);

  std::multiset<uint32_t> kinds;
  for (const RegionDoad& doad : flipped.doads) kinds.insert(doad.kind);
  // The two ramps trade kinds 3 and 4, so the set of kinds is unchanged; the check on the single
  // record below shows that the trade took place.
  EXPECT_EQ(kinds, (std::multiset<uint32_t>{1, 3, 4, 5}));
  EXPECT_EQ(flipped.doads[2].kind, 4u);  // the south-east ramp, now south-west

  // Top-Bottom: no kind shows a ramp upside down; they are left out.
  const Region upsideDown = FlipRegion(region, FlipAxis::kTopBottom);
  PlacementReport placed;
  ASSERT_EQ(PlaceRegion(map, upsideDown, NearestBlockOrigin({40, 140}, upsideDown.stagger), placed),
            PasteFit::kFits);
  // Leaving out ramps does not refuse the paste: it still fits, and the report carries the count.
  EXPECT_EQ(placed.upsideDownRamps, 2u);
  EXPECT_NE(PlacementReportText(placed).find("2 ramps"), std::string::npos);
}

TEST_F(RegionTest, WhatTheListsCannotHoldIsLeftOutAndNamed) {
  FlatMap(254, 254);
  const CellBlock source{{5, 20}, 12, 18, 0};
  FillBlock(source);
  const Region region = CopyRegion(map, source);
  while (map.doads.LastIndex + 2 < kDoadCapacity) PlaceDoad(map, 1, 32 * 200, 32 * 200);
  // The doad loop stops with one place free, since LastIndex + 2 is one more than the number of
  // records; this one leaves none.
  while (map.resources.LastIndex + 1 < kResourceCapacity)
    PlaceResource(map, 32 * 200 + 16, 32 * 210, 1, 1);
  PlacementReport report;
  ASSERT_EQ(PlaceRegion(map, region, {100, 100}, report), PasteFit::kFits);
  EXPECT_EQ(map.doads.LastIndex + 1, kDoadCapacity);
  // The free place went to the copy's first doad, kind 1; the others are reported in the copy's
  // order. A full list does not make the paste fail.
  EXPECT_EQ(report.doadKindsLeftOut, (std::vector<uint32_t>{5, 3, 4}));
  EXPECT_EQ(report.fieldsLeftOut, 2u);
  EXPECT_EQ(PlacementReportText(report),
            "3 doads (Tree 2, Ramp 1 - South East, Ramp 1 - South West) left out: the doad list "
            "is full; 2 resource fields left out: the resource list is full");
  EXPECT_TRUE(report.startsLeftOut.empty());
}

TEST_F(RegionTest, CutThenPasteAtTheSamePlaceGivesTheMapBack) {
  // An even top row, an odd one and the map's corner.
  for (const IsoCellRef topLeft : {IsoCellRef{5, 20}, IsoCellRef{7, 41}, IsoCellRef{0, 0}}) {
    FlatMap(254, 254);
    const CellBlock block{topLeft, 12, 18, 0};
    FillBlock(block);
    const auto before = Snapshot();
    const Region region = CopyRegion(map, block);
    // True means the terrain was levelled as well as the objects removed.
    ASSERT_TRUE(DeleteBlock(map, block));
    EXPECT_EQ(map.doads.LastIndex, -1);
    EXPECT_EQ(map.resources.LastIndex, -1);
    EXPECT_FALSE(map.starts.PlayerStartTable[2].IsSet());
    for (int32_t j = 0; j < block.rows; ++j) {
      for (int32_t i = 0; i < block.columns; ++i) {
        const IsoCellRef cell = BlockCell(block, i, j);
        ASSERT_EQ(ReadCell(map, cell.column, cell.row), MapCell::Make(0, 64, 0, 1));
      }
    }
    PlacementReport report;
    // The levelled ground matches the copy's flat edge again, so the paste fits where the block
    // was cut.
    ASSERT_EQ(PlaceRegion(map, region, BlockOrigin(block), report), PasteFit::kFits);
    // Compares the complete cell and tile grids, but the lists in sorted order, because a pasted
    // object need not return to its old place in the list.
    ExpectSameMap(*before, map);
  }
}

TEST_F(RegionTest, DeleteLeavesTheTerrainWhenTheGroundAroundIsNotOneLevel) {
  FlatMap(254, 254);
  const CellBlock source{{5, 20}, 12, 18, 0};
  FillBlock(source);
  // Cells of the plateau's top and the doad on them; raised cells around.
  const CellBlock top{BlockCell(source, 3, 5), 1, 3, 0};
  PlaceDoad(map, 1, 32 * BlockOrigin(top).column, 32 * BlockOrigin(top).row);
  const auto before = Snapshot();
  // False speaks of the terrain alone: the doad in the block is deleted all the same, as the count
  // below shows.
  EXPECT_FALSE(DeleteBlock(map, top));
  EXPECT_TRUE(map.grids.TerrainGrid == before->grids.TerrainGrid);
  EXPECT_EQ(map.doads.LastIndex, before->doads.LastIndex - 1);
}

// The rectangles cover one starting at the map's corner, one starting a pixel past the first
// cell's centre at (64, 32), and one reaching outside the map.
TEST_F(RegionTest, ASelectionTakesWholeRowsOfCellsWhoseCentresLieInside) {
  FlatMap(254, 254);
  struct Rect {
    int32_t x0, y0, x1, y1;
  } rects[] = {{0, 0, 700, 500}, {150, 70, 900, 333}, {65, 33, 400, 98}, {-50, -50, 130, 70}};
  for (const Rect& r : rects) {
    const CellBlock block = BlockInPixelRect(map, r.x0, r.y0, r.x1, r.y1);
    ASSERT_FALSE(block.Empty());
    for (int32_t j = 0; j < block.rows; ++j) {
      for (int32_t i = 0; i < block.columns; ++i) {
        const IsoCellRef cell = BlockCell(block, i, j);
        const PixelPoint box = IsoCellToMap(cell.column, cell.row);
        // Left and top edges count as inside, right and bottom do not, so two rectangles that
        // share an edge never both take a cell.
        EXPECT_TRUE(box.x + 64 >= r.x0 && box.x + 64 < r.x1 && box.y + 32 >= r.y0 &&
                    box.y + 32 < r.y1)
            << "cell " << cell.column << ", " << cell.row;
      }
    }
    // One more row below, or one more cell in each row, would leave the rectangle.
    const CellBlock taller{block.topLeft, block.columns, block.rows + 1, 0};
    const IsoCellRef below = BlockCell(taller, 0, block.rows);
    // With these rectangles the smaller value is always y1, at most 500 against 32 * 254 - 31 =
    // 8097; the other term is for a rectangle running past the last row.
    EXPECT_GE(IsoCellToMap(below.column, below.row).y + 32, std::min(r.y1, 32 * 254 - 31));
  }
  // Ends before the first centre at (64, 32), so no cell qualifies.
  EXPECT_TRUE(BlockInPixelRect(map, 10, 10, 60, 30).Empty());
  for (const uint32_t side : {62u, 126u, 190u, 254u}) {
    FlatMap(side, side);
    const CellBlock whole = WholeMapBlock(map);
    EXPECT_EQ(whole.topLeft, (IsoCellRef{0, 0}));
    // The block must span the map exactly. For side 62, 15 cells take 60 squares and the half-cell
    // offset of every other row takes the last 2.
    EXPECT_EQ(BlockSquareWidth(whole), static_cast<int32_t>(side));
    EXPECT_EQ(BlockSquareHeight(whole), static_cast<int32_t>(side));
  }
}

// A paste writes its inner squares: those the copy painted are painted
// there with their words, the others take what composition gives and are
// painted no more; a painted square outside it keeps its word and its mark.
TEST_F(RegionTest, APasteWritesThePaintedSquaresItCoversAndLeavesTheOthers) {
  FlatMap(254, 254);
  const CellBlock source{{5, 20}, 12, 18, 0};
  FillBlock(source);
  const SquareSpot target{100, 100};
  const TileWord paint = TileWord::Make(6, 0, false);
  PaintSquareAt(map, {200, 200}, paint);
  // Inside the landing area: with the target at (100, 100) this is region square (10, 10). The
  // paint at (200, 200) lies outside it.
  PaintSquareAt(map, {110, 110}, paint);
  const Region region = CopyRegion(map, source);
  ASSERT_TRUE(IsInnerSquare(region, 10, 10));
  const TileWord copied = region.Square(10, 10);
  // Were the copied word equal to the paint, the check after the paste could not tell whether the
  // square had been overwritten.
  ASSERT_NE(copied, paint);

  PlacementReport report;
  ASSERT_EQ(PlaceRegion(map, region, target, report), PasteFit::kFits);
  // Composing once more shows that the marks hold: painted squares must keep their words through
  // it, and a square whose mark was cleared must come out as composition gives it.
  ComposeTerrain(map);
  EXPECT_EQ(ReadTile(map, 200, 200), paint);
  EXPECT_TRUE(map.painted.Has(200, 200));
  EXPECT_EQ(ReadTile(map, 110, 110), copied);
  // The copy's square (10, 10) was not painted, so the paste takes the old mark away along with
  // the word.
  EXPECT_FALSE(map.painted.Has(110, 110));
  // The copy's painted squares, (26, 3) and (30, 12) from its origin.
  for (const SquareSpot at : {SquareSpot{26, 3}, SquareSpot{30, 12}}) {
    EXPECT_EQ(ReadTile(map, target.column + at.column, target.row + at.row),
              region.Square(at.column, at.row));
    // The mark must come with the word, here at (126, 103) and (130, 112), or a later composition
    // would replace the tile.
    EXPECT_TRUE(map.painted.Has(target.column + at.column, target.row + at.row));
  }
}

}  // namespace
}  // namespace tesk
