// What each reader takes from a file, what it leaves alone, and how it
// handles files that claim more than the map can hold.
#include "document/map_file_readers.h"

#include <memory>

#include "core/editor_state.h"
#include "core/map_data.h"
#include "document/map_file_report.h"
#include "document/map_file_set.h"
#include "map_files_fixture.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"

namespace tesk {
namespace {

// Points the map at a set of files named "set" in the test's folder. A test writes one or more of
// the five files byte by byte, runs a reader, then compares the map, the returned notes and the
// collected debug text. Tests that loop over cases call ResetToStartup and then UseSet again, so
// no case sees the map left by the one before.
class MapFileReadersTest : public MapFilesTest {
 protected:
  void SetUp() override {
    MapFilesTest::SetUp();
    UseSet(folder / "set");
  }
  // Builds the same name as SetPath, so the path a test expects in the debug text is the path of
  // the file written here.
  void WriteSetFile(std::string_view extension, const std::string& bytes) const {
    WriteTestFile(folder / ("set." + std::string(extension)), bytes);
  }
  std::string SetPath(std::string_view extension) const {
    return (folder / ("set." + std::string(extension))).string();
  }
  static std::string Repeat(const std::string& bytes, size_t times) {
    std::string all;
    for (size_t i = 0; i < times; ++i) all += bytes;
    return all;
  }
  // Gives the whole tile grid one known word, so that a tile the reader left alone can be told
  // from one it wrote.
  void FillTiles(TileWord word) { map.grids.TileGrid.fill(word); }
};

// Only the terrain file exists. Its size and tiles must be taken, while the cells, doads,
// resources and starts set up here must survive the four files that cannot be opened.
TEST_F(MapFileReadersTest, MissingFilesLeaveTheirPartsAndSkipTheComposition) {
  BuildStartupMap();
  map.grids.TerrainGrid[5] = MapCell::Make(3, 66, 1, 0);
  PlaceDoad(map, 3, 320, 640);  // a south-east ramp anchored at tile (10, 20)
  PlaceResource(map, 400, 208, 2500, 2500);
  map.starts.PlayerStartTable[4] = PlayerStart{176, 208, 99};
  // Kept on the heap because the two grids alone take 320 KiB: 65,536 tiles and 16,384 cells of
  // four bytes.
  const auto cellsBefore = std::make_unique<MapGrids>(map.grids);
  const TileWord fileWord = TileWord::Make(7, 3, false);
  std::string grid;
  // The file holds the full 256 x 256 grid, whatever smaller size its header names.
  for (int i = 0; i < 65536; ++i) grid += Words({fileWord.word});
  WriteSetFile("terrain", Words({16, 100, 90, 0}) + grid);

  const std::vector<MapFileFailure> failures =
      MapFileFailures(ReadMapFiles(map, Tool.CurrentAltitude));

  EXPECT_EQ(map.settings.MapWidth, 100u);
  EXPECT_EQ(map.settings.MapHeight, 90u);
  EXPECT_TRUE(map.grids.TerrainGrid == cellsBefore->TerrainGrid);
  // The column count comes from the isotiles file, so without that file the startup value stays.
  EXPECT_EQ(map.settings.IsoColumns, 64u);
  // No .isotiles: no composition, so the ramp's footprint is not stamped
  // again and the tiles are the file's words.
  EXPECT_EQ(ReadTile(map, 10, 22), fileWord);
  EXPECT_EQ(ReadTile(map, 99, 89), fileWord);
  // Index 0 means one entry: the doad and the field placed above are still listed.
  EXPECT_EQ(map.doads.LastIndex, 0);
  EXPECT_EQ(map.resources.LastIndex, 0);
  EXPECT_EQ(map.starts.PlayerStartTable[4].startAmount, 99u);

  // The texts run together without separators, in reading order: terrain, isotiles, doads,
  // resources, players. A file that was opened adds its header values; a missing one adds its path
  // and error 1.
  std::string expected = SetPath("terrain") + "Value:16Value:100Value:90";
  for (std::string_view ext : {"isotiles", "doads", "resources", "players"}) {
    expected += SetPath(ext) + "\r\nLoad Error1";
  }
  EXPECT_EQ(debug, expected);
  // The failures keep the reading order and leave out the terrain file, so index 0 is isotiles and
  // index 3 is players.
  ASSERT_EQ(failures.size(), 4u);
  EXPECT_EQ(failures[0].path, SetPath("isotiles"));
  EXPECT_EQ(failures[3].path, SetPath("players"));
  EXPECT_NE(failures[3].reason.find("cannot be opened"), std::string::npos);
}

TEST_F(MapFileReadersTest, ShortTerrainFileKeepsTheSizeAndFillsOnlyWhatArrived) {
  FillTiles(TileWord{0x11111111u});
  // Of the 100,000 bytes 16 are header, which leaves 99,984 bytes or 24,996 whole words, for tiles
  // 0 to 24995. A complete grid would need 262,144 bytes.
  WriteSetFile("terrain", Words({16, 100, 100, 0}) + std::string(100000 - 16, '\x22'));
  const MapFileResult cut = ReadTerrainFile(map);
  // The header asks for 100 x 100, but with the grid cut short the map keeps its 256 x 256,
  // although the tiles that did arrive are stored.
  EXPECT_EQ(map.settings.MapWidth, 256u);
  EXPECT_EQ(map.settings.MapHeight, 256u);
  EXPECT_EQ(map.grids.TileGrid[0].word, 0x22222222u);
  EXPECT_EQ(map.grids.TileGrid[24995].word, 0x22222222u);  // the last whole word that arrived
  EXPECT_EQ(map.grids.TileGrid[24996].word, 0x11111111u);
  // The header values are reported even though the size was not applied; error 3 marks the short
  // file.
  EXPECT_EQ(debug, SetPath("terrain") + "Value:16Value:100Value:100\r\nLoad Error3");
  ASSERT_EQ(cut.notes.size(), 1u);

  // Shorter than its header: nothing is taken at all.
  debug.clear();
  FillTiles(TileWord{0x11111111u});
  // Eight bytes, half of the 16-byte header. Its second word names a width of 100, which must be
  // neither applied nor reported.
  WriteSetFile("terrain", Words({16, 100}));
  ReadTerrainFile(map);
  EXPECT_EQ(map.settings.MapWidth, 256u);
  EXPECT_EQ(map.grids.TileGrid[0].word, 0x11111111u);
  EXPECT_EQ(debug, SetPath("terrain") + "\r\nLoad Error3");
}

// A size is first masked to nine bits and then limited to 256. So 522 becomes 522 - 512 = 10 and
// passes without a note, while 300 fits in nine bits and is cut to 256 with a note.
TEST_F(MapFileReadersTest, TerrainSizesKeepNineBitsAndAtMost256) {
  struct Case {
    uint32_t inFile, taken;
    bool reported;
  };
  // Width and height get the same value, which is why an excessive size is expected to give two
  // notes.
  for (const Case& c : {Case{126, 126, false}, Case{256, 256, false}, Case{257, 256, true},
                        Case{300, 256, true}, Case{511, 256, true}, Case{522, 10, false}}) {
    // A data offset of 24: the grid starts behind 8 bytes the reader skips.
    WriteSetFile("terrain", Words({24, c.inFile, c.inFile, 0, 0xEEEEEEEEu, 0xEEEEEEEEu}) +
                                Words({0x5u}) + std::string(262140, '\0'));
    // The word 5 and the 262,140 zero bytes make exactly one full grid. Were the offset of 24
    // ignored, tile 0 would hold 0xEEEEEEEE instead of 5.
    const MapFileResult result = ReadTerrainFile(map);
    EXPECT_EQ(map.settings.MapWidth, c.taken) << c.inFile;
    EXPECT_EQ(map.settings.MapHeight, c.taken) << c.inFile;
    EXPECT_EQ(map.grids.TileGrid[0].word, 5u) << c.inFile;
    EXPECT_EQ(result.notes.size(), c.reported ? 2u : 0u) << c.inFile;
  }
}

// The number of cells copied is the smallest of three: columns times rows, the grid's 16,384
// cells, and the whole cells present behind the data offset.
TEST_F(MapFileReadersTest, IsoTilesCellsAreCopiedOnlyWhereTheGridAndTheBytesReach) {
  struct Case {
    const char* name;
    uint32_t offsetWord, columns, rows;
    uint32_t cellsInFile;  // behind the data offset, or behind the header when it lies past them
    uint32_t copied;
    bool reported;
  };
  // Worked through: 0x220 & 511 is 32, and 10 x 3 gives 30 cells. 511 x 511 is 261,121, limited to
  // 16,384. In the last case the file is 16 + 4 * 21 = 100 bytes long, so an offset of 500 lies
  // behind its end and nothing is copied.
  const Case cases[] = {
      {"offset 0x220 keeps its low 9 bits", 0x220, 10, 3, 30, 30, false},
      {"more cells than the grid holds", 16, 511, 511, 20000, 16384, true},
      {"file ends before the named cells", 16, 64, 256, 100, 100, true},
      {"data offset past the bytes read", 500, 64, 256, 21, 0, true},
  };
  for (const Case& c : cases) {
    ResetToStartup();
    UseSet(folder / "set");
    // Altitude 200 occurs in none of the file's cells, which run from 40 to 48, so the first cell
    // not copied is easy to recognise.
    map.grids.TerrainGrid.fill(MapCell::Make(0, 200, 0, 0));
    map.settings.MapWidth = map.settings.MapHeight = 0;  // the composition writes no tile
    map.grids.TileGrid[0] = TileWord{0x5EA1u};
    const uint32_t offset = c.offsetWord & 511u;
    std::string bytes = Words({c.offsetWord, c.columns, c.rows, 0});
    // Pads from the header up to the data offset, but only if the offset falls inside the file.
    // Otherwise the cells follow the header directly and the offset stays out of reach.
    if (offset < 16 + 4 * c.cellsInFile) bytes.resize(std::max<size_t>(offset, 16), '\0');
    for (uint32_t i = 0; i < c.cellsInFile; ++i) {
      bytes += Words({MapCell::Make(i % 16, 40 + 2 * (i % 5), 0, 1).word});
    }
    WriteSetFile("isotiles", bytes);
    const MapFileResult result = ReadIsoTilesFile(map, Tool.CurrentAltitude);

    // The settings take the header's counts as they are, even 511 x 511. Code that walks the cells
    // in use must therefore apply the grid's own limit as well.
    EXPECT_EQ(map.settings.IsoColumns, c.columns) << c.name;
    EXPECT_EQ(map.settings.IsoRows, c.rows) << c.name;
    for (uint32_t i = 0; i < c.copied; ++i) {
      ASSERT_EQ(map.grids.TerrainGrid[i], MapCell::Make(i % 16, 40 + 2 * (i % 5), 0, 1))
          << c.name << " cell " << i;
    }
    // With all 16,384 cells copied there is no next cell, and looking at one would index past the
    // array.
    if (c.copied < kIsoCapacity) {
      EXPECT_EQ(map.grids.TerrainGrid[c.copied], MapCell::Make(0, 200, 0, 0)) << c.name;
    }
    EXPECT_EQ(map.grids.TileGrid[0].word, 0x5EA1u) << c.name;  // nothing ran past the cells
    EXPECT_EQ(result.notes.size(), c.reported ? 1u : 0u) << c.name;
  }
  // The last case copied no cell: the range comes from the cells it left.
  EXPECT_EQ(map.settings.MinAltitude, 200u);
  EXPECT_EQ(map.settings.MaxAltitude, 200u);
}

TEST_F(MapFileReadersTest, IsoTilesRecomputesTheAltitudeRangeAndReportsItsHeader) {
  // Starts from the widest range, so a reader that only widened it would leave 0 and 255 standing;
  // 40 and 48 can come only from a fresh scan of the cells.
  map.settings.MinAltitude = 0;
  map.settings.MaxAltitude = 255;
  std::string bytes = Words({16, 8, 1, 0});
  for (uint32_t a : {40, 42, 44, 46, 48, 48, 40, 44})
    bytes += Words({MapCell::Make(0, a, 0, 1).word});
  WriteSetFile("isotiles", bytes);
  ReadIsoTilesFile(map, Tool.CurrentAltitude);
  EXPECT_EQ(map.settings.MinAltitude, 40u);
  EXPECT_EQ(map.settings.MaxAltitude, 48u);
  EXPECT_EQ(debug, SetPath("isotiles") + "Value:16Value:8Value:1");

  // A file shorter than its header changes nothing and is not composed.
  debug.clear();
  WriteSetFile("isotiles", Words({16, 8}));
  ReadIsoTilesFile(map, Tool.CurrentAltitude);
  // These are the values of the first read; the startup map has 64 columns.
  EXPECT_EQ(map.settings.IsoColumns, 8u);
  EXPECT_EQ(map.settings.MaxAltitude, 48u);
  EXPECT_EQ(debug, SetPath("isotiles") + "\r\nLoad Error3");
}

// Every tile starts out blocked, so the slope tiles that a ramp's footprint clears stand out.
TEST_F(MapFileReadersTest, DoadsAreReadInRecordSizeStepsAndStampTheirFootprints) {
  FillTiles(TileWord::Make(1, 0, true));
  // Data offset 40 and 16-byte records: bytes 12 to 15 of each are ignored.
  WriteSetFile("doads", Words({40, 1, 16, 0}) + std::string(24, '\x7F') +
                            Words({3, 320, 640, 0xDEADBEEFu}) + Words({1, 64, 96, 0xDEADBEEFu}));
  // This doad must be replaced, not added to: the last index afterwards is 1, for the file's two
  // records alone.
  PlaceDoad(map, 5, 0, 0);
  ReadDoadsFile(map);
  ASSERT_EQ(map.doads.LastIndex, 1);
  EXPECT_EQ(map.doads.records[0].kind, 3u);
  EXPECT_EQ(map.doads.records[0].y, 640);
  EXPECT_EQ(map.doads.records[1].kind, 1u);
  EXPECT_EQ(map.doads.records[1].x, 64);
  // The in-use mark is not taken from the record, whose fourth word is 0xDEADBEEF; reading the
  // doad sets it.
  EXPECT_EQ(map.doads.records[1].inUse, 1u);
  // The south-east ramp at tile (10, 20) clears its slope and keeps its rock.
  EXPECT_FALSE(ReadTile(map, 10, 20).Blocked());
  EXPECT_FALSE(ReadTile(map, 13, 21).Blocked());
  EXPECT_TRUE(ReadTile(map, 10, 22).Blocked());
  EXPECT_TRUE(ReadTile(map, 13, 20).Blocked());  // outside the footprint
  EXPECT_EQ(debug, SetPath("doads") + "Value:40Value:1Value:16");

  // Last index -1: the list is emptied and no header value is reported.
  debug.clear();
  WriteSetFile("doads", Words({16, 0xFFFFFFFFu, 12, 0}));
  ReadDoadsFile(map);
  EXPECT_EQ(map.doads.LastIndex, -1);
  EXPECT_EQ(debug, SetPath("doads"));
}

TEST_F(MapFileReadersTest, ListFilesNeverTakeMoreThanTheListOrTheBytesHold) {
  struct Case {
    const char* name;
    std::string_view extension;
    uint32_t dataOffset, lastIndex, recordSize;
    uint32_t recordsInFile;
    size_t cutTo;            // 0: the file ends behind its records
    // The mark has to be -2 because -1 is a real outcome, the emptied list.
    int32_t lastIndexAfter;  // -2: the list keeps what it held
    bool reported;
  };
  // The lists hold 101 doads and 2,049 fields. The cut file is 39 bytes long, so its second record
  // lacks one byte and only record 0 counts. The offset 0xFFFFFFF0 also tests for overflow: in 32
  // bits record 2 would start at 0xFFFFFFF0 + 24, which wraps to 8, back inside the file.
  const Case cases[] = {
      {"151 doads named and present", "doads", 16, 150, 12, 151, 0, 100, true},
      {"a huge last index, three records", "doads", 16, 0x7FFFFFFEu, 12, 3, 0, 2, true},
      {"six named, three present", "doads", 16, 5, 12, 3, 0, 2, true},
      {"a record cut off by the end", "doads", 16, 1, 12, 2, 16 + 24 - 1, 0, true},
      {"data offset past the buffer", "doads", 0xFFFFFFF0u, 2, 12, 3, 0, -1, true},
      {"record size 0 reads record 0 again", "doads", 16, 2, 0, 1, 0, 2, false},
      {"a negative last index names none", "doads", 16, 0xFFFFFFFDu, 12, 0, 0, -1, false},
      {"a file shorter than its header", "doads", 16, 0, 0, 0, 8, -2, true},
      {"2100 fields named and present", "resources", 16, 2099, 16, 2100, 0, 2048, true},
      {"five named, two present", "resources", 16, 4, 16, 2, 0, 1, true},
      {"20-byte field records", "resources", 16, 2, 20, 3, 0, 2, false},
      {"a file shorter than its header", "resources", 16, 0, 0, 0, 8, -2, true},
  };
  for (const Case& c : cases) {
    ResetToStartup();
    UseSet(folder / "set");
    // One entry in each list beforehand shows whether a file replaced the list, emptied it or left
    // it alone.
    PlaceDoad(map, 1, 32, 32);
    PlaceResource(map, 48, 48, 1, 1);
    const bool doads = c.extension == "doads";
    const uint32_t recordBytes = doads ? 12 : 16;
    std::string bytes = Words({c.dataOffset, c.lastIndex, c.recordSize, 0});
    for (uint32_t k = 0; k < c.recordsInFile; ++k) {
      // The x position encodes the record's number k, so the check below can tell which record
      // ended up last.
      std::string record = doads ? Words({5, 32 * k, 64}) : Words({16 + 32 * k, 80, k, 2500});
      // Pads records for the larger step sizes. With a record size of 0 a complete record is still
      // written, since the reader takes that one again for each index.
      record.resize(std::max(c.recordSize, recordBytes), '\0');
      bytes += record;
    }
    if (c.cutTo != 0) bytes.resize(c.cutTo);
    WriteSetFile(c.extension, bytes);
    const MapSetReport report = ReadMapFiles(map, Tool.CurrentAltitude);

    const int32_t last = doads ? map.doads.LastIndex : map.resources.LastIndex;
    EXPECT_EQ(last, c.lastIndexAfter == -2 ? 0 : c.lastIndexAfter) << c.name;
    if (c.lastIndexAfter >= 0) {
      const int32_t x = doads ? map.doads.records[static_cast<size_t>(last)].x
                              : map.resources.records[static_cast<size_t>(last)].x;
      // With a step of 0 all three entries are copies of record 0, so the last one has the x of k
      // = 0.
      const int32_t k = c.recordSize == 0 ? 0 : last;
      EXPECT_EQ(x, doads ? 32 * k : 16 + 32 * k) << c.name;
    }
    // Four of the set's files are missing; this one adds a note when cut short.
    EXPECT_EQ(MapFileFailures(report).size(), c.reported ? 5u : 4u) << c.name;
  }
}

// Unlike the doads and resources, which name a last index, this header names a count, and slot 0
// is read even when the count is 0. Slots the file does not reach keep their old start.
TEST_F(MapFileReadersTest, PlayersFileOverwritesOnlyTheSlotsItHolds) {
  struct Case {
    const char* name;
    uint32_t dataOffset, count, recordSize, recordsInFile;
    int slotsTaken;
    bool reported;
  };
  const Case cases[] = {
      {"a count of 3", 16, 3, 12, 3, 3, false},
      {"a count of 0 still takes the first", 16, 0, 12, 1, 1, false},
      {"a count above 8", 16, 12, 12, 12, 8, true},
      {"three named, two present", 16, 3, 12, 2, 2, true},
      {"offset 24 and 20-byte records", 24, 8, 20, 8, 8, false},
      {"data offset past the buffer", 20000, 8, 12, 8, 0, true},
  };
  for (const Case& c : cases) {
    ResetToStartup();
    UseSet(folder / "set");
    for (PlayerStart& start : map.starts.PlayerStartTable) start = PlayerStart{1, 2, 3};
    std::string bytes = Words({c.dataOffset, c.count, c.recordSize, 0});
    // For the offset of 20000 the padding stops at 16,384; with eight 12-byte records behind it
    // the file ends at 16,480, short of the offset.
    bytes.resize(std::min<size_t>(c.dataOffset, 16384), '\0');
    for (uint32_t k = 0; k < c.recordsInFile; ++k) {
      std::string record = Words({100 + k, 200 + k, 300 + k});
      // The filler would show up as 0xAAAAAAAA in a start if the reader stepped by 12 bytes
      // instead of the header's 20.
      record.resize(c.recordSize, '\xAA');
      bytes += record;
    }
    WriteSetFile("players", bytes);
    debug.clear();
    const MapFileResult result = ReadPlayersFile(map);
    for (int slot = 0; slot < kPlayerCount; ++slot) {
      const PlayerStart& start = map.starts.PlayerStartTable[slot];
      const uint32_t k = static_cast<uint32_t>(slot);
      if (slot < c.slotsTaken) {
        EXPECT_EQ(std::tie(start.x, start.y, start.startAmount),
                  std::make_tuple(int32_t(100 + k), int32_t(200 + k), 300 + k))
            << c.name << " slot " << slot;
      } else {
        EXPECT_EQ(std::tie(start.x, start.y, start.startAmount), std::make_tuple(1, 2, 3u))
            << c.name << " slot " << slot;
      }
    }
    // Only the offset and the count are reported here, not the record size, and a shortfall adds a
    // note to the result but no error text.
    EXPECT_EQ(debug, SetPath("players") + "Value:" + std::to_string(c.dataOffset) +
                         "Value:" + std::to_string(c.count))
        << c.name;
    EXPECT_EQ(result.notes.size(), c.reported ? 1u : 0u) << c.name;
  }
}

// The file layer reads as much of a file as its decoder looks at: decoding
// the whole file's bytes and reading the file give the same map, result and
// debug texts, also where the bytes lie far behind the header or past the
// work buffer.
TEST_F(MapFileReadersTest, ReadingAFileGivesItsDecoderTheBytesItLooksAt) {
  using Decoder = MapFileResult (*)(MapData&, std::span<const uint8_t>);
  using Reader = MapFileResult (*)(MapData&);
  // The isotiles functions also take the current altitude, so these two wrappers bring them to the
  // signature the table shares with the others.
  const Decoder decodeIsoTiles = [](MapData& into, std::span<const uint8_t> bytes) {
    return DecodeIsoTilesFile(into, bytes, Tool.CurrentAltitude);
  };
  const Reader readIsoTiles = [](MapData& into) {
    return ReadIsoTilesFile(into, Tool.CurrentAltitude);
  };
  const std::string grid(262144, '\x33');
  struct Case {
    const char* name;
    std::string_view extension;
    Decoder decode;
    Reader read;
    std::string bytes;
    MapFileStatus status;
  };
  // A header naming one 12-byte doad at the given offset, in a file filled up to the given size.
  const auto doads = [](uint32_t dataOffset, size_t size) {
    std::string bytes = Words({dataOffset, 0, 12, 0});
    bytes.resize(size, '\x01');
    return bytes;
  };
  // The doad cases straddle a limit of 131,072 bytes: 131060 + 12 just reaches it, 131064 + 12
  // passes it by four and counts as cut, though the file has 131,100 bytes. For players, 16380 +
  // 12 passes 16,384 in the same way. The terrain offset 0xFFFFFF00 plus a full grid would wrap in
  // 32 bits to 261,888, an end inside the file.
  const Case cases[] = {
      {"tile layer 200,000 bytes behind the header", "terrain", DecodeTerrainFile, ReadTerrainFile,
       Words({200000, 126, 126, 0}) + std::string(200000 - 16, '\0') + grid, MapFileStatus::kRead},
      {"data offset 0: the header is read as tiles", "terrain", DecodeTerrainFile, ReadTerrainFile,
       Words({0, 64, 64, 0}) + grid, MapFileStatus::kRead},
      {"data offset past the end", "terrain", DecodeTerrainFile, ReadTerrainFile,
       Words({0xFFFFFF00u, 64, 64, 0}) + grid, MapFileStatus::kCut},
      {"a doad across the work buffer's end", "doads", DecodeDoadsFile, ReadDoadsFile,
       doads(131064, 131100), MapFileStatus::kCut},
      {"a doad at the work buffer's end", "doads", DecodeDoadsFile, ReadDoadsFile,
       doads(131060, 131100), MapFileStatus::kRead},
      {"a player record past the work buffer", "players", DecodePlayersFile, ReadPlayersFile,
       Words({16380, 1, 12, 0}) + std::string(16400, '\x02'), MapFileStatus::kCut},
      {"cells followed by 134,448 other bytes", "isotiles", decodeIsoTiles, readIsoTiles,
       Words({16, 64, 256, 0}) + std::string(200000, '\x04'), MapFileStatus::kRead},
  };
  for (const Case& c : cases) {
    ResetToStartup();
    UseSet(folder / "set");
    debug.clear();
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(c.bytes.data()),
                                         c.bytes.size());
    const MapFileResult decoded = c.decode(map, bytes);
    const std::string decodedDebug = debug;
    // The decoder's map must be copied before the reset below, because the reader then fills the
    // same map again from the startup state.
    const auto fromBytes = std::make_unique<MapData>(map);

    ResetToStartup();
    UseSet(folder / "set");
    debug.clear();
    WriteSetFile(c.extension, c.bytes);
    const MapFileResult read = c.read(map);

    EXPECT_EQ(decoded.status, c.status) << c.name;
    EXPECT_EQ(read.status, c.status) << c.name;
    EXPECT_EQ(read.notes, decoded.notes) << c.name;
    EXPECT_EQ(read.path, SetPath(c.extension)) << c.name;
    // The reader adds the path ahead of the decoder's own texts; the rest must be identical.
    EXPECT_EQ(debug, SetPath(c.extension) + decodedDebug) << c.name;
    // Comparing through FirstDifference makes a failure name the first part and entry that differ.
    EXPECT_EQ(FirstDifference(*fromBytes, map), std::nullopt) << c.name;
  }
}

}  // namespace
}  // namespace tesk
