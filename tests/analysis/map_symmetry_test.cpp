/*
 * Builds a map that is symmetric under a chosen mirror, then checks which breaks
 * FindSymmetryBreaks lists for it. The fixture makes the map with the mirrored edits, and the test
 * runs it through four mirror modes expecting no breaks. It then rebuilds the map before each
 * group of one-sided changes and compares the breaks' parts, texts and positions. Parts reads the
 * map BuildMirroredMap made, so the build must come first.
 */
#include "analysis/map_symmetry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "terrain/brush.h"
#include "terrain/composition.h"
#include "terrain/mirror_placement.h"

namespace tesk {
namespace {

constexpr MapExtent kExtent{128, 128};

class MapSymmetryTest : public ::testing::Test {
 protected:
  // A 128 x 128 map with, under the mode, a mirrored plateau, trees, a
  // field and two starts: symmetric.
  void BuildMirroredMap(MirrorMode mode) {
    // A fresh map on each call drops the one-sided edits of the previous check.
    map = std::make_unique<MapData>();
    map->settings.MapWidth = kExtent.width;
    map->settings.MapHeight = kExtent.height;
    FillNewTerrain(*map, 64);
    RecomputeAltitudeRange(*map, 64);
    ResetDoadList(*map);
    ResetResourceList(*map);
    ResetPlayerStarts(*map);
    const MapMirror mirror{mode, kExtent};
    ASSERT_TRUE(RaiseBrushAt(*map, {8, 40}, 3, mirror, 64, 1).written);
    ComposeTerrain(*map);
    ASSERT_FALSE(PlaceDoadMirrored(*map, 1, {20, 90}, mirror).Refused());
    ASSERT_TRUE(PlaceResourceMirrored(*map, {30, 100}, 2500, mirror));
    ASSERT_EQ(PlaceStartMirrored(*map, 1, {10, 110}, mirror).breach, StartSiteBreach::kNone);
  }
  std::vector<SymmetryPart> Parts(MirrorMode mode) const {
    std::vector<SymmetryPart> parts;
    // Keeps one entry per break in the order found, so the comparisons also check count and order.
    for (const SymmetryBreak& found : FindSymmetryBreaks(*map, {mode, kExtent})) {
      parts.push_back(found.part);
    }
    return parts;
  }

  std::unique_ptr<MapData> map;
};

TEST_F(MapSymmetryTest, AMirroredMapHasNoBreaksAndEachPartWithoutItsImageIsListed) {
  using P = SymmetryPart;
  for (const MirrorMode mode :
       {MirrorMode::kLeftRight, MirrorMode::kTopBottom, MirrorMode::kBoth, MirrorMode::kPoint}) {
    SCOPED_TRACE(static_cast<int>(mode));
    BuildMirroredMap(mode);
    EXPECT_EQ(Parts(mode), std::vector<P>{});
    EXPECT_EQ(Parts(MirrorMode::kNone), std::vector<P>{});
  }

  BuildMirroredMap(MirrorMode::kLeftRight);
  // The map is 32 cells wide at 4 squares a cell, so column 3 mirrors to 31 - 3 = 28. The terrain
  // is not composed again, so the tiles stay as they were.
  WriteCell(*map, MapCell::Make(0, 70, 0, 0), 3, 20);  // no image
  PlaceDoad(*map, 5, 32 * 40, 32 * 40);
  PlaceResource(*map, 32 * 50 + 16, 32 * 50 + 16, 100, 100);
  // Players 1 and 2 hold the mirrored pair, so this start takes the third entry.
  map->starts.PlayerStartTable[2] = PlayerStart{32 * 40 + 16, 32 * 60 + 16, 25000};
  const std::vector<SymmetryBreak> breaks =
      FindSymmetryBreaks(*map, {MirrorMode::kLeftRight, kExtent});
  // The cell and its image each differ from the other's mirror.
  std::vector<std::string> texts;
  for (const SymmetryBreak& found : breaks) texts.push_back(found.what);
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "cell 3,20 differs from its Left-Right image 28,20",
                       "cell 28,20 differs from its Left-Right image 3,20",
                       "doad 2 at 40,40 has no Left-Right image",
                       "resource field 2 at 50,50 has no Left-Right image",
                       "player 3's start at 40,60 has not player 4's at its Left-Right image"}));
  // Stops here on a wrong count, since breaks[4] is read below.
  ASSERT_EQ(breaks.size(), 5u);
  // Positions are in squares: cell column 3 begins at square 3 * 4 = 12.
  EXPECT_EQ(breaks[0].column, 12);
  EXPECT_EQ(breaks[0].row, 20);
  EXPECT_EQ(breaks[4].column, 40);
  EXPECT_EQ(breaks[4].row, 60);

  // Left-Right: a square whose walk flag is not its image's.
  BuildMirroredMap(MirrorMode::kLeftRight);
  // The image, square 122,5, is left alone; the pair gives one break, not two as with cells.
  WriteTile(*map, ReadTile(*map, 5, 5).WithBlocked(true), 5, 5);
  EXPECT_EQ(Parts(MirrorMode::kLeftRight), std::vector<P>{P::kWalkFlag});

  // Top-Bottom: a wall that keeps one start's reach small.
  BuildMirroredMap(MirrorMode::kTopBottom);
  // The wall spans the full width, cutting the start at row 110 off from its image's at row 17.
  for (int32_t column = 0; column < 128; ++column) {
    WriteTile(*map, ReadTile(*map, column, 100).WithBlocked(true), column, 100);
  }
  EXPECT_EQ(Parts(MirrorMode::kTopBottom), (std::vector<P>{P::kReach, P::kReach}));
}

}  // namespace
}  // namespace tesk
