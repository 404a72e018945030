/*
 * Grows and shrinks maps through a resize plan and checks what is kept and what is dropped. Both
 * tests take a plan from PlanMapResize, read its losses with ResizeDropText while the map is still
 * unchanged, and then hand the same plan to ResizeMap. One goes larger and back and compares with
 * a snapshot; the other shrinks a map whose content lies wholly outside the new size.
 */
#include "region/map_resize.h"

#include <gtest/gtest.h>

#include "region_fixture.h"

namespace tesk {
namespace {

// The map's cells whose boxes overlap its squares, and its squares.
void ExpectSameWithinSize(const MapData& a, const MapData& b) {
  // The sizes must agree before the loops run, since a's size bounds the reading of both maps.
  ASSERT_EQ(a.settings.MapWidth, b.settings.MapWidth);
  ASSERT_EQ(a.settings.MapHeight, b.settings.MapHeight);
  const int32_t width = static_cast<int32_t>(a.settings.MapWidth);
  const int32_t height = static_cast<int32_t>(a.settings.MapHeight);
  for (int32_t r = 0; r < height; ++r) {
    for (int32_t c = 0; c < kIsoStride; ++c) {
      // A grid row holds kIsoStride cells whatever the map's width; those whose box starts at or
      // past the right edge are not compared.
      if (CellBoxOrigin({c, r}).column >= width) continue;
      const size_t at = static_cast<size_t>(r * kIsoStride + c);
      ASSERT_EQ(a.grids.TerrainGrid[at], b.grids.TerrainGrid[at]) << "cell " << c << ", " << r;
    }
    for (int32_t x = 0; x < width; ++x) {
      const size_t at = static_cast<size_t>(r * kTileStride + x);
      ASSERT_EQ(a.grids.TileGrid[at], b.grids.TileGrid[at]) << "square " << x << ", " << r;
    }
  }
}

TEST_F(RegionTest, ResizingLargerAndBackWithTheSameAnchorGivesTheMapBack) {
  struct Case {
    uint32_t width, height, larger, taller;
  } sizes[] = {{126, 126, 254, 190}, {62, 126, 190, 254}, {98, 78, 254, 254}};
  for (const Case& size : sizes) {
    for (uint32_t column = 0; column < 3; ++column) {
      for (uint32_t row = 0; row < 3; ++row) {
        SCOPED_TRACE(testing::Message()
                     << size.width << " x " << size.height << ", anchor " << column << ", " << row);
        FlatMap(size.width, size.height);
        FillBlock({{2, 3}, 12, 18, 0});
        PlaceDoad(map, 5, 32 * 60, 32 * 70);
        const auto before = Snapshot();
        const ResizePlan larger = PlanMapResize(map, size.larger, size.taller, {column, row});
        EXPECT_EQ(ResizeDropText(larger), "Resizing drops nothing.");
        ResizeMap(map, larger);
        EXPECT_EQ(map.settings.MapWidth, size.larger);
        // The new ground is flat at the lowest altitude.
        const IsoCellRef far = column == 0
                                   ? IsoCellRef{static_cast<int32_t>(size.larger / 4) - 1, 5}
                                   : IsoCellRef{0, 5};
        EXPECT_EQ(ReadCell(map, far.column, far.row), MapCell::Make(0, 64, 0, 1));
        const ResizePlan back = PlanMapResize(map, size.width, size.height, {column, row});
        // Shrinking must undo the shift exactly, for the middle anchor too, or the content would
        // come back displaced.
        EXPECT_EQ(back.shift.column, -larger.shift.column);
        EXPECT_EQ(back.shift.row, -larger.shift.row);
        ResizeMap(map, back);
        ExpectSameWithinSize(*before, map);
        EXPECT_EQ(Sorted(before->doads, &DoadRecord::kind), Sorted(map.doads, &DoadRecord::kind));
        EXPECT_EQ(Sorted(before->resources, &ResourceRecord::amount),
                  Sorted(map.resources, &ResourceRecord::amount));
        EXPECT_TRUE(SameStarts(*before, map));
      }
    }
  }
}

TEST_F(RegionTest, ResizingSmallerNamesWhatItDropsAndDropsIt) {
  FlatMap(254, 254);
  // Cell column 40 starts at square 160 and the rows from 200, both past 126, so nothing in this
  // block survives.
  FillBlock({{40, 200}, 12, 18, 0});
  const ResizePlan plan = PlanMapResize(map, 126, 126, {0, 0});
  EXPECT_EQ(plan.shift, (SquareSpot{0, 0}));
  const std::string text = ResizeDropText(plan);
  EXPECT_NE(text.find("4 doads (Tree 1, Tree 2, Ramp 1 - South East, Ramp 1 - South West)"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("2 resource fields and the start of player 3."), std::string::npos) << text;
  ResizeMap(map, plan);
  EXPECT_EQ(map.doads.LastIndex, -1);
  EXPECT_EQ(map.resources.LastIndex, -1);
  // The table counts from 0, so player 3 has entry 2.
  EXPECT_FALSE(map.starts.PlayerStartTable[2].IsSet());
  EXPECT_EQ(map.settings.MapHeight, 126u);
}

}  // namespace
}  // namespace tesk
