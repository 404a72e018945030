// The three-way merge of maps: separate changes of the two sides are both
// kept, overlapping ones are conflicts that a side to take settles, and the
// merged cells always meet their neighbours at the corners.
#include "analysis/map_merge.h"

#include <memory>

#include "analysis/map_rules.h"
#include "terrain/composition.h"
#include "terrain/geometry.h"
#include "terrain/terrain_editing.h"
#include "tests/analysis/analysis_fixture.h"

namespace tesk {
namespace {

// The height of a cell's corner (bottom 1, left 2, right 4, top 8): a raised
// corner is a level (2 altitude units) up.
int32_t CornerHeight(MapCell cell, uint32_t corner) {
  // For example, a cell at altitude 64 with only corner 4 raised has its right corner at 66 and
  // the other three at 64.
  return static_cast<int32_t>(cell.Altitude()) + ((cell.Corners() & corner) != 0 ? 2 : 0);
}

// The cells in use whose corners do not meet those of a neighbour at the
// same height, as "(column, row)".
std::vector<std::string> CornerMismatches(const MapData& map) {
  // A pair of corners that lie on the same point: mine on the cell at hand, theirs on the
  // neighbour. The table names only neighbours to the right and below, because the opposite
  // directions are checked when the loop stands on the other cell.
  struct Shared {
    Neighbour which;
    uint32_t mine, theirs;
  };
  constexpr Shared kShared[] = {
      {Neighbour::kRight, MapCell::kRight, MapCell::kLeft},
      {Neighbour::kBottom, MapCell::kBottom, MapCell::kTop},
      {Neighbour::kLowerRight, MapCell::kRight, MapCell::kTop},
      {Neighbour::kLowerRight, MapCell::kBottom, MapCell::kLeft},
      {Neighbour::kLowerLeft, MapCell::kLeft, MapCell::kTop},
      {Neighbour::kLowerLeft, MapCell::kBottom, MapCell::kRight},
  };
  const auto columns = static_cast<int32_t>(map.settings.IsoColumns);
  const auto rows = static_cast<int32_t>(map.settings.IsoRows);
  std::vector<std::string> mismatches;
  for (int32_t r = 0; r < rows; ++r) {
    for (int32_t c = 0; c < columns; ++c) {
      for (const Shared& shared : kShared) {
        const IsoCellRef next = NeighbourOf({c, r}, shared.which);
        // Neighbours outside the columns and rows in use are left out. A row below 0 needs no
        // test, since none of the four directions leads upwards.
        if (next.column < 0 || next.column >= columns || next.row >= rows) continue;
        if (CornerHeight(ReadCell(map, c, r), shared.mine) !=
            CornerHeight(ReadCell(map, next.column, next.row), shared.theirs)) {
          // A cell is added once for each pair that fails, so it can appear several times.
          mismatches.push_back("(" + std::to_string(c) + ", " + std::to_string(r) + ")");
        }
      }
    }
  }
  return mismatches;
}

// Holds a base map, two sides to edit and the result of the merge. The three inputs start as
// copies of the same map; a test edits ours and theirs, calls Merge and reads merged and
// conflicts, which the next Merge replaces.
class MapMergeTest : public AnalysisTest {
 protected:
  // Runs before each test and again for each case of the object table, so the lists are emptied
  // first. Without that the tree would be placed a second time and the doad counts of the later
  // cases would be too high.
  void SetUp() override {
    ResetDoadList(map);
    ResetResourceList(map);
    ResetPlayerStarts(map);
    FillNewTerrain(map, kStartAltitude);
    RecomputeAltitudeRange(map, kStartAltitude);
    ComposeTerrain(map);
    PlaceDoad(map, 1, 32 * 20, 32 * 20);
    FieldAt(40, 40, 2500);
    StartAt(1, 100, 100);
    *base = map;
    *ours = map;
    *theirs = map;
  }
  // Composes after raising, so that the side's squares agree with its cells before they are
  // merged.
  static void Hill(MapData& side, int32_t column, int32_t row) {
    ASSERT_TRUE(RaiseHillAt(side, {column, row}, kStartAltitude, kStartTileset));
    ComposeTerrain(side);
  }
  // Without a side to take, conflicts stay open and keep the base. The refusal is checked first
  // because the merge expects maps of equal size; a failed ASSERT here ends only this helper, not
  // the test.
  void Merge(std::optional<MergeSide> take = std::nullopt) {
    ASSERT_EQ(MergeRefusal(*base, *ours, *theirs), "");
    MergeMaps(*base, *ours, *theirs, take, *merged, conflicts);
  }

  std::unique_ptr<MapData> base = std::make_unique<MapData>();
  std::unique_ptr<MapData> ours = std::make_unique<MapData>();
  std::unique_ptr<MapData> theirs = std::make_unique<MapData>();
  std::unique_ptr<MapData> merged = std::make_unique<MapData>();
  std::vector<MergeConflict> conflicts;
};

TEST_F(MapMergeTest, SeparateHillsOfBothSidesAreTheMapBothEditsMake) {
  Hill(*ours, 10, 20);
  Hill(*theirs, 15, 20);  // the cells of their rings (columns 8 to 12, 13 to 17) apart
  Merge();
  EXPECT_TRUE(conflicts.empty());
  // The keys make the same map by raising both hills.
  const auto both = std::make_unique<MapData>(*base);
  Hill(*both, 10, 20);
  Hill(*both, 15, 20);
  // No difference at all is asked for: merging must give the same map as raising both hills in
  // turn, squares included.
  EXPECT_EQ(FirstDifference(*merged, *both), std::nullopt);
  EXPECT_EQ(CornerMismatches(*merged), std::vector<std::string>{});
  // The merge may add no problem to those the base already has.
  EXPECT_EQ(FindMapProblems(*merged).size(), FindMapProblems(*base).size());
}

TEST_F(MapMergeTest, HillsWhoseRingsOverlapAreOneConflictThatASideSettles) {
  Hill(*ours, 10, 20);
  Hill(*theirs, 11, 21);  // its lower-right neighbour: the two hills share cells
  // Taken cell by cell, the two sides would give corners that do not meet.
  const auto mixed = std::make_unique<MapData>(*ours);
  // Starts from ours and overwrites each cell that theirs changed, which is what a merge without
  // regard to neighbours would do.
  for (size_t i = 0; i < mixed->grids.TerrainGrid.size(); ++i) {
    if (theirs->grids.TerrainGrid[i] != base->grids.TerrainGrid[i]) {
      mixed->grids.TerrainGrid[i] = theirs->grids.TerrainGrid[i];
    }
  }
  // This is the premise of the test: if the mixed cells met at their corners, there would be no
  // reason to report a conflict.
  ASSERT_FALSE(CornerMismatches(*mixed).empty());

  Merge();
  ASSERT_EQ(conflicts.size(), 1u);
  EXPECT_EQ(conflicts[0].kind, ConflictKind::kCells);
  EXPECT_FALSE(conflicts[0].places.empty());
  EXPECT_EQ(FirstDifference(*merged, *base), std::nullopt) << "a conflict keeps the base";

  for (const MergeSide side : {MergeSide::kOurs, MergeSide::kTheirs}) {
    Merge(side);
    // Taking a side settles the conflict but still reports it, so the caller can see what was
    // decided.
    EXPECT_EQ(conflicts.size(), 1u);
    const MapData& taken = side == MergeSide::kOurs ? *ours : *theirs;
    // The hill is the only edit on each side, so settling its conflict one way must give that
    // side's whole map.
    EXPECT_EQ(FirstDifference(*merged, taken), std::nullopt) << SideName(side);
    EXPECT_EQ(CornerMismatches(*merged), std::vector<std::string>{}) << SideName(side);
  }
}

TEST_F(MapMergeTest, TheSameHillOnBothSidesAndAHillNextToAnotherSidesHill) {
  Hill(*ours, 10, 20);
  Hill(*theirs, 10, 20);
  Hill(*ours, 30, 40);
  Hill(*theirs, 30, 60);
  Merge();
  EXPECT_TRUE(conflicts.empty());
  EXPECT_EQ(CornerMismatches(*merged), std::vector<std::string>{});
  for (const IsoCellRef cell : {IsoCellRef{10, 20}, IsoCellRef{30, 40}, IsoCellRef{30, 60}}) {
    // 15 is all four corner bits, 1 + 2 + 4 + 8: the centre cell of a hill is fully raised.
    EXPECT_EQ(ReadCell(*merged, cell.column, cell.row).Corners(), 15u);
  }
}

// Runs a table of edits against a base with one tree, one resource field and player 1's start at
// square (100, 100). The same edit on both sides counts once; different edits of one object are a
// conflict and leave the base's object in place.
TEST_F(MapMergeTest, ObjectsChangedByOneSideAreTakenAndByBothDifferentlyConflict) {
  // The edits are plain function pointers, so the lambdas can capture nothing and must work on the
  // map they are given.
  struct Case {
    const char* name;
    void (*ourEdit)(MapData&);
    void (*theirEdit)(MapData&);
    std::vector<ConflictKind> conflicts;
    int32_t doads, fields;
    int32_t startX;  // player 1's merged start, in pixels
  };
  // The expected numbers are totals after the merge. Two trees added apart make 1 + 1 + 1 = 3
  // doads, the same one added twice makes 2. A start moved by 64 pixels goes from square 100 to
  // 102; moved both ways it stays at 100.
  const Case cases[] = {
      {"doads added apart",
       [](MapData& m) { PlaceDoad(m, 1, 32 * 30, 32 * 30); },
       [](MapData& m) { PlaceDoad(m, 5, 32 * 50, 32 * 30); },
       {},
       3,
       1,
       32 * 100 + 16},
      {"the same doad added",
       [](MapData& m) { PlaceDoad(m, 1, 32 * 30, 32 * 30); },
       [](MapData& m) { PlaceDoad(m, 1, 32 * 30, 32 * 30); },
       {},
       2,
       1,
       32 * 100 + 16},
      {"the doad removed by both",
       [](MapData& m) { RemoveLastDoad(m); },
       [](MapData& m) { RemoveLastDoad(m); },
       {},
       0,
       1,
       32 * 100 + 16},
      {"field amount changed, field removed",
       [](MapData& m) { m.resources.records[0].amount = 100; },
       [](MapData& m) { RemoveLastResource(m); },
       {ConflictKind::kResourceField},
       1,
       1,
       32 * 100 + 16},
      {"field amounts changed alike",
       [](MapData& m) { m.resources.records[0].amount = 100; },
       [](MapData& m) { m.resources.records[0].amount = 100; },
       {},
       1,
       1,
       32 * 100 + 16},
      {"start moved by one",
       [](MapData& m) { m.starts.PlayerStartTable[0].x += 64; },
       [](MapData&) {},
       {},
       1,
       1,
       32 * 102 + 16},
      {"start moved by both",
       [](MapData& m) { m.starts.PlayerStartTable[0].x += 64; },
       [](MapData& m) { m.starts.PlayerStartTable[0].x -= 64; },
       {ConflictKind::kStart},
       1,
       1,
       32 * 100 + 16},
  };
  for (const Case& c : cases) {
    // Each case needs fresh maps, since the one before has edited ours and theirs.
    SetUp();
    c.ourEdit(*ours);
    c.theirEdit(*theirs);
    Merge();
    std::vector<ConflictKind> kinds;
    for (const MergeConflict& conflict : conflicts) kinds.push_back(conflict.kind);
    // The whole list is compared, so an extra conflict fails the case as much as a missing one.
    EXPECT_EQ(kinds, c.conflicts) << c.name;
    // LastIndex is the index of the last record, so one more is the count; an empty list has -1
    // and gives 0.
    EXPECT_EQ(merged->doads.LastIndex + 1, c.doads) << c.name;
    EXPECT_EQ(merged->resources.LastIndex + 1, c.fields) << c.name;
    EXPECT_EQ(merged->starts.PlayerStartTable[0].x, c.startX) << c.name;
  }
}

TEST_F(MapMergeTest, ARuleBrokenOnlyByTheMergeNamesTheObjectsOfBothSides) {
  StartAt(2, 60, 60);
  // Only ours receives player 2's start. Base and theirs were copied in SetUp, before map was
  // changed, and stay without it.
  ours->starts = map.starts;
  PlaceResource(*theirs, 32 * 63 + 16, 32 * 60 + 16, 2500, 2500);  // within 4 squares of the site
  // Each side must keep the rules by itself, so that the problem found later can only come from
  // joining them.
  ASSERT_TRUE(FindMapProblems(*ours).empty());
  ASSERT_TRUE(FindMapProblems(*theirs).empty());
  Merge();
  // The two edits touch different objects and do not overlap; the conflict comes from the rules
  // applied to the merged map.
  ASSERT_EQ(conflicts.size(), 1u);
  const MergeConflict& conflict = conflicts[0];
  EXPECT_EQ(conflict.kind, ConflictKind::kRule);
  EXPECT_EQ(conflict.rule, "start-position");
  EXPECT_NE(conflict.message.find("Player 02 - Blue's start at tile (60, 60) (placed by ours)"),
            std::string::npos)
      << conflict.message;
  EXPECT_NE(conflict.message.find("the resource field at tile (63, 60) (placed by theirs)"),
            std::string::npos)
      << conflict.message;
  EXPECT_EQ(conflict.places.size(), 2u);

  Merge(MergeSide::kOurs);
  // Index 0 is the base's own field at (40, 40), which must survive when the added one is dropped.
  EXPECT_EQ(merged->resources.LastIndex, 0) << "theirs' field is undone";
  EXPECT_TRUE(merged->starts.PlayerStartTable[1].IsSet());
  EXPECT_TRUE(FindMapProblems(*merged).empty());
  Merge(MergeSide::kTheirs);
  // Both fields are there now, the base's and the one theirs placed.
  EXPECT_EQ(merged->resources.LastIndex, 1);
  EXPECT_FALSE(merged->starts.PlayerStartTable[1].IsSet()) << "ours' start is undone";
  EXPECT_TRUE(FindMapProblems(*merged).empty());
}

// The hill of theirs makes the merge compose squares again from cells, and a square painted by
// ours must not be lost in that.
TEST_F(MapMergeTest, PaintedSquaresStayOverTheRecomposedCells) {
  const TileWord paint{0x80000001u};
  WriteTile(*ours, paint, 100, 101);
  Hill(*theirs, 20, 30);
  Merge();
  EXPECT_TRUE(conflicts.empty());
  EXPECT_EQ(ReadTile(*merged, 100, 101), paint);
  EXPECT_EQ(ReadCell(*merged, 20, 30).Corners(), 15u);

  // Now both sides have painted the same square differently. The open conflict shows the base's
  // word, and taking theirs brings in its paint.
  WriteTile(*theirs, TileWord{0x80000002u}, 100, 101);
  Merge();
  ASSERT_EQ(conflicts.size(), 1u);
  EXPECT_EQ(conflicts[0].kind, ConflictKind::kSquare);
  EXPECT_EQ(conflicts[0].places[0], (ConflictPlace{ConflictPlace::What::kSquare, 100, 101, 0}));
  EXPECT_EQ(ReadTile(*merged, 100, 101), ReadTile(*base, 100, 101));
  Merge(MergeSide::kTheirs);
  EXPECT_EQ(ReadTile(*merged, 100, 101), TileWord{0x80000002u});
}

TEST_F(MapMergeTest, MapsOfDifferentSizesAreRefused) {
  theirs->settings.MapWidth = 128;
  // MergeRefusal is called directly, because the Merge helper asserts that there is no refusal.
  // Only the width was changed, so the text must name 128 with the old height of 256.
  EXPECT_NE(MergeRefusal(*base, *ours, *theirs).find("theirs 128 x 256 squares"), std::string::npos)
      << MergeRefusal(*base, *ours, *theirs);
}

}  // namespace
}  // namespace tesk
