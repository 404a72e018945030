/*
 * Tests which map sizes each mirror mode fits, and where cells, cell words, squares and players
 * land in the mirror. The expected answer for a size comes from geometry: BoxOf turns a cell into
 * a pixel box, Reflected flips that box, and EveryCellReflectsOntoACell requires MirrorCell to
 * name the cell standing exactly there. The first test compares this search with MirrorIsExact
 * over many sizes, and the later ones pin worked values and texts. MirrorInEffect is checked last,
 * as it depends on the same exactness.
 */
#include "terrain/mirror.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/map_data.h"

namespace tesk {
namespace {

// The order matters: the size test collects the exact modes in this order and compares the list
// with the expected one element by element.
constexpr MirrorMode kModes[] = {MirrorMode::kNone, MirrorMode::kLeftRight, MirrorMode::kTopBottom,
                                 MirrorMode::kBoth, MirrorMode::kPoint};

// The map-pixel box of a cell, from the geometry.
struct Box {
  int64_t left, top, right, bottom;
  friend bool operator==(const Box&, const Box&) = default;
};
Box BoxOf(IsoCellRef cell) {
  const PixelPoint at = IsoCellToMap(cell.column, cell.row);
  // Widened to 64 bits before adding, so the far edges cannot overflow the type of the point.
  return {at.x, at.y, int64_t{at.x} + 128, int64_t{at.y} + 64};
}
Box Reflected(Box box, MirrorImage image, MapExtent extent) {
  const int64_t w = 32 * int64_t{extent.width}, h = 32 * int64_t{extent.height};
  // The two low bits of the image value select the flips, and an image with both gets both. Left
  // and right change places so that left stays the smaller: on a 256-wide map w is 8192, and the
  // box 0..128 becomes 8064..8192, which is column 63.
  if ((static_cast<uint32_t>(image) & 1u) != 0)
    box = {w - box.right, box.top, w - box.left, box.bottom};
  if ((static_cast<uint32_t>(image) & 2u) != 0)
    box = {box.left, h - box.bottom, box.right, h - box.top};
  return box;
}

// Whether every cell whose box lies in the map has an image cell whose box
// is the reflected box, and that image reflects back onto the cell.
bool EveryCellReflectsOntoACell(MirrorMode mode, MapExtent extent) {
  // Rows start one square apart but a cell is two squares high, so the last row that fits is
  // height - 2. Odd rows start two squares further right: at width 6 both an even and an odd row
  // hold just column 0, as 4 <= 6 and 2 + 4 <= 6.
  for (int32_t row = 0; row + 2 <= static_cast<int32_t>(extent.height); ++row) {
    for (int32_t column = 0; 4 * column + 2 * (row % 2) + 4 <= static_cast<int32_t>(extent.width);
         ++column) {
      for (const MirrorImage image : MirrorImagesOf(mode)) {
        const std::optional<IsoCellRef> mirrored = MirrorCell({column, row}, image, extent);
        if (!mirrored) return false;
        if (BoxOf(*mirrored) != Reflected(BoxOf({column, row}), image, extent)) return false;
        // Reflecting twice must give the starting cell, so a MirrorCell that sends two cells to
        // one place fails here.
        const std::optional<IsoCellRef> back = MirrorCell(*mirrored, image, extent);
        if (!back || *back != IsoCellRef{column, row}) return false;
      }
    }
  }
  return true;
}

TEST(MirrorTest, AModeIsExactForTheSizesWhereTheGeometryMapsCellsOntoCells) {
  std::vector<uint32_t> sides;
  // Below 4 squares no cell fits across the map and the search would return true without comparing
  // anything. The run up to 40 covers every remainder of the width by 4 with both parities of the
  // height.
  for (uint32_t side = 4; side <= 40; ++side) sides.push_back(side);
  for (const uint32_t side : {62u, 63u, 126u, 128u, 190u, 192u, 254u, 256u}) sides.push_back(side);
  for (const uint32_t width : sides) {
    for (const uint32_t height : sides) {
      for (const MirrorMode mode : kModes) {
        const MapExtent extent{width, height};
        EXPECT_EQ(MirrorIsExact(mode, extent), EveryCellReflectsOntoACell(mode, extent))
            << kMirrorModeNames[static_cast<size_t>(mode)] << " " << width << " x " << height;
        EXPECT_EQ(MirrorInexactReason(mode, extent).empty(), MirrorIsExact(mode, extent));
      }
    }
  }
}

TEST(MirrorTest, TheSizesNewMapAndStartUpGive) {
  struct Case {
    MapExtent extent;
    std::vector<MirrorMode> exact;
    const char* leftRightReason;
    const char* allowedText;  // what New Map shows
  };
  // An odd height sends even rows to odd rows, which stand 64 pixels to the side. Top-Bottom
  // cannot make up for that, but Point can when the width leaves a remainder of 2 by 4, since
  // those two squares are also 64 pixels. Hence 126 x 127 allows Point while 126 x 126 does not.
  const Case cases[] = {
      {{256, 256}, {kModes, kModes + 5}, "", "256 x 256: every mirror"},
      {{128, 128}, {kModes, kModes + 5}, "", "128 x 128: every mirror"},
      {{126, 126},
       {MirrorMode::kNone, MirrorMode::kTopBottom},
       "width 126 is not a multiple of 4",
       "126 x 126: Top-Bottom only"},
      {{254, 62},
       {MirrorMode::kNone, MirrorMode::kTopBottom},
       "width 254 is not a multiple of 4",
       "254 x 62: Top-Bottom only"},
      {{126, 127},
       {MirrorMode::kNone, MirrorMode::kPoint},
       "width 126 is not a multiple of 4",
       "126 x 127: Point only"},
      {{128, 127}, {MirrorMode::kNone, MirrorMode::kLeftRight}, "", "128 x 127: Left-Right only"},
      {{125, 127}, {MirrorMode::kNone}, "width 125 is not a multiple of 4", "125 x 127: no mirror"},
  };
  for (const Case& c : cases) {
    std::vector<MirrorMode> exact;
    for (const MirrorMode mode : kModes) {
      if (MirrorIsExact(mode, c.extent)) exact.push_back(mode);
    }
    EXPECT_EQ(exact, c.exact) << c.extent.width << " x " << c.extent.height;
    EXPECT_EQ(MirrorInexactReason(MirrorMode::kLeftRight, c.extent), c.leftRightReason);
    EXPECT_EQ(MirrorsAllowedText(c.extent), c.allowedText);
  }
  EXPECT_EQ(MirrorInexactReason(MirrorMode::kBoth, {128, 127}), "height 127 is odd");
  EXPECT_EQ(MirrorInexactReason(MirrorMode::kPoint, {125, 128}), "width 125 is odd");
  // The same height is fine for Point at width 126, so the reason depends on both sides together.
  EXPECT_EQ(MirrorInexactReason(MirrorMode::kPoint, {128, 127}), "height 127 is odd");
}

TEST(MirrorTest, CellsOfA256MapAndTheirCornersInTheMirror) {
  const MapExtent extent{256, 256};
  struct Case {
    IsoCellRef cell;
    MirrorImage image;
    IsoCellRef mirrored;
  };
  // Even rows keep their 64 columns; odd rows are shifted by half a cell,
  // so column c of an odd row faces column 62 - c (column 63 faces -1).
  const Case cases[] = {
      {{0, 0}, MirrorImage::kLeftRight, {63, 0}},
      {{0, 1}, MirrorImage::kLeftRight, {62, 1}},
      {{63, 1}, MirrorImage::kLeftRight, {-1, 1}},
      {{10, 20}, MirrorImage::kTopBottom, {10, 234}},
      {{10, 21}, MirrorImage::kTopBottom, {10, 233}},
      {{10, 21}, MirrorImage::kPoint, {52, 233}},
      {{10, 20}, MirrorImage::kOriginal, {10, 20}},
  };
  // Rows map to 254 - row, which keeps their parity. A column of -1 is still returned as a value,
  // so callers that read the grid must check the range themselves.
  for (const Case& c : cases) {
    EXPECT_EQ(MirrorCell(c.cell, c.image, extent), c.mirrored)
        << c.cell.column << "," << c.cell.row << " " << MirrorImageName(c.image);
  }
  // Left and right corners swap under Left-Right, top and bottom under
  // Top-Bottom; the altitude and tile sets stay.
  const MapCell cell = MapCell::Make(MapCell::kLeft | MapCell::kTop, 66, 1, 0);
  EXPECT_EQ(MirrorCellWord(cell, MirrorImage::kLeftRight),
            MapCell::Make(MapCell::kRight | MapCell::kTop, 66, 1, 0));
  EXPECT_EQ(MirrorCellWord(cell, MirrorImage::kTopBottom),
            MapCell::Make(MapCell::kLeft | MapCell::kBottom, 66, 1, 0));
  EXPECT_EQ(MirrorCellWord(cell, MirrorImage::kPoint),
            MapCell::Make(MapCell::kRight | MapCell::kBottom, 66, 1, 0));
  EXPECT_EQ(MirrorCellWord(MapCell{0xAB00F9A5u}, MirrorImage::kOriginal), MapCell{0xAB00F9A5u});
}

TEST(MirrorTest, SquaresAndPlayersInTheMirror) {
  // Squares reflect as 125 - column and 79 - row, with no half-cell shift, so a width of 126 works
  // here although cells have no exact Left-Right image at it.
  const MapExtent extent{126, 80};
  EXPECT_EQ(MirrorSquare({3, 7}, MirrorImage::kLeftRight, extent), (SquarePlace{122, 7}));
  EXPECT_EQ(MirrorSquare({3, 7}, MirrorImage::kTopBottom, extent), (SquarePlace{3, 72}));
  EXPECT_EQ(MirrorSquare({3, 7}, MirrorImage::kPoint, extent), (SquarePlace{122, 72}));
  // Pairs under one reflection, fours under Both: each player of a four at
  // its own image, whichever player is placed.
  const uint32_t pairs[] = {2, 1, 4, 3, 6, 5, 8, 7};
  for (uint32_t player = 1; player <= 8; ++player) {
    EXPECT_EQ(MirrorPlayer(player, 0), player);
    EXPECT_EQ(MirrorPlayer(player, 1), pairs[player - 1]);
    std::vector<uint32_t> four;
    for (size_t image = 0; image < 4; ++image) four.push_back(MirrorPlayer(player, image));
    // The order of the four depends on the player placed, so only the set is compared: 1 to 4 or 5
    // to 8.
    std::sort(four.begin(), four.end());
    const uint32_t first = player <= 4 ? 1 : 5;
    EXPECT_EQ(four, (std::vector<uint32_t>{first, first + 1, first + 2, first + 3}));
    // The image that takes this player back to player `first` takes
    // `first` to this player.
    for (size_t image = 0; image < 4; ++image) {
      EXPECT_EQ(MirrorPlayer(MirrorPlayer(player, image), image), player);
    }
  }
}

TEST(MirrorInEffect, IsNoneWhileTheChosenModeIsNotExactForTheMap) {
  MapData map;
  map.settings.MapWidth = 126;
  map.settings.MapHeight = 126;
  const auto leftRight = static_cast<uint32_t>(MirrorMode::kLeftRight);
  const auto topBottom = static_cast<uint32_t>(MirrorMode::kTopBottom);
  EXPECT_EQ(MirrorInEffect(map, leftRight).mode, MirrorMode::kNone);
  EXPECT_EQ(MirrorInEffect(map, topBottom).mode, MirrorMode::kTopBottom);
  EXPECT_EQ(MirrorInEffect(map, topBottom).extent.width, 126u);
  // The same chosen mode takes effect once the width is a multiple of 4, so the result follows the
  // map's size at the time of the call.
  map.settings.MapWidth = 128;
  EXPECT_EQ(MirrorInEffect(map, leftRight).mode, MirrorMode::kLeftRight);
  EXPECT_EQ(MirrorInEffect(map, 7).mode, MirrorMode::kNone);  // no mode
}

}  // namespace
}  // namespace tesk
