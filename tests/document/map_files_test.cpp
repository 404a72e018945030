// The five files as the writers produce them, and a write followed by a
// read giving back the same map.
#include <cstring>

#include "core/editor_state.h"
#include "core/map_data.h"
#include "document/map_file_report.h"
#include "document/map_file_set.h"
#include "document/new_map.h"
#include "map_files_fixture.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"

namespace tesk {
namespace {

// The explicit length keeps the zero bytes inside a grid, where a string made from the bare
// pointer would end at the first one.
std::string GridBytes(const void* data, size_t size) {
  return {static_cast<const char*>(data), size};
}

class MapFileSetTest : public MapFilesTest {
 protected:
  // A 126 x 126 map at altitude 32 with a hill, doads of every kind,
  // resource fields and three start positions.
  void BuildEditedMap() {
    // StartNewMap comes first because the cells, doads and fields below are laid over the ground
    // it makes. The altitude of 32 is also the second argument of the cells that follow, apart
    // from the one at 34.
    StartNewMap(map, 126, 126, 32);
    WriteCell(map, MapCell::Make(15, 32, 0, 1), 10, 20);
    WriteCell(map, MapCell::Make(1, 32, 0, 1), 10, 18);
    WriteCell(map, MapCell::Make(8, 32, 1, 1), 10, 22);
    // The single cell at altitude 34. It makes the recomputed range 32 to 34, which the reading
    // test expects to find again from the cells alone.
    WriteCell(map, MapCell::Make(0, 34, 1, 1), 11, 20);
    RecomputeAltitudeRange(map, 32);
    ComposeTerrain(map);
    PlaceDoad(map, 1, 64, 96);
    PlaceDoad(map, 5, 128, 96);
    PlaceDoad(map, 3, 320, 640);
    PlaceDoad(map, 4, 960, 960);
    PlaceDoad(map, 9, 32, 32);  // a kind only a file can bring
    PlaceResource(map, 400, 208, 2500, 2500);
    // The two amounts differ (123 and 4567), so a writer or reader that swapped them would be
    // noticed; the field above has 2500 twice and could not show it.
    PlaceResource(map, 1616, 1616, 123, 4567);
    // Players are numbered from 1 here and from 0 in the table: player 1 fills entry 0 and player
    // 8 entry 7. The squares become the map points of their centres, 60 * 32 + 16 = 1936.
    PlaceStartPositionFor(map, 1, 60, 60);
    PlaceStartPositionFor(map, 8, 100, 10);
    ASSERT_TRUE(map.starts.PlayerStartTable[0].IsSet() && map.starts.PlayerStartTable[7].IsSet());
    // A start with x unset but y set. The file must carry all three values as they are, not turn
    // the record into a wholly unset one.
    map.starts.PlayerStartTable[2] = PlayerStart{-1, 80, 777};
  }
};

TEST_F(MapFileSetTest, UntouchedStartupMapGivesTheFiveFilesByteForByte) {
  BuildStartupMap();
  UseSet(folder / "fresh");
  const MapSetReport report = WriteMapFiles(map);

  const std::string terrain = FileContents(folder / "fresh.terrain");
  // A 16-byte header and 256 x 256 tiles of 4 bytes: 16 + 262144 = 262160.
  ASSERT_EQ(terrain.size(), 262160u);
  EXPECT_EQ(terrain.substr(0, 16), Words({16, 256, 256, 0}));
  // Comparing inside EXPECT_TRUE keeps a mismatch from printing two strings of 262144 bytes.
  EXPECT_TRUE(terrain.substr(16) == GridBytes(map.grids.TileGrid.data(), 262144));

  const std::string iso = FileContents(folder / "fresh.isotiles");
  // A 16-byte header and 64 x 256 cells of 4 bytes: 16 + 65536 = 65552.
  ASSERT_EQ(iso.size(), 65552u);
  EXPECT_EQ(iso.substr(0, 16), Words({16, 64, 256, 0}));
  std::string flat;
  for (int i = 0; i < 16384; ++i) flat += Words({MapCell::Make(0, 64, 0, 1).word});
  EXPECT_TRUE(iso.substr(16) == flat);

  // An empty list is a header alone. Its second word is the last index, so no records is -1,
  // stored as 0xFFFFFFFF; the third word is the record size.
  EXPECT_EQ(FileContents(folder / "fresh.doads"), Words({16, 0xFFFFFFFFu, 12, 0}));
  EXPECT_EQ(FileContents(folder / "fresh.resources"), Words({16, 0xFFFFFFFFu, 16, 0}));
  // Unlike the two lists, .players stores a count in its second word, so 8 means eight records.
  // They are written even when unset, with -1 for both coordinates.
  std::string players = Words({16, 8, 12, 0});
  for (int i = 0; i < 8; ++i) players += Words({0xFFFFFFFFu, 0xFFFFFFFFu, 25000});
  EXPECT_EQ(FileContents(folder / "fresh.players"), players);
  EXPECT_EQ(FilesInFolder(), 5u);  // no temporary file stays behind

  const std::string base = (folder / "fresh.").string();
  // The paths arrive without separators, so this one string pins both the names and the writing
  // order, in which .isotiles comes fourth.
  EXPECT_EQ(debug, base + "terrain" + base + "doads" + base + "resources" + base + "isotiles" +
                       base + "players");
  // The document's path is left with the extension of the last file written.
  EXPECT_EQ(MapPathText(), base + "players");
  EXPECT_TRUE(MapFileFailures(report).empty());
}

TEST_F(MapFileSetTest, EditedMapGivesItsSizesCellsListsAndStarts) {
  BuildEditedMap();
  UseSet(folder / "edited");
  WriteMapFiles(map);

  const std::string terrain = FileContents(folder / "edited.terrain");
  ASSERT_EQ(terrain.size(), 262160u);
  // The header gives the map's own 126 x 126 squares, while the data stays the whole 256 x 256
  // layer; a smaller map does not make a smaller file.
  EXPECT_EQ(terrain.substr(0, 16), Words({16, 126, 126, 0}));
  EXPECT_TRUE(terrain.substr(16) == GridBytes(map.grids.TileGrid.data(), 262144));

  const std::string iso = FileContents(folder / "edited.isotiles");
  ASSERT_EQ(iso.size(), 65552u);
  EXPECT_EQ(iso.substr(0, 16), Words({16, 64, 256, 0}));
  // A cell lies at 16 + 4 * (row * 64 + column). Column 10, row 20 is cell 1290, at byte 5176.
  EXPECT_EQ(WordIn(iso, 16 + 4 * (20 * 64 + 10)), MapCell::Make(15, 32, 0, 1).word);
  EXPECT_EQ(WordIn(iso, 16 + 4 * (20 * 64 + 11)), MapCell::Make(0, 34, 1, 1).word);
  EXPECT_EQ(WordIn(iso, 16 + 4 * (22 * 64 + 10)), MapCell::Make(8, 32, 1, 1).word);
  EXPECT_TRUE(iso.substr(16) == GridBytes(map.grids.TerrainGrid.data(), 65536));

  // Five doads give a last index of 4, followed by kind, x and y in the order they were placed.
  EXPECT_EQ(FileContents(folder / "edited.doads"),
            Words({16, 4, 12, 0, 1, 64, 96, 5, 128, 96, 3, 320, 640, 4, 960, 960, 9, 32, 32}));
  EXPECT_EQ(FileContents(folder / "edited.resources"),
            Words({16, 1, 16, 0, 400, 208, 2500, 2500, 1616, 1616, 123, 4567}));
  const uint32_t unset = 0xFFFFFFFFu;
  std::string players = Words({16, 8, 12, 0}) + Words({60 * 32 + 16, 60 * 32 + 16, 25000}) +
                        Words({unset, unset, 25000}) + Words({unset, 80, 777});
  // Counted from 1 as players are: 4 to 7 were never placed, and player 8 follows the loop.
  for (int p = 4; p <= 7; ++p) players += Words({unset, unset, 25000});
  players += Words({100 * 32 + 16, 10 * 32 + 16, 25000});
  EXPECT_EQ(FileContents(folder / "edited.players"), players);
}

TEST_F(MapFileSetTest, ReadingTheWrittenSetGivesBackTheMap) {
  BuildEditedMap();
  UseSet(folder / "trip");
  WriteMapFiles(map);
  // The copy has to be taken before the reset below, which empties the map it is compared with.
  const auto saved = std::make_unique<MapData>(map);
  const MapState& savedMap = saved->settings;
  const DoadListState& savedDoads = saved->doads;
  const ResourceListState& savedResources = saved->resources;
  const PlayerStartState& savedStarts = saved->starts;

  ResetToStartup();
  // Values unlike the saved map's 32, so a read that overwrote the editor's choices would show up
  // in the checks below.
  Tool.CurrentAltitude = 100;
  Tool.CurrentTileset = 0;
  // The reset also dropped the document's path, so the set has to be named again before it can be
  // read.
  UseSet(folder / "trip");
  const MapSetReport report = ReadMapFiles(map, Tool.CurrentAltitude);

  const MapState& read = map.settings;
  EXPECT_TRUE(MapFileFailures(report).empty());
  EXPECT_EQ(read.MapWidth, 126u);
  EXPECT_EQ(read.MapHeight, 126u);
  EXPECT_EQ(read.IsoColumns, 64u);
  EXPECT_EQ(read.IsoRows, 256u);
  EXPECT_EQ(read.MinAltitude, savedMap.MinAltitude);
  EXPECT_EQ(read.MinAltitude, 32u);  // recomputed from the cells read
  EXPECT_EQ(read.MaxAltitude, 34u);
  EXPECT_EQ(Tool.CurrentAltitude, 100u);  // loading leaves the editor's choices alone
  EXPECT_EQ(Tool.CurrentTileset, 0u);
  EXPECT_TRUE(saved->grids.TerrainGrid == map.grids.TerrainGrid);
  EXPECT_TRUE(saved->grids.TileGrid == map.grids.TileGrid);

  ASSERT_EQ(map.doads.LastIndex, savedDoads.LastIndex);
  for (int i = 0; i <= map.doads.LastIndex; ++i) {
    const DoadRecord& a = map.doads.records[i];
    const DoadRecord& b = savedDoads.records[i];
    EXPECT_EQ(std::tie(a.kind, a.x, a.y, a.inUse), std::tie(b.kind, b.x, b.y, b.inUse)) << i;
  }
  ASSERT_EQ(map.resources.LastIndex, savedResources.LastIndex);
  for (int i = 0; i <= map.resources.LastIndex; ++i) {
    const ResourceRecord& a = map.resources.records[i];
    const ResourceRecord& b = savedResources.records[i];
    // The whole record is compared byte for byte, so fields this test does not name are covered
    // too.
    EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << i;
  }
  for (int p = 0; p < kPlayerCount; ++p) {
    const PlayerStart& a = map.starts.PlayerStartTable[p];
    const PlayerStart& b = savedStarts.PlayerStartTable[p];
    EXPECT_EQ(std::tie(a.x, a.y, a.startAmount), std::tie(b.x, b.y, b.startAmount)) << p;
  }
  EXPECT_EQ(MapPathText(), (folder / "trip.players").string());
}

}  // namespace
}  // namespace tesk
