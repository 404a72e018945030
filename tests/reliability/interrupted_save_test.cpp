// Saves that are killed or fail part-way. A child process saves a new map
// over an old set that differs from it in every file and is killed with
// SIGKILL just before one step that changes the disk, for every step in
// turn; then the open that comes next is killed at each of its steps too.
// Whatever the moment, the next open finds the whole old set or the whole
// new set, reads that map and leaves no other file beside it. A replacement
// that fails in the middle of the commit puts back the files replaced
// before it.
#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "app/document_edits.h"
#include "app/file_commands.h"
#include "document/map_file_set.h"
#include "document/open_save.h"
#include "editor_map_files.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "platform/file_set.h"

namespace tesk {
namespace {
namespace fs = std::filesystem;

using Folder = std::map<std::string, std::string>;  // file name: bytes

int stepsBeforeKill = 0;
int renamesBeforeFailure = -1;  // the rename that fails; -1: none
bool KillAtStep(FileSetStep step) {
  if (--stepsBeforeKill == 0) ::raise(SIGKILL);
  return step != FileSetStep::kRename || renamesBeforeFailure-- != 0;
}

// Runs work in a child process that is killed just before its step-th step
// that changes the disk, failing its failedRename-th rename (from 0) when
// that is not -1. True when it was killed; false when work ended first.
bool RunKilledBeforeStep(int step, const std::function<void()>& work, int failedRename = -1) {
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    stepsBeforeKill = step;
    renamesBeforeFailure = failedRename;
    SetFileSetStepHook(KillAtStep);
    work();
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFEXITED(status)) {
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

class InterruptedSaveTest : public EditorMapFilesTest {
 protected:
  // The old map is the sample map (BuildSampleMap). The new one differs in
  // every file: another size and altitude, other doads, fields and starts.
  void BuildNewMap() {
    ResetToStartup();
    BuildStartupMap();
    StartNewMap(126, 94, 32);
    PlaceDoad(map, 1, 64, 64);
    PlaceDoad(map, 5, 640, 64);
    PlaceResource(map, 1200, 1200, 1, 2);
    map.starts.PlayerStartTable[4] = PlayerStart{1040, 1040, 25000};
  }
  std::string SetPath() const { return (folder / "map.isotiles").string(); }

  Folder Contents() const {
    Folder files;
    for (const auto& entry : fs::directory_iterator(folder)) {
      files[entry.path().filename().string()] = FileContents(entry.path());
    }
    return files;
  }
  void Restore(const Folder& files) const {
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& [name, bytes] : files) WriteTestFile(folder / name, bytes);
  }
  // Writes the map built by build as the set, and returns the folder and
  // the map as an open reads it.
  void SaveAs(const std::function<void()>& build, Folder& files, MapData& opened) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    build();
    ASSERT_TRUE(MapFileFailures(SaveMapSet(map, SetPath())).empty());
    files = Contents();
    ASSERT_EQ(files.size(), 5u);
    ResetToStartup();
    OpenMapSet(SetPath());
    opened = map;
  }

  // What the open after an interruption found. Fails the test unless the
  // folder holds exactly the old or the new set, the map is that set's and
  // the report says what the open did.
  enum class Found { kOld, kNew, kMixed };
  Found OpenAfterInterruption(const std::string& what) {
    ResetToStartup();
    const MapSetReport report = OpenMapSet(SetPath());
    const Folder now = Contents();
    const bool isOld = now == oldFiles, isNew = now == newFiles;
    EXPECT_TRUE(isOld || isNew) << what << ": " << now.size() << " files";
    EXPECT_EQ(FirstDifference(map, isNew ? *newMap : *oldMap), std::nullopt) << what;
    EXPECT_TRUE(MapFileFailures(report).empty()) << what;
    EXPECT_EQ(MapSetReportMessage(report), InterruptedSaveText(report.interruptedSave)) << what;
    const FileSetRecovery outcome = report.interruptedSave.outcome;
    if (isOld) {
      EXPECT_TRUE(outcome == FileSetRecovery::kNone || outcome == FileSetRecovery::kDiscarded ||
                  outcome == FileSetRecovery::kRolledBack)
          << what;
    } else {
      EXPECT_TRUE(outcome == FileSetRecovery::kNone || outcome == FileSetRecovery::kFinished)
          << what;
    }
    ++outcomes[outcome];
    return isOld ? Found::kOld : isNew ? Found::kNew : Found::kMixed;
  }

  void SetUp() override {
    EditorMapFilesTest::SetUp();
    SaveAs([this] { BuildSampleMap(); }, oldFiles, *oldMap);
    SaveAs([this] { BuildNewMap(); }, newFiles, *newMap);
    for (const auto& [name, bytes] : oldFiles) {
      ASSERT_NE(bytes, newFiles[name]) << name << " is the same in both maps";
    }
  }
  void TearDown() override {
    SetFileSetStepHook(nullptr);
    EditorMapFilesTest::TearDown();
  }

  Folder oldFiles, newFiles;
  std::unique_ptr<MapData> oldMap = std::make_unique<MapData>();
  std::unique_ptr<MapData> newMap = std::make_unique<MapData>();
  std::map<FileSetRecovery, int> outcomes;
};

TEST_F(InterruptedSaveTest, AKillAtAnyStepOfTheSaveOrOfTheNextOpenLeavesAWholeSet) {
  const auto save = [this] {
    BuildNewMap();
    SaveMapSet(map, SetPath());
  };
  const auto open = [this] { OpenMapSet(SetPath()); };
  // Saves that go well until killed, and saves whose fourth replacement
  // (.isotiles) fails, so that the commit is rolling back when killed.
  struct Figures {
    int steps = 0, saveKills = 0, old = 0, openKills = 0, mixed = 0;
  };
  for (const int failedRename : {-1, 3}) {
    Figures figures;
    outcomes.clear();
    for (int step = 1;; ++step) {
      Restore(oldFiles);
      if (!RunKilledBeforeStep(step, save, failedRename)) break;
      figures.steps = step;
      ++figures.saveKills;
      const Folder interrupted = Contents();
      // The open that follows, killed at each of its own steps.
      for (int openStep = 1;; ++openStep) {
        Restore(interrupted);
        if (!RunKilledBeforeStep(openStep, open)) break;
        ++figures.openKills;
        const Found found = OpenAfterInterruption("save step " + std::to_string(step) +
                                                  ", open step " + std::to_string(openStep));
        figures.mixed += found == Found::kMixed;
      }
      Restore(interrupted);
      const Found found = OpenAfterInterruption("save step " + std::to_string(step));
      figures.old += found == Found::kOld;
      figures.mixed += found == Found::kMixed;
    }
    // The save that was not killed replaced the whole set, or none of it.
    EXPECT_EQ(Contents(), failedRename < 0 ? newFiles : oldFiles);
    EXPECT_EQ(figures.mixed, 0);
    EXPECT_GT(figures.old, 0);
    EXPECT_LT(figures.old, figures.saveKills);
    EXPECT_GT(
        outcomes[failedRename < 0 ? FileSetRecovery::kFinished : FileSetRecovery::kRolledBack], 0);
    std::printf(
        "interrupted saves%s: %d steps, %d kills of the save (%d left the old set, %d the new), "
        "%d kills of the open after it; outcomes of the opens: %d nothing to do, %d discarded, "
        "%d finished, %d rolled back; mixed sets: %d\n",
        failedRename < 0 ? "" : " with a failing replacement", figures.steps, figures.saveKills,
        figures.old, figures.saveKills - figures.old, figures.openKills,
        outcomes[FileSetRecovery::kNone], outcomes[FileSetRecovery::kDiscarded],
        outcomes[FileSetRecovery::kFinished], outcomes[FileSetRecovery::kRolledBack],
        figures.mixed);
  }
}

TEST_F(InterruptedSaveTest, AFileThatCannotBeReplacedPutsBackTheOnesReplacedBeforeIt) {
  // .players, the last one replaced, made append-only: it can be neither
  // renamed nor given a second name.
  Restore(oldFiles);
  const fs::path players = folder / "map.players";
  const int descriptor = ::open(players.c_str(), O_RDONLY);
  int flags = 0;
  const bool set = ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0 &&
                   (flags |= FS_APPEND_FL, ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0);
  if (!set) {
    ::close(descriptor);
    GTEST_SKIP() << "cannot make a file append-only here (no privilege, or the file system has "
                    "no such flag); FileSetTest fails each replacement through its hook";
  }
  BuildNewMap();
  UseSet(folder / "map");
  Document.UntitledFlag = 0;
  messages.clear();
  SaveMap();
  flags &= ~FS_APPEND_FL;
  ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags);
  ::close(descriptor);

  EXPECT_EQ(Contents(), oldFiles);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].starts_with("The map was not saved. No file on disk was changed:"))
      << messages[0];
  EXPECT_NE(messages[0].find(players.string() + ": could not replace the file on disk: "),
            std::string::npos)
      << messages[0];
  messages.clear();
  SaveMap();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(Contents(), newFiles);
}

}  // namespace
}  // namespace tesk
