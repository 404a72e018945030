// The rule of which files count as read: every file the editor writes does,
// whatever map it held; files of another kind or shape under a map file's
// name do not, and the reason says why.
#include "document/map_plausibility.h"

#include <sys/stat.h>

#include <functional>

#include "document/document.h"
#include "document/new_map.h"
#include "map_files_fixture.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "support/fixture_files.h"

namespace tesk {
namespace {
namespace fs = std::filesystem;

// The values index kMapSetReadOrder and the verdicts, so the order here must stay that of the
// reading order.
enum SetFile { kTerrain, kIsoTiles, kDoads, kResources, kPlayers };

// SaveSet puts the map in memory on disk and JudgeSet looks at what lies there, so a test can
// alter a file between the two calls.
class MapPlausibilityTest : public MapFilesTest {
 protected:
  fs::path File(SetFile file) const {
    return folder / ("set." + std::string(kMapSetReadOrder[file]));
  }
  // Writes the map in memory as folder/set, as Save does, in place of
  // whatever is there.
  void SaveSet() {
    // A case may have left a folder or a pipe under one of the names. remove_all takes those too,
    // and does not mind a name that is absent.
    for (size_t i = 0; i < kMapSetReadOrder.size(); ++i) fs::remove_all(File(SetFile(i)));
    UseSet(folder / "set");
    // A failed ASSERT leaves this function and not the test that called it, so the test would go
    // on to judge an incomplete set.
    ASSERT_TRUE(WholeSetDone(WriteMapFiles(map)));
  }
  // One file's path stands for the set: the offset of its extension tells where the name shared by
  // the five files ends.
  MapSetVerdicts JudgeSet() const {
    const std::string path = File(kIsoTiles).string();
    return JudgeMapSet(LookAtMapSet(path, ExtensionOffsetOf(path)));
  }
};

TEST_F(MapPlausibilityTest, EveryFileTheEditorWritesCountsAsRead) {
  const struct {
    const char* name;
    std::function<void()> build;
  } maps[] = {
      {"the start-up map", [] {}},
      {"New Map of 0 x 0 squares", [this] { StartNewMap(map, NewMapSideFromEntry(1), 0, 64); }},
      {"New Map of 126 x 62 squares", [this] { StartNewMap(map, 126, 62, 40); }},
      {"every list full",
       [this] {
         // Rows of 200 doads, 32 apart across and 64 down: doad 200 starts the second row at (0,
         // 64). No two share a position.
         for (int k = 0; k < kDoadCapacity; ++k) PlaceDoad(map, 1, 32 * (k % 200), 64 * (k / 200));
         for (int k = 0; k < kResourceCapacity; ++k) {
           // One field to a square, at its centre, 256 in a row: field 257 goes to column 1, row
           // 1, which is (48, 48).
           PlaceResource(map, 32 * (k % 256) + 16, 32 * (k / 256) + 16, 2500, 2500);
         }
         for (PlayerStart& start : map.starts.PlayerStartTable) start = {656, 656, 25000};
       }},
      // The iso grid's size comes from the last .isotiles file read: the
      // header of a PNG gives 13 x 0, a large file more cells than the grid
      // holds (saved with the 16,384 it holds).
      {"an iso grid of 13 x 0 cells",
       [this] { map.settings.IsoColumns = 13, map.settings.IsoRows = 0; }},
      {"an iso grid of 511 x 511 cells",
       [this] { map.settings.IsoColumns = 511, map.settings.IsoRows = 511; }},
      {"an iso grid of 128 x 129 cells",
       [this] { map.settings.IsoColumns = 128, map.settings.IsoRows = 129; }},
  };
  for (const auto& built : maps) {
    // Each case starts from a fresh start-up map, since the builders change settings and lists
    // that would otherwise carry over to the next case.
    ResetToStartup();
    BuildStartupMap();
    built.build();
    SaveSet();
    const MapSetVerdicts verdicts = JudgeSet();
    for (size_t i = 0; i < verdicts.size(); ++i) {
      EXPECT_TRUE(verdicts[i].countsAsRead)
          << built.name << ": ." << kMapSetReadOrder[i] << " " << verdicts[i].reason;
    }
  }
}

// Each case saves a sound set and spoils one file of it. That file's verdict must turn and give
// its reason, while the other four still count.
TEST_F(MapPlausibilityTest, FilesOfAnotherKindOrShapeDoNotCountAndSayWhy) {
  const struct {
    const char* name;
    SetFile file;
    std::function<void(const fs::path&)> make;
    const char* reason;
    // Where a header can be read, the verdict also names what it would yield, however odd. For the
    // notes, 115 and 32 are the codes of the "s" at byte 4 and the space at byte 8, where the
    // width and height words begin.
    const char* taken;  // what the readers take by its header; "" when it has none
  } cases[] = {
      {"a PNG image", kIsoTiles, [](const fs::path& p) { WriteTestFile(p, PngPictureBytes()); },
       "none of them can be above 511", "13 x 0 iso cells"},
      {"notes", kTerrain,
       [](const fs::path& p) { WriteTestFile(p, "Hills to the north, water in the south.\n"); },
       "its header implies", "a map of 115 x 32 squares"},
      {"a .resources file", kDoads,
       [](const fs::path& p) {
         // The last index of 0 means one record, so the readers would take one doad; the record
         // size of 16 gives the file away.
         WriteTestFile(p, Words({16, 0, 16, 0, 48, 48, 2500, 2500}));
       },
       "records of 16 bytes, not the 12", "1 doads"},
      {"a .doads file", kPlayers,
       [](const fs::path& p) {
         // Two doads make 16 + 2 * 12 = 40 bytes. Read as .players, the 1 is a count and not a
         // last index, so the header implies 16 + 12 = 28.
         WriteTestFile(p, Words({16, 1, 12, 0, 1, 64, 64, 1, 96, 64}));
       },
       "holds 40 bytes; its header implies 28", "1 player records"},
      {"a .doads file with bytes after its records", kDoads,
       [](const fs::path& p) {
         // Two records end at byte 40, and the extra word makes 44.
         WriteTestFile(p, Words({16, 1, 12, 0, 1, 0, 0, 1, 32, 0, 9}));
       },
       "holds 44 bytes; its header implies 40", "2 doads"},
      {"a .resources file whose data lies in its header", kResources,
       [](const fs::path& p) {
         WriteTestFile(p, Words({8, 0, 16, 0, 48, 48, 2500, 2500}));
       },
       "the data at byte 8, inside the header", "1 resource fields"},
      {"a last index below -1", kResources,
       [](const fs::path& p) {
         // 0xFFFFFFFE is -2 as a signed number. An empty list has -1, so anything lower is no list
         // the editor writes.
         WriteTestFile(p, Words({16, 0xFFFFFFFEu, 16, 0}));
       },
       "a last index of -2", "0 resource fields"},
      {"a .terrain file cut in its tile layer", kTerrain,
       [](const fs::path& p) { fs::resize_file(p, 100000); }, "holds 100000 bytes", ""},
      {"15 bytes", kPlayers, [](const fs::path& p) { fs::resize_file(p, 15); },
       "holds 15 bytes, fewer than its header", ""},
      {"a folder", kIsoTiles,
       [](const fs::path& p) {
         fs::remove(p);
         fs::create_directory(p);
       },
       "is not a regular file", ""},
      {"a pipe", kDoads,
       [](const fs::path& p) {
         fs::remove(p);
         // mkfifo fails on a name that exists, hence the removal before it. The verdict has to
         // come from the file's type, as opening a pipe for reading can wait for a writer.
         ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0);
       },
       "is not a regular file", ""},
      {"nothing", kResources, [](const fs::path& p) { fs::remove(p); }, "does not exist", ""},
  };
  for (const auto& c : cases) {
    ResetToStartup();
    BuildStartupMap();
    PlaceDoad(map, 1, 64, 64);
    SaveSet();
    c.make(File(c.file));
    const MapSetVerdicts verdicts = JudgeSet();
    for (size_t i = 0; i < verdicts.size(); ++i) {
      // Exactly one verdict may turn: the comparison expects true for the four files left alone
      // and false for the spoilt one.
      EXPECT_EQ(verdicts[i].countsAsRead, i != c.file) << c.name << ": ." << kMapSetReadOrder[i];
    }
    const MapFileVerdict& verdict = verdicts[c.file];
    EXPECT_NE(verdict.reason.find(c.reason), std::string::npos) << c.name << ": " << verdict.reason;
    // An empty text stands for a file whose header could not be used, and what the verdict says
    // was taken is then not checked.
    if (*c.taken != '\0') {
      EXPECT_EQ(verdict.taken, c.taken) << c.name;
    }
    EXPECT_TRUE(AnyFileCounts(verdicts)) << c.name;
  }
}

}  // namespace
}  // namespace tesk
