/*
 * Places doads, resources and player starts on a map and checks what they leave behind: walkable
 * flags in the tile grid, entries in fixed-size lists, and verdicts on start sites. Object
 * positions are in pixels, 32 to a tile, while the grid and the start sites count tiles. The
 * footprint tests first fill the grid with one known flag, place doads, then collect the blocked
 * tiles to compare. Start-site calls take the top-left tile of a 5 x 5 block, so the tests pass
 * the centre minus 2.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "core/map_data.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"

namespace tesk {
namespace {

using Tiles = std::set<std::pair<int, int>>;

class ObjectsTest : public ::testing::Test {
 protected:
  MapData map;
  // Every tile of the map starts walkable except where a test says.
  void BlockAll(bool blocked) {
    // Slot 78 is read back in the ramp test to show that a footprint leaves the slot alone.
    for (auto& tile : map.grids.TileGrid) tile = TileWord::Make(78, 64, blocked);
  }
  Tiles BlockedTiles() const {
    Tiles out;
    // Scans the full 256 x 256 grid whatever MapWidth says, so a footprint spilling past the map's
    // edge would show up.
    for (int r = 0; r < 256; ++r)
      for (int c = 0; c < 256; ++c)
        if (ReadTile(map, c, r).Blocked()) out.insert({c, r});
    return out;
  }
};

TEST_F(ObjectsTest, SouthEastRampAtTenTwentyStampsItsFootprint) {
  // An all-blocked grid reveals the tiles a footprint clears; the all-walkable grid further down
  // reveals those it sets.
  BlockAll(true);
  PlaceDoad(map, 3, 32 * 10, 32 * 20);
  const Tiles cleared = {{10, 20}, {11, 20}, {12, 20}, {10, 21}, {11, 21}, {12, 21},
                         {13, 21}, {11, 22}, {12, 22}, {13, 22}, {12, 23}};
  for (auto [c, r] : cleared) EXPECT_FALSE(ReadTile(map, c, r).Blocked()) << c << "," << r;
  EXPECT_EQ(BlockedTiles().size(), 256u * 256u - cleared.size());

  // Relative to the anchor at 10, 20 the set entries are (0, 2), (0, 3) and (1, 3).
  BlockAll(false);
  PlaceDoad(map, 3, 32 * 10, 32 * 20);
  EXPECT_EQ(BlockedTiles(), (Tiles{{10, 22}, {10, 23}, {11, 23}}));
  EXPECT_EQ(ReadTile(map, 10, 22).TileSlot(), 78u);  // only the flag changes
}

TEST_F(ObjectsTest, FootprintsStopAtTheMapEdgeAndTreesChangeNothing) {
  BlockAll(false);
  map.settings.MapWidth = 40;
  PlaceDoad(map, 4, 32 * 37, 32 * 10);  // south-west ramp: sets columns 3 and 4
  EXPECT_TRUE(BlockedTiles().empty());  // every set entry lies past column 39
  // From column 34 the same entries land on columns 37 and 38, inside the width of 40, so all
  // three appear.
  PlaceDoad(map, 4, 32 * 34, 32 * 10);
  EXPECT_EQ(BlockedTiles(), (Tiles{{38, 11}, {37, 12}, {38, 12}}));

  const auto before = map.grids.TileGrid;
  PlaceDoad(map, 1, 64, 64);
  PlaceDoad(map, 5, 128, 64);
  EXPECT_EQ(before, map.grids.TileGrid);
}

TEST_F(ObjectsTest, LaterDoadDecidesOverlapsWhenReapplied) {
  BlockAll(false);
  PlaceDoad(map, 4, 32 * 7, 32 * 10);  // sets (11, 11)
  PlaceDoad(map, 3, 32 * 9, 32 * 10);  // clears (11, 11)
  EXPECT_FALSE(ReadTile(map, 11, 11).Blocked());
  // Swapping records does not touch the grid, so the old flags are wiped first; the ramp that sets
  // (11, 11) is then stamped last and wins.
  BlockAll(false);
  std::swap(map.doads.records[0], map.doads.records[1]);
  ReapplyDoadFootprints(map);
  EXPECT_TRUE(ReadTile(map, 11, 11).Blocked());
}

TEST_F(ObjectsTest, ListsAreStacksWithFixedCapacity) {
  for (int i = 0; i < kDoadCapacity + 5; ++i) PlaceDoad(map, 1, 32 * i, 0);
  EXPECT_EQ(map.doads.LastIndex, kDoadCapacity - 1);
  // An extra placement that overwrote the last slot would leave a larger x here; the old value
  // shows that placements beyond capacity are dropped.
  EXPECT_EQ(map.doads.records[kDoadCapacity - 1].x, 32 * (kDoadCapacity - 1));
  // One removal more than there are entries: on an empty list it must leave LastIndex at -1.
  for (int i = 0; i < kDoadCapacity + 1; ++i) RemoveLastDoad(map);
  EXPECT_EQ(map.doads.LastIndex, -1);

  for (int i = 0; i < kResourceCapacity + 1; ++i) PlaceResource(map, 16, 16 + i, 2500, 2500);
  EXPECT_EQ(map.resources.LastIndex, kResourceCapacity - 1);
  RemoveLastResource(map);
  // Reuses the slot just freed; the amounts differ so that swapping them would show.
  PlaceResource(map, 400, 208, 7, 9);
  const ResourceRecord& last = map.resources.records[kResourceCapacity - 1];
  EXPECT_EQ(last.x, 400);
  EXPECT_EQ(last.y, 208);
  EXPECT_EQ(last.amount, 7u);
  EXPECT_EQ(last.maxAmount, 9u);
  EXPECT_EQ(last.drawWidth, 64u);
  EXPECT_EQ(last.inUse, 1u);
}

TEST_F(ObjectsTest, StartSiteNeedsRoomInsideTheMap) {
  map.settings.MapWidth = map.settings.MapHeight = 126;
  // Centre 123 covers tiles 121 to 125, the last of 126; centre 124 would reach 126, and centre 1
  // would start at -1.
  const std::pair<int, int> accepted[] = {{2, 2}, {123, 123}};
  const std::pair<int, int> refused[] = {{1, 2}, {124, 2}, {2, 1}, {2, 124}};
  for (auto [tx, ty] : accepted)
    EXPECT_EQ(StartSiteTest(map, tx - 2, ty - 2), 1u) << tx << "," << ty;
  for (auto [tx, ty] : refused)
    EXPECT_EQ(StartSiteTest(map, tx - 2, ty - 2), 0u) << tx << "," << ty;
  map.settings.MapWidth = 4;
  EXPECT_EQ(StartSiteTest(map, 0, 0), 0u);
}

TEST_F(ObjectsTest, StartSiteKeepsClearOfResourcesDoadsAndBlockedTiles) {
  PlaceResource(map, 32 * 20 + 16, 32 * 20 + 16, 2500, 2500);
  // The field is on tile 20, 20. Centre 26 has its nearest column at 24, 4 away, and is refused;
  // centre 27 starts at 25, 5 away, and passes.
  for (auto [tx, ty] : {std::pair{26, 20}, {20, 14}, {20, 20}})
    EXPECT_EQ(StartSiteTest(map, tx - 2, ty - 2), 0u) << tx << "," << ty;
  // At 26, 27 the columns are too near but the rows start at 25: enough distance on one axis
  // suffices.
  for (auto [tx, ty] : {std::pair{27, 20}, {20, 13}, {26, 27}})
    EXPECT_EQ(StartSiteTest(map, tx - 2, ty - 2), 1u) << tx << "," << ty;

  PlaceDoad(map, 1, 32 * 10, 32 * 10);
  // Doad 1 blocks no tiles, so its anchor alone refuses the block 10 to 14; the block 11 to 15
  // misses it.
  EXPECT_EQ(StartSiteTest(map, 12 - 2, 12 - 2), 0u);
  EXPECT_EQ(StartSiteTest(map, 13 - 2, 12 - 2), 1u);

  PlaceDoad(map, 4, 32 * 30, 32 * 30);
  EXPECT_TRUE(ReadTile(map, 34, 31).Blocked());
  // The block starts at 34, 31, clear of the anchor at 30, 30, so only the ramp's blocked tiles
  // can refuse it.
  EXPECT_EQ(StartSiteTest(map, 36 - 2, 33 - 2), 0u);
}

// The rule a refused site breaks, as the status bar names it.
TEST_F(ObjectsTest, StartSiteNamesTheRuleItBreaks) {
  PlaceResource(map, 32 * 20 + 16, 32 * 20 + 16, 2500, 2500);
  PlaceDoad(map, 1, 32 * 10, 32 * 10);
  PlaceDoad(map, 4, 32 * 30, 32 * 30);
  // A field on the block is also within 4 squares, so the case at 20, 20 fixes which of the two
  // breaches is reported.
  const struct {
    int tx, ty;
    StartSiteBreach breach;
    const char* text;
  } cases[] = {
      {1, 2, StartSiteBreach::kOutsideMap, "its 5 x 5 block is not inside the map"},
      {20, 20, StartSiteBreach::kFieldOnBlock, "a resource field on its 5 x 5 block"},
      {20, 24, StartSiteBreach::kFieldNearby, "a resource field within 4 squares"},
      {12, 12, StartSiteBreach::kDoadOnBlock, "a doad anchored on its 5 x 5 block"},
      {36, 33, StartSiteBreach::kBlockedSquare, "an unwalkable square in its 5 x 5 block"},
      {60, 60, StartSiteBreach::kNone, ""},
  };
  for (const auto& c : cases) {
    const StartSiteBreach breach = StartSiteRuleBroken(map, c.tx - 2, c.ty - 2);
    EXPECT_EQ(breach, c.breach) << c.tx << "," << c.ty;
    EXPECT_STREQ(StartSiteBreachText(breach), c.text);
    EXPECT_EQ(StartSiteTest(map, c.tx - 2, c.ty - 2), c.breach == StartSiteBreach::kNone ? 1u : 0u);
  }
}

TEST_F(ObjectsTest, PlaceStartPositionForMovesAPlayersStart) {
  map.settings.MapWidth = map.settings.MapHeight = 126;
  EXPECT_TRUE(PlaceStartPositionFor(map, 1, 2, 2));
  EXPECT_EQ(map.starts.PlayerStartTable[0].x, 80);
  EXPECT_EQ(map.starts.PlayerStartTable[0].y, 80);
  EXPECT_FALSE(PlaceStartPositionFor(map, 1, 1, 2));  // refused: unchanged
  EXPECT_EQ(map.starts.PlayerStartTable[0].x, 80);
  // Same tile as player 1's start: another player's start does not refuse a site.
  EXPECT_TRUE(PlaceStartPositionFor(map, 3, 2, 2));
  EXPECT_EQ(map.starts.PlayerStartTable[2].x, 80);
  EXPECT_EQ(map.starts.PlayerStartTable[2].startAmount, 25000u);
  EXPECT_FALSE(map.starts.PlayerStartTable[1].IsSet());

  // Only players 1 to 8 have one.
  EXPECT_TRUE(PlaceStartPositionFor(map, 8, 10, 20));
  EXPECT_EQ(map.starts.PlayerStartTable[7].x, 32 * 10 + 16);
  EXPECT_EQ(map.starts.PlayerStartTable[7].y, 32 * 20 + 16);
  EXPECT_FALSE(PlaceStartPositionFor(map, 2, 1, 2));
  EXPECT_FALSE(map.starts.PlayerStartTable[1].IsSet());
  const PlayerStartState before = map.starts;
  // Tile 40 would store x 1296, unlike the 80 and 336 already there, so a stray write to a used
  // slot would show.
  EXPECT_FALSE(PlaceStartPositionFor(map, 0, 40, 40));
  EXPECT_FALSE(PlaceStartPositionFor(map, 9, 40, 40));
  for (int p = 0; p < kPlayerCount; ++p) {
    EXPECT_EQ(map.starts.PlayerStartTable[p].x, before.PlayerStartTable[p].x);
  }
  EXPECT_EQ(map.starts.PlayerStartTable[2].x, 80);  // player 3's stays
}

}  // namespace
}  // namespace tesk
