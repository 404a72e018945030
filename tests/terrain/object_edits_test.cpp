// Objects one by one: the one drawn under a pixel, removing a set of them
// (a ramp takes its walk flags with it) and moving them through the
// placement rules, with their images in a mirror, all or nothing.
#include "terrain/object_edits.h"

#include <gtest/gtest.h>

#include "core/map_data.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "terrain/composition.h"
#include "terrain/mirror_placement.h"
#include "terrain/terrain_editing.h"

namespace tesk {
namespace {

// Doad kinds used below; the ramp is the one that writes walk flags into the tile grid, while a
// tree leaves the grid as it was.
constexpr uint32_t kTree = 1, kRampSouthEast = 3;
constexpr MapObject Doad(int32_t i) {
  return {MapObjectKind::kDoad, i};
}
constexpr MapObject Field(int32_t i) {
  return {MapObjectKind::kResourceField, i};
}
// Takes the player number, counted from 1, and stores the table index, so Start(3) refers to
// PlayerStartTable[2].
constexpr MapObject Start(int32_t player) {
  return {MapObjectKind::kStart, player - 1};
}

class ObjectEditsTest : public ::testing::Test {
 protected:
  // Tests compare tile words with a copy taken from this state, so the terrain has to be composed
  // before an object is placed on it.
  void SetUp() override {
    map.settings.MapWidth = 64;
    map.settings.MapHeight = 64;
    FillNewTerrain(map, 64);
    RecomputeAltitudeRange(map, 64);
    ComposeTerrain(map);
  }
  // A doad's position is the top-left pixel of its square, while a field's is the centre: column
  // 10 gives x = 320 for a tree and 336 for a field.
  void Tree(int32_t column, int32_t row) { PlaceDoad(map, kTree, 32 * column, 32 * row); }
  void FieldAt(int32_t column, int32_t row) {
    PlaceResource(map, 32 * column + 16, 32 * row + 16, 1200, 2500);
  }
  static PixelPoint Centre(SquarePlace square) {
    return {32 * square.column + 16, 32 * square.row + 16};
  }
  MapData map;
};

TEST_F(ObjectEditsTest, TheObjectDrawnOnTopIsPickedAndNamed) {
  FieldAt(10, 10);
  Tree(10, 10);
  // A second tree on the same square makes list order the sole difference between the two, so the
  // pick must return the later record.
  Tree(10, 10);
  ASSERT_TRUE(PlaceStartPositionFor(map, 3, 30, 30));
  EXPECT_EQ(ObjectAt(map, Centre({10, 10}), 1), Doad(1)) << "the doad drawn last";
  // The field is centred on (336, 336) and its image reaches 32 pixels each way, so a point 24
  // pixels right of and below the centre still hits it.
  EXPECT_EQ(ObjectAt(map, {360, 360}, 1), Field(0)) << "below the trees' sprites";
  EXPECT_EQ(ObjectAt(map, Centre({30, 30}), 1), std::nullopt) << "player 3's start not shown";
  EXPECT_EQ(ObjectAt(map, Centre({30, 30}), 3), Start(3));
  // Square (31, 29) has its centre 32 pixels from the start's in both directions, so a start is
  // picked by its large marker and not just by its own square. A last argument of 0 takes in the
  // starts of all players.
  EXPECT_EQ(ObjectAt(map, Centre({31, 29}), 0), Start(3)) << "all starts shown";
  EXPECT_EQ(ObjectAt(map, Centre({50, 50}), 0), std::nullopt);
  EXPECT_EQ(ObjectName(map, Doad(0)), "Tree 1 at tile (10, 10)");
  EXPECT_EQ(ObjectName(map, Field(0)), "Resource field (1200) at tile (10, 10)");
  EXPECT_EQ(ObjectName(map, Start(3)), "Player 03 - Red's start at tile (30, 30)");
}

TEST_F(ObjectEditsTest, RemovingKeepsTheOthersInOrderAndARampTakesItsWalkFlags) {
  // Copied before an object exists, to show later that removing the ramp restores the grid
  // exactly.
  const MapData bare = map;
  Tree(5, 5);
  PlaceDoad(map, kRampSouthEast, 32 * 20, 32 * 20);
  Tree(6, 6);
  FieldAt(40, 40);
  FieldAt(41, 41);
  ASSERT_TRUE(PlaceStartPositionFor(map, 1, 30, 10));
  ASSERT_NE(map.grids.TileGrid, bare.grids.TileGrid) << "the ramp set walk flags";
  // The ramp is the middle of three doads and the field the first of two, so the records behind
  // them have to move down. The indices refer to the lists as they are before the call.
  const MapObject removed[] = {Doad(1), Field(0), Start(1)};
  RemoveObjects(map, removed);
  // LastIndex is the index of the last record, not a count: 1 means that two doads are left, and
  // the tree from index 2 now sits at index 1.
  ASSERT_EQ(map.doads.LastIndex, 1);
  EXPECT_EQ(map.doads.records[0].x, 32 * 5);
  EXPECT_EQ(map.doads.records[1].x, 32 * 6);
  ASSERT_EQ(map.resources.LastIndex, 0);
  EXPECT_EQ(map.resources.records[0].x, 32 * 41 + 16);
  EXPECT_FALSE(map.starts.PlayerStartTable[0].IsSet());
  EXPECT_EQ(map.grids.TileGrid, bare.grids.TileGrid) << "trees set no walk flags";
}

// A removed ramp's footprint gives a square painted under it its composed
// word; a painted square elsewhere keeps its own.
TEST_F(ObjectEditsTest, ARemovedRampGivesThePaintedSquaresUnderItTheirComposedWords) {
  const MapData bare = map;
  PlaceDoad(map, kRampSouthEast, 32 * 20, 32 * 20);
  const DoadFootprint& footprint = *DoadKindTable(kRampSouthEast).footprint;
  // Finds the first footprint entry that affects its square. The footprint is stored row by row, 8
  // entries wide, so an index of 10 would mean column 2, row 1, and with the ramp at (20, 20) the
  // square (22, 21).
  const auto at = static_cast<int32_t>(
      std::ranges::find_if(footprint, [](uint8_t code) { return code != kFootLeave; }) -
      footprint.begin());
  const SquareTile covered{20 + static_cast<uint32_t>(at % 8), 20 + static_cast<uint32_t>(at / 8)};
  const TileWord paint = TileWord::Make(6, 0, false);
  // Painted after the ramp was placed, so that the paint lies over the footprint and it is the
  // removal that has to clear it.
  PaintSquareAt(map, covered, paint);
  PaintSquareAt(map, {40, 40}, paint);
  const MapObject ramp[] = {Doad(0)};
  RemoveObjects(map, ramp);
  const auto column = static_cast<int32_t>(covered.column);
  const auto row = static_cast<int32_t>(covered.row);
  EXPECT_FALSE(map.painted.Has(column, row));
  // Equality with the bare map shows that both the paint and the ramp's walk flags are gone from
  // the square.
  EXPECT_EQ(ReadTile(map, column, row), ReadTile(bare, column, row));
  EXPECT_TRUE(map.painted.Has(40, 40));
  EXPECT_EQ(ReadTile(map, 40, 40), paint);
}

TEST_F(ObjectEditsTest, AMoveGoesThroughThePlacementRulesAllOrNothing) {
  Tree(5, 5);
  FieldAt(10, 10);
  ASSERT_TRUE(PlaceStartPositionFor(map, 1, 30, 30));
  std::vector<MapObject> moved;
  const MapObject all[] = {Doad(0), Field(0), Start(1)};
  // An empty string means success; otherwise the result is the refusal text. The offset is in
  // squares, so (5, 5) becomes (8, 3).
  EXPECT_EQ(MoveObjects(map, all, {3, -2}, MapMirror{MirrorMode::kNone, {64, 64}}, moved), "");
  EXPECT_EQ(moved, (std::vector<MapObject>{Doad(0), Field(0), Start(1)}));
  EXPECT_EQ(ObjectSquare(map, Doad(0)), (SquarePlace{8, 3}));
  EXPECT_EQ(ObjectSquare(map, Field(0)), (SquarePlace{13, 8}));
  // The field keeps its own amount and maximum, though a move puts it through the placement rules
  // again.
  EXPECT_EQ(map.resources.records[0].amount, 1200u);
  EXPECT_EQ(map.resources.records[0].maxAmount, 2500u);
  EXPECT_EQ(ObjectSquare(map, Start(1)), (SquarePlace{33, 28}));

  // A start moved next to the field fails its site test; a tree moved off
  // the map is refused: neither moves anything.
  Tree(40, 40);
  const MapData before = map;
  // The tree alone could go from (40, 40) to (20, 20), but the start would land on (13, 8), where
  // the field now is. The tree comes first in the list, so its move must not survive the refusal
  // of the start.
  const MapObject treeAndStart[] = {Doad(1), Start(1)};
  EXPECT_EQ(MoveObjects(map, treeAndStart, {-20, -20}, MapMirror{}, moved),
            "Refused: Player 01 - Yellow's start at tile (33, 28) fails the start site rules at "
            "tile (13, 8)");
  EXPECT_TRUE(map == before);
  const MapObject tree[] = {Doad(0)};
  // Row 3 plus 61 is 64, the first row below a map whose rows run from 0 to 63.
  EXPECT_EQ(MoveObjects(map, tree, {0, 61}, MapMirror{}, moved),
            "Refused: Tree 1 at tile (8, 3) would leave the map");
  EXPECT_TRUE(map == before);
}

TEST_F(ObjectEditsTest, InAMirrorTheImagesAreFoundMovedAndRemovedWithTheirObject) {
  const MapMirror mirror{MirrorMode::kLeftRight, {64, 64}};
  PlaceDoadMirrored(map, kRampSouthEast, {10, 20}, mirror);
  PlaceResourceMirrored(map, {12, 40}, 2500, mirror);
  PlaceStartMirrored(map, 1, {16, 10}, mirror);
  ASSERT_EQ(map.doads.LastIndex, 1);
  ASSERT_TRUE(map.starts.PlayerStartTable[1].IsSet());
  const MapObject ramp[] = {Doad(0)};
  EXPECT_EQ(WithMirrorImages(map, ramp, mirror), (std::vector<MapObject>{Doad(0), Doad(1)}));
  const MapObject start[] = {Start(2)};
  // The object asked for comes first and its image second, so the result depends on which of the
  // pair is given. The image of a start belongs to another player, here players 1 and 2.
  EXPECT_EQ(WithMirrorImages(map, start, mirror), (std::vector<MapObject>{Start(2), Start(1)}));

  // Moved right, the images move left; the squares are as if placed there.
  MapData placedThere = map;
  RemoveObjects(placedThere, WithMirrorImages(placedThere, ramp, mirror));
  PlaceDoadMirrored(placedThere, kRampSouthEast, {12, 21}, mirror);
  std::vector<MapObject> moved;
  // The ramp's image is named first, so the offset applies to it: it goes 2 left, and its partner
  // goes 2 right, from (10, 20) to (12, 21). Naming both of a pair must not move them twice or add
  // records.
  const MapObject rampAndImageAndField[] = {Doad(1), Doad(0), Field(0)};
  EXPECT_EQ(MoveObjects(map, rampAndImageAndField, {-2, 1}, mirror, moved), "");
  ASSERT_EQ(map.doads.LastIndex, 1);
  // The moved ramps change places in the list, because the one named first is now record 0. In the
  // copy that square belongs to the image, record 1.
  EXPECT_EQ(ObjectSquare(map, Doad(0)), ObjectSquare(placedThere, Doad(1)));
  EXPECT_EQ(map.grids.TileGrid, placedThere.grids.TileGrid);
  // The ramp pair takes one entry in the result although both were named, which puts the field at
  // index 1. Its index is read from there because a move may renumber records.
  const SquarePlace field = ObjectSquare(map, moved[1]);
  EXPECT_EQ(field, (SquarePlace{10, 41}));
  const MapObject fieldImage[] = {moved[1]};
  EXPECT_EQ(WithMirrorImages(map, fieldImage, mirror).size(), 2u);

  RemoveObjects(map, WithMirrorImages(map, start, mirror));
  EXPECT_FALSE(map.starts.PlayerStartTable[0].IsSet());
  EXPECT_FALSE(map.starts.PlayerStartTable[1].IsSet());
}

// Under Top-Bottom a ramp has no image (it would face north): one placed
// alone moves alone.
TEST_F(ObjectEditsTest, InATopBottomMirrorARampPlacedAloneMovesAlone) {
  const MapMirror mirror{MirrorMode::kTopBottom, {64, 64}};
  ASSERT_FALSE(PlaceDoadMirrored(map, kRampSouthEast, {10, 20}, mirror, true).Refused());
  const MapObject ramp[] = {Doad(0)};
  std::vector<MapObject> moved;
  EXPECT_EQ(MoveObjects(map, ramp, {2, 1}, mirror, moved), "");
  // One record shows that the move did not add an image for a ramp that had none.
  ASSERT_EQ(map.doads.LastIndex, 0);
  EXPECT_EQ(map.doads.records[0].x, 32 * 12);
  EXPECT_EQ(map.doads.records[0].y, 32 * 21);
}

}  // namespace
}  // namespace tesk
