// Saving when the disk refuses: a write that fails at any byte of the set, a
// file system that fills up, a folder that cannot be written and a file
// that cannot be replaced. Each time the previous set stays byte-identical,
// the user is told once, the map in memory is whole, and once the obstacle
// is gone the next save writes the set.
#include <unistd.h>

#include <array>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/file_commands.h"
#include "document/map_file_set.h"
#include "editor_map_files.h"
#include "mounts.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"

namespace tesk {
namespace {
namespace fs = std::filesystem;

// The set's files in the order the writers write them.
constexpr std::array<std::string_view, 5> kWriteOrder = {"terrain", "doads", "resources",
                                                         "isotiles", "players"};
using SetBytes = std::array<std::string, 5>;

class SaveFaultsTest : public EditorMapFilesTest {
 protected:
  void TearDown() override {
    for (const fs::path& mount : mounts) Unmount(mount);
    EditorMapFilesTest::TearDown();
  }

  static SetBytes SetContents(const fs::path& base) {
    SetBytes all;
    for (size_t i = 0; i < kWriteOrder.size(); ++i) {
      all[i] = FileContents(base.string() + "." + std::string(kWriteOrder[i]));
    }
    return all;
  }
  static size_t FilesIn(const fs::path& dir) {
    size_t n = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir)) ++n;
    return n;
  }

  // Saves a sample map as dir/map, opens it with the open command and edits
  // it: the state a designer is in when pressing Save. Returns the set on
  // disk; edited holds the map in memory.
  SetBytes OpenEditedSampleSet(const fs::path& dir) {
    BuildSampleMap();
    UseSet(dir / "map");
    WriteMapFiles(map);
    ResetToStartup();

    dialogAnswer = (dir / "map.isotiles").string();
    OpenMap();
    PlaceDoad(map, 5, 64, 64);
    PlaceResource(map, 80, 80, 1, 2);
    map.starts.PlayerStartTable[2] = PlayerStart{1040, 1040, 25000};
    *edited = map;
    messages.clear();
    debug.clear();
    return SetContents(dir / "map");
  }

  // The save that just ran: nothing on disk changed, no temporary file is
  // left, the user was told once, naming failedFile, and the map is whole.
  void ExpectSaveRefused(const fs::path& dir, const SetBytes& before, std::string_view failedFile,
                         const std::string& what) {
    EXPECT_TRUE(SetContents(dir / "map") == before) << what;
    EXPECT_EQ(FilesIn(dir), 5u) << what;
    ASSERT_EQ(messages.size(), 1u) << what;
    EXPECT_TRUE(messages[0].starts_with("The map was not saved. No file on disk was changed"))
        << what << "\n"
        << messages[0];
    EXPECT_NE(messages[0].find((dir / "map.").string() + std::string(failedFile) + ": "),
              std::string::npos)
        << what << "\n"
        << messages[0];
    EXPECT_EQ(FirstDifference(map, *edited), std::nullopt) << what;
  }

  // With the obstacle gone the editor saves as usual, telling nothing, and
  // the set reads back as the map that was in memory.
  void ExpectNextSaveWorks(const fs::path& dir, const std::string& what) {
    messages.clear();
    SaveMap();
    EXPECT_TRUE(messages.empty()) << what << "\n" << (messages.empty() ? "" : messages[0]);
    EXPECT_EQ(FilesIn(dir), 5u) << what;
    ResetToStartup();
    dialogAnswer = (dir / "map.isotiles").string();
    OpenMap();
    EXPECT_TRUE(messages.empty()) << what;
    EXPECT_EQ(FirstDifference(map, *edited), std::nullopt) << what;
  }

  std::unique_ptr<MapData> edited = std::make_unique<MapData>();
  std::vector<fs::path> mounts;
};

TEST_F(SaveFaultsTest, AWriteFailingAtAnyFileBoundaryKeepsTheOldSet) {
  // The sizes of the files the edited map gives, from a save that works.
  OpenEditedSampleSet(folder);
  UseSet(folder / "sizes");
  WriteMapFiles(map);
  std::array<int64_t, 5> sizes{};
  for (size_t i = 0; i < sizes.size(); ++i) {
    sizes[i] =
        static_cast<int64_t>(fs::file_size(folder / ("sizes." + std::string(kWriteOrder[i]))));
  }
  fs::create_directories(folder / "set");

  // Inside every file: its first byte, each header field, the first payload
  // byte, the middle and the last byte.
  int64_t start = 0;
  int faults = 0;
  for (size_t file = 0; file < sizes.size(); ++file) {
    const int64_t size = sizes[file];
    std::set<int64_t> offsets = {0, 4, 8, 12, 16, size / 2, size - 1};
    for (int64_t offset : offsets) {
      if (offset >= size) continue;
      const std::string what = std::string(kWriteOrder[file]) + " byte " + std::to_string(offset);
      fs::remove_all(folder / "set");
      fs::create_directories(folder / "set");
      const SetBytes before = OpenEditedSampleSet(folder / "set");
      FailFileWritesAfter(start + offset);
      SaveMap();
      FailFileWritesAfter(-1);
      ++faults;
      ExpectSaveRefused(folder / "set", before, kWriteOrder[file], what);
      ExpectNextSaveWorks(folder / "set", what);
    }
    start += size;
  }
  EXPECT_EQ(faults, 35);
}

TEST_F(SaveFaultsTest, AFileSystemThatFillsUpKeepsTheOldSet) {
  // A set as written takes 85 pages of 4 KiB: 400k leaves no room for the
  // new .terrain, 640k room for it but not for the new .isotiles.
  struct Case {
    const char* size;
    std::string_view failedFile;
  };
  for (const Case& c : {Case{"400k", "terrain"}, Case{"640k", "isotiles"}}) {
    const fs::path disk = folder / ("disk" + std::string(c.size));
    fs::create_directories(disk);
    std::string why;
    if (!MountTmpfs(disk, "2m", why)) {
      GTEST_SKIP() << "cannot make a small tmpfs here (" << why
                   << "); the failing-write hook stands in for a full disk";
    }
    mounts.push_back(disk);
    const SetBytes before = OpenEditedSampleSet(disk);
    ASSERT_TRUE(ResizeTmpfs(disk, c.size, why)) << why;
    SaveMap();
    ExpectSaveRefused(disk, before, c.failedFile, c.size);
    EXPECT_NE(debug.find("\r\nSave Error3"), std::string::npos) << c.size;

    ASSERT_TRUE(ResizeTmpfs(disk, "2m", why)) << why;
    ExpectNextSaveWorks(disk, c.size);
  }
}

TEST_F(SaveFaultsTest, AFolderWithoutWritePermissionKeepsTheOldSet) {
  const fs::path locked = folder / "locked";
  fs::create_directories(locked);
  const SetBytes before = OpenEditedSampleSet(locked);
  const bool root = ::geteuid() == 0;
  std::string why;
  if (root) {
    // Root writes whatever the permissions say; a read-only mount stops it.
    if (!BindReadOnly(locked, why)) GTEST_SKIP() << "cannot make a read-only mount: " << why;
    mounts.push_back(locked);
  } else {
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
  }
  SaveMap();
  ExpectSaveRefused(locked, before, "terrain", "read-only folder");
  EXPECT_NE(debug.find("\r\nSave Error1"), std::string::npos);

  if (root) {
    Unmount(locked);
  } else {
    fs::permissions(locked, fs::perms::owner_all);
  }
  ExpectNextSaveWorks(locked, "folder writable again");
}

TEST_F(SaveFaultsTest, AReadOnlyFileOfTheSetKeepsTheWholeOldSet) {
  const SetBytes before = OpenEditedSampleSet(folder);
  const fs::path players = folder / "map.players";  // the last one written
  const bool root = ::geteuid() == 0;
  std::string why;
  if (root) {
    if (!BindReadOnly(players, why)) GTEST_SKIP() << "cannot make a read-only mount: " << why;
    mounts.push_back(players);
  } else {
    fs::permissions(players, fs::perms::owner_read);
  }
  SaveMap();
  ExpectSaveRefused(folder, before, "players", "read-only .players");

  if (root) {
    Unmount(players);
  } else {
    fs::permissions(players, fs::perms::owner_read | fs::perms::owner_write);
  }
  ExpectNextSaveWorks(folder, "file writable again");
}

}  // namespace
}  // namespace tesk
