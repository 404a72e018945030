// The map diff: a map against itself, and against the same map with one
// known change of each kind, lists exactly that change.
#include "analysis/map_diff.h"

#include <functional>
#include <memory>

#include "terrain/composition.h"
#include "terrain/terrain_editing.h"
#include "tests/analysis/analysis_fixture.h"

namespace tesk {
namespace {

// Builds one map and compares its state before and after an edit. DiffAgainst leaves the edit in
// the map, so in a test with several edits each diff starts from the result of the ones before it.
class MapDiffTest : public AnalysisTest {
 protected:
  // The start-up 256 x 256 map with a hill, a ramp, a tree, two resource
  // fields and two start positions.
  void BuildMap() {
    FillNewTerrain(map, kStartAltitude);
    RecomputeAltitudeRange(map, kStartAltitude);
    // RaiseHill also composes the squares, so they match the cells before the doads are placed.
    RaiseHill(1, 4);
    PlaceDoad(map, 3, 32 * 7, 32 * 4);
    PlaceDoad(map, 1, 32 * 20, 32 * 20);
    FieldAt(40, 40, 2500);
    // This field comes second, at index 1, and is the one RemoveLastResource takes away.
    FieldAt(44, 40, 1500);
    StartAt(1, 60, 60);
    StartAt(4, 120, 30);
  }
  void RaiseHill(int32_t column, int32_t row) {
    // A failed ASSERT leaves only this helper: the composing is skipped, but the calling test runs
    // on.
    ASSERT_TRUE(RaiseHillAt(map, {column, row}, kStartAltitude, kStartTileset));
    ComposeTerrain(map);
  }
  MapDiff DiffAgainst(const std::function<void()>& change) {
    // The copy must be taken before the change runs, because the change edits the map in place.
    const auto before = std::make_unique<MapData>(map);
    change();
    MapDiff diff;
    DiffMaps(*before, map, diff);
    return diff;
  }
};

TEST_F(MapDiffTest, AMapAgainstItselfIsTheSame) {
  BuildMap();
  const MapDiff diff = DiffAgainst([this] {});
  EXPECT_TRUE(diff.Empty());
  EXPECT_FALSE(diff.size.Changed());
  EXPECT_EQ(diff.size.width, 256u);
}

TEST_F(MapDiffTest, OneChangeIsListedAlone) {
  BuildMap();
  const MapDiff hill = DiffAgainst([this] { RaiseHill(20, 40); });
  EXPECT_EQ(hill.cells.size(), 9u);  // the hill's footprint
  EXPECT_EQ(hill.cells[0].row, 38);  // the top neighbour, two rows up
  EXPECT_TRUE(hill.squares.empty()) << "the cells' boxes account for every square";
  EXPECT_TRUE(hill.doads.empty() && hill.fields.empty() && hill.starts.empty());

  // The word goes straight into the grid with no change to a cell or doad, so nothing else
  // accounts for the square and it must be listed itself.
  const MapDiff painted = DiffAgainst([this] { WriteTile(map, TileWord{0x80000001u}, 100, 101); });
  ASSERT_EQ(painted.squares.size(), 1u);
  EXPECT_EQ(painted.squares[0].column, 100);
  EXPECT_EQ(painted.squares[0].row, 101);
  EXPECT_EQ(painted.squares[0].after.word, 0x80000001u);
  EXPECT_TRUE(painted.cells.empty() && painted.doads.empty());

  const MapDiff ramp = DiffAgainst([this] { PlaceDoad(map, 4, 32 * 50, 32 * 50); });
  ASSERT_EQ(ramp.doads.size(), 1u);
  EXPECT_EQ(ramp.doads[0].change, ListChange::kAdded);
  // BuildMap placed two doads, at index 0 and 1, so the added one is at index 2.
  EXPECT_EQ(ramp.doads[0].index, 2);
  EXPECT_EQ(ramp.doads[0].doad.kind, 4u);
  EXPECT_TRUE(ramp.squares.empty()) << "the footprint accounts for its squares";

  const MapDiff removed = DiffAgainst([this] { RemoveLastResource(map); });
  ASSERT_EQ(removed.fields.size(), 1u);
  EXPECT_EQ(removed.fields[0].change, ListChange::kRemoved);
  EXPECT_EQ(removed.fields[0].before.amount, 1500u);

  // Index 0 is the field of 2500, still there after the removal above. A new amount at the same
  // place counts as one changed entry, not as a removal and an addition.
  const MapDiff amount = DiffAgainst([this] { map.resources.records[0].amount = 100; });
  ASSERT_EQ(amount.fields.size(), 1u);
  EXPECT_EQ(amount.fields[0].change, ListChange::kChanged);
  EXPECT_EQ(amount.fields[0].before.amount, 2500u);
  EXPECT_EQ(amount.fields[0].after.amount, 100u);

  const MapDiff moved = DiffAgainst([this] { StartAt(4, 121, 30); });
  ASSERT_EQ(moved.starts.size(), 1u);
  EXPECT_EQ(moved.starts[0].player, 4);
  EXPECT_EQ(moved.starts[0].after.x, 32 * 121 + 16);
  EXPECT_TRUE(moved.fields.empty() && moved.doads.empty() && moved.cells.empty());

  // Only the width setting changes and the grids keep their words, so the size alone is reported.
  const MapDiff smaller = DiffAgainst([this] { map.settings.MapWidth = 128; });
  EXPECT_TRUE(smaller.size.Changed());
  EXPECT_EQ(smaller.size.newWidth, 128u);
  EXPECT_FALSE(smaller.isoSize.Changed());
  EXPECT_TRUE(smaller.squares.empty() && smaller.cells.empty());
}

TEST_F(MapDiffTest, ListsAreMatchedByWhatTheyHoldNotByTheirOrder) {
  BuildMap();
  // The same doads and fields in the other order: no change.
  const MapDiff reordered = DiffAgainst([this] {
    std::swap(map.doads.records[0], map.doads.records[1]);
    std::swap(map.resources.records[0], map.resources.records[1]);
  });
  EXPECT_TRUE(reordered.doads.empty());
  EXPECT_TRUE(reordered.fields.empty());
  // The tree moved: the old one removed, the new one added.
  const MapDiff tree = DiffAgainst([this] {
    // Only the tree has kind 1; it goes one square right, from x 640 to 672, while the ramp stays
    // matched. Unlike a field's new amount, a new position gives two entries, the removal first.
    for (DoadRecord& doad : map.doads.records) doad.x += doad.kind == 1 ? 32 : 0;
  });
  ASSERT_EQ(tree.doads.size(), 2u);
  EXPECT_EQ(tree.doads[0].change, ListChange::kRemoved);
  EXPECT_EQ(tree.doads[0].doad.x, 32 * 20);
  EXPECT_EQ(tree.doads[1].change, ListChange::kAdded);
  EXPECT_EQ(tree.doads[1].doad.x, 32 * 21);
}

}  // namespace
}  // namespace tesk
