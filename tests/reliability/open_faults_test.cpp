// Opening sets that are damaged: each file missing, empty or cut at every
// 4-byte boundary of its header, and files at and one past every capacity.
// The open never writes outside the map (the sanitizer build checks), the
// state stays within what the editor holds, the user is told of exactly the
// damaged file, frames draw the whole view, and the map saves and reopens as
// it was opened.
#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/file_commands.h"
#include "core/editor_state.h"
#include "document/map_file_report.h"
#include "document/map_file_set.h"
#include "editor_map_files.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "support/display_with_artwork.h"
#include "support/whole_frame.h"
#include "terrain/composition.h"
#include "terrain/radar.h"

namespace tesk {
namespace {
namespace fs = std::filesystem;

enum SetFile { kTerrain, kIsoTiles, kDoads, kResources, kPlayers };
constexpr std::array<std::string_view, 5> kReadOrder = {"terrain", "isotiles", "doads", "resources",
                                                        "players"};

class OpenFaultsTest : public EditorMapFilesTest {
 protected:
  fs::path File(const std::string& base, SetFile file) const {
    return folder / (base + "." + std::string(kReadOrder[file]));
  }

  // A set with something in every file: a hill, two doads, two resource
  // fields, three start positions.
  void SaveSampleSet(const std::string& base) {
    ResetToStartup();
    BuildStartupMap();
    WriteCell(map, MapCell::Make(15, 64, 0, 1), 10, 20);
    WriteCell(map, MapCell::Make(0, 66, 1, 1), 11, 20);
    RecomputeAltitudeRange(map, Tool.CurrentAltitude);
    ComposeTerrain(map);
    PlaceDoad(map, 3, 320, 640);
    PlaceDoad(map, 1, 64, 96);
    PlaceResource(map, 400, 208, 2500, 2500);
    PlaceResource(map, 1616, 1616, 123, 4567);
    map.starts.PlayerStartTable[0] = PlayerStart{1936, 1936, 25000};
    map.starts.PlayerStartTable[2] = PlayerStart{-1, 80, 777};
    map.starts.PlayerStartTable[7] = PlayerStart{3216, 336, 25000};
    UseSet(folder / base);
    ASSERT_TRUE(MapFileFailures(WriteMapFiles(map)).empty());
  }

  // The map in memory when the damaged set is opened: another size, other
  // cells, lists and starts, so that every part a file leaves alone shows.
  void BuildPreviousMap() {
    ResetToStartup();
    map.settings.MapWidth = 94;
    map.settings.MapHeight = 62;
    Tool.CurrentAltitude = 40;
    FillNewTerrain(map, Tool.CurrentAltitude);
    WriteCell(map, MapCell::Make(8, 40, 1, 0), 3, 3);
    RecomputeAltitudeRange(map, Tool.CurrentAltitude);
    ComposeTerrain(map);
    PlaceDoad(map, 4, 640, 320);
    PlaceResource(map, 48, 48, 7, 9);
    map.starts.PlayerStartTable[5] = PlayerStart{272, 272, 5};
  }

  void Open(const std::string& base) {
    messages.clear();
    dialogAnswer = (folder / (base + ".isotiles")).string();
    OpenMap();
  }

  // The failures a message box lists: a heading, an empty line, then one
  // line for each.
  static size_t FilesListedIn(const std::string& message) {
    return static_cast<size_t>(std::count(message.begin(), message.end(), '\n')) - 1;
  }

  // Nothing the editor holds is past its capacity.
  void ExpectMapWithinCapacity(const std::string& what) const {
    EXPECT_LE(map.settings.MapWidth, 256u) << what;
    EXPECT_LE(map.settings.MapHeight, 256u) << what;
    EXPECT_LE(IsoCellsInUse(map), 16384u) << what;
    EXPECT_LE(map.settings.MinAltitude, map.settings.MaxAltitude) << what;
    EXPECT_GE(map.doads.LastIndex, -1) << what;
    EXPECT_LT(map.doads.LastIndex, kDoadCapacity) << what;
    EXPECT_GE(map.resources.LastIndex, -1) << what;
    EXPECT_LT(map.resources.LastIndex, kResourceCapacity) << what;
  }

  // The opened map draws: with the display and the artwork of start-up, a
  // frame at the view's start and one at the far corner of the map each
  // cover the whole view (two frames over different leftovers are equal).
  void ExpectFramesRender(const std::string& what) const {
    const DisplayStatus failed = StartDisplayWithArtwork();
    ASSERT_FALSE(failed) << what << ": " << failed->file;
    AllocateRadarImages();
    BuildRadarImage(map);
    Tool.ShowWalkMap = Tool.ShowAltitudeMap = Tool.ShowGrid = true;
    Tool.EditMode = kPlayersMode;  // the start marker and its preview
    InputLatch.MouseX = 790;
    InputLatch.MouseY = 600;
    const ViewOriginPoint corners[] = {{0, 0},
                                       {std::max<uint32_t>(map.settings.MapWidth, 25) - 25,
                                        std::max<uint32_t>(map.settings.MapHeight, 19) - 19}};
    for (const ViewOriginPoint origin : corners) {
      View.ViewOrigin = origin;
      View.ViewDirty = true;
      EXPECT_TRUE(FramesDrawTheWholeView()) << what << ": the view at " << origin.column << ", "
                                            << origin.row << " keeps pixels of the frame before";
    }
  }

  // The map that was opened saves under a new name without a message, and
  // that set, opened over the same previous map, gives it back (its tiles
  // only when the opened set's cells were read: a saved set always has
  // cells, so opening it composes them). Saved and opened once more it
  // stays as it is.
  void ExpectSaveAndReopenKeepTheMap(bool cellsWereRead, const std::string& what) {
    *opened = map;
    messages.clear();
    dialogAnswer = (folder / "saved.isotiles").string();
    SaveMapAs();
    EXPECT_TRUE(messages.empty()) << what << "\n" << (messages.empty() ? "" : messages[0]);

    BuildPreviousMap();
    Open("saved");
    *reopened = map;
    if (!cellsWereRead) opened->grids.TileGrid = reopened->grids.TileGrid;
    EXPECT_EQ(FirstDifference(*reopened, *opened), std::nullopt) << what;

    dialogAnswer = (folder / "again.isotiles").string();
    SaveMapAs();
    BuildPreviousMap();
    Open("again");
    EXPECT_EQ(FirstDifference(map, *reopened), std::nullopt) << what;
  }

  std::unique_ptr<MapData> previous = std::make_unique<MapData>();
  std::unique_ptr<MapData> opened = std::make_unique<MapData>();
  std::unique_ptr<MapData> reopened = std::make_unique<MapData>();
};

TEST_F(OpenFaultsTest, AMissingEmptyOrCutFileKeepsItsPartAndTellsTheUser) {
  constexpr int kMissing = -1;
  for (int file = kTerrain; file <= kPlayers; ++file) {
    for (int length : {kMissing, 0, 4, 8, 12, 16}) {
      const SetFile damaged = static_cast<SetFile>(file);
      const std::string what =
          std::string(kReadOrder[damaged]) +
          (length == kMissing ? " missing" : " of " + std::to_string(length) + " bytes");
      SaveSampleSet("set");
      const fs::path path = File("set", damaged);
      if (length == kMissing) {
        fs::remove(path);
      } else {
        fs::resize_file(path, static_cast<uintmax_t>(length));
      }
      BuildPreviousMap();
      *previous = map;
      Open("set");

      ExpectMapWithinCapacity(what);
      ASSERT_EQ(messages.size(), 1u) << what;
      EXPECT_EQ(FilesListedIn(messages[0]), 1u) << what << "\n" << messages[0];
      EXPECT_NE(messages[0].find(path.string() + ": "), std::string::npos) << what;
      // No file cut inside its header changes its part; with the whole
      // header but no records, the lists are emptied and the rest is kept.
      const bool headerRead = length >= 12;
      switch (damaged) {
        case kTerrain:
          EXPECT_EQ(map.settings.MapWidth, 94u) << what;
          EXPECT_EQ(map.settings.MapHeight, 62u) << what;
          break;
        case kIsoTiles:
          EXPECT_TRUE(map.grids.TerrainGrid == previous->grids.TerrainGrid) << what;
          break;
        case kDoads:
          EXPECT_EQ(map.doads.LastIndex, headerRead ? -1 : 0) << what;
          break;
        case kResources:
          EXPECT_EQ(map.resources.LastIndex, headerRead ? -1 : 0) << what;
          break;
        case kPlayers:
          EXPECT_EQ(map.starts, previous->starts) << what;
          break;
      }
      ExpectFramesRender(what);
      ExpectSaveAndReopenKeepTheMap(damaged != kIsoTiles || headerRead, what);
    }
  }
}

TEST_F(OpenFaultsTest, FilesAtAndPastEveryCapacityOpenWithinTheMap) {
  const auto doads = [](uint32_t count) {
    std::string bytes = Words({16, count - 1, 12, 0});
    for (uint32_t k = 0; k < count; ++k) bytes += Words({1, 32 * (k % 200), 64 * (k / 200)});
    return bytes;
  };
  const auto resources = [](uint32_t count) {
    std::string bytes = Words({16, count - 1, 16, 0});
    for (uint32_t k = 0; k < count; ++k) bytes += Words({32 * (k % 256) + 16, 16, 2500, 2500});
    return bytes;
  };
  const auto players = [](uint32_t count) {
    std::string bytes = Words({16, count, 12, 0});
    for (uint32_t k = 0; k < count; ++k) bytes += Words({320 * k + 16, 16, 1000 + k});
    return bytes;
  };
  const auto isotiles = [](uint32_t columns, uint32_t rows) {
    std::string bytes = Words({16, columns, rows, 0});
    for (uint32_t k = 0; k < columns * rows; ++k) bytes += Words({MapCell::Make(0, 60, 0, 1).word});
    return bytes;
  };
  const auto terrain = [this](uint32_t width, uint32_t height) {
    return Words({16, width, height, 0}) + FileContents(File("set", kTerrain)).substr(16);
  };
  struct Case {
    const char* name;
    SetFile file;
    std::function<std::string()> bytes;
    bool told;
  };
  const Case cases[] = {
      {"101 doads", kDoads, [&] { return doads(101); }, false},
      {"102 doads", kDoads, [&] { return doads(102); }, true},
      {"2049 resource fields", kResources, [&] { return resources(2049); }, false},
      {"2050 resource fields", kResources, [&] { return resources(2050); }, true},
      {"8 player records", kPlayers, [&] { return players(8); }, false},
      {"9 player records", kPlayers, [&] { return players(9); }, true},
      {"16,384 cells (128 x 128)", kIsoTiles, [&] { return isotiles(128, 128); }, false},
      {"16,512 cells (128 x 129)", kIsoTiles, [&] { return isotiles(128, 129); }, true},
      {"a 256 x 256 map", kTerrain, [&] { return terrain(256, 256); }, false},
      {"a 257 x 511 map", kTerrain, [&] { return terrain(257, 511); }, true},
  };
  for (const Case& c : cases) {
    SaveSampleSet("set");
    WriteTestFile(File("set", c.file), c.bytes());
    BuildPreviousMap();
    Open("set");

    ExpectMapWithinCapacity(c.name);
    EXPECT_EQ(messages.size(), c.told ? 1u : 0u) << c.name;
    if (c.told && !messages.empty()) {
      EXPECT_NE(messages[0].find(File("set", c.file).string() + ": "), std::string::npos) << c.name;
    }
    switch (c.file) {
      case kDoads:
        EXPECT_EQ(map.doads.LastIndex, kDoadCapacity - 1) << c.name;
        break;
      case kResources:
        EXPECT_EQ(map.resources.LastIndex, kResourceCapacity - 1) << c.name;
        break;
      case kPlayers:
        EXPECT_EQ(map.starts.PlayerStartTable[7].startAmount, 1007u) << c.name;
        break;
      case kIsoTiles:
        EXPECT_EQ(IsoCellsInUse(map), 16384u) << c.name;
        break;
      case kTerrain:
        EXPECT_EQ(map.settings.MapWidth, 256u) << c.name;
        EXPECT_EQ(map.settings.MapHeight, 256u) << c.name;
        break;
    }
    ExpectFramesRender(c.name);
    ExpectSaveAndReopenKeepTheMap(true, c.name);
  }
}

}  // namespace
}  // namespace tesk
