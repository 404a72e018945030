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
#include "core/editor_state.h"
#include "document/map_file_set.h"
#include "document/open_save.h"
#include "editor_map_files.h"
#include "mounts.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "platform/file_set.h"
#include "region/region_file.h"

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

  // The folder a save leaves when it is killed at the first step after which
  // the set is mixed (failedRename -1: committing; 3: rolling back), or,
  // with wholeNew, the first step after which every file is the new one and
  // the journal is still there.
  Folder InterruptedSave(int failedRename, bool wholeNew = false) {
    const auto save = [this] {
      BuildNewMap();
      SaveMapSet(map, SetPath());
    };
    for (int step = 1; step < 200; ++step) {
      Restore(oldFiles);
      if (!RunKilledBeforeStep(step, save, failedRename)) break;
      const Folder left = Contents();
      int newOnes = 0, oldOnes = 0;
      for (const auto& [name, bytes] : newFiles) {
        newOnes += left.contains(name) && left.at(name) == bytes;
        oldOnes += left.contains(name) && left.at(name) == oldFiles[name];
      }
      if (!left.contains(".map.journal")) continue;
      if (wholeNew ? newOnes == 5 : newOnes > 0 && oldOnes > 0) return left;
    }
    ADD_FAILURE() << "no step leaves that state";
    return {};
  }
  // The five targets replaced by files, the rest of the folder kept.
  static Folder WithSet(Folder left, const Folder& files) {
    for (const auto& [name, bytes] : files) left[name] = bytes;
    return left;
  }
  // What a folder holds beside the set and its journal.
  Folder Beside(Folder left) const {
    for (const auto& [name, bytes] : oldFiles) left.erase(name);
    left.erase(kJournal);
    return left;
  }
  static constexpr const char* kJournal = ".map.journal";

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

TEST_F(InterruptedSaveTest, AReadingCommandTellsOfAnInterruptedSaveAndChangesNothing) {
  // What tesk-map's reading commands and Paste From File do: tell, change
  // nothing. The editor's Open then puts the set in order.
  const Folder interrupted = InterruptedSave(-1);
  Restore(interrupted);
  ResetToStartup();
  const MapSetReport read =
      OpenMapSet(map, SetPath(), Tool.CurrentAltitude, FileSetRecoveryMode::kReportOnly);
  EXPECT_EQ(read.interruptedSave.outcome, FileSetRecovery::kFound);
  EXPECT_TRUE(read.interruptedSave.mixed);
  EXPECT_NE(InterruptedSaveText(read.interruptedSave).find("this command changes no file"),
            std::string::npos);
  EXPECT_EQ(Contents(), interrupted);
  Region region;
  MapSetReport pasted;
  ImportRegion(SetPath(), region, pasted);
  EXPECT_EQ(pasted.interruptedSave.outcome, FileSetRecovery::kFound);
  EXPECT_EQ(Contents(), interrupted);
  EXPECT_EQ(OpenAfterInterruption("the editor's open"), Found::kNew);
}

TEST_F(InterruptedSaveTest, AJournalThatDoesNotMatchTheFilesChangesNothingUntilASaveReplacesIt) {
  const Folder committing = InterruptedSave(-1);
  const Folder rollingBack = InterruptedSave(3);
  Folder alteredTemporary = committing;
  for (auto& [name, bytes] : alteredTemporary) {
    if (name.starts_with("map.isotiles.tesk-")) bytes[20] ^= 1;
  }
  Folder planted = oldFiles;
  planted[kJournal] = std::string(200, 'x');
  const struct {
    const char* what;
    Folder folder;
    const Folder* readAs;  // the set the open then reads, or nullptr for a mix
  } cases[] = {
      // The user copied the old set back by hand over a stale journal.
      {"the old set copied back", WithSet(committing, oldFiles), &oldFiles},
      // A journal rolling back a save that the set is no longer.
      {"a rollback beside the new set", WithSet(rollingBack, newFiles), &newFiles},
      {"a temporary file changed", alteredTemporary, nullptr},
      {"bytes that are no journal", planted, &oldFiles},
  };
  for (const auto& c : cases) {
    Restore(c.folder);
    ResetToStartup();
    const MapSetReport report = OpenMapSet(SetPath());
    EXPECT_EQ(report.interruptedSave.outcome, FileSetRecovery::kMismatched) << c.what;
    EXPECT_EQ(Contents(), c.folder) << c.what;
    if (c.readAs != nullptr) {
      EXPECT_EQ(FirstDifference(map, c.readAs == &oldFiles ? *oldMap : *newMap), std::nullopt)
          << c.what;
    }
    // A journal that matches nothing can recover nothing: a save goes ahead,
    // its own journal takes that one's place, and the files it names stay.
    BuildNewMap();
    EXPECT_TRUE(WholeSetDone(SaveMapSet(map, SetPath()))) << c.what;
    EXPECT_EQ(Contents(), WithSet(Beside(c.folder), newFiles)) << c.what;
    ResetToStartup();
    EXPECT_EQ(OpenMapSet(SetPath()).interruptedSave.outcome, FileSetRecovery::kNone) << c.what;
    EXPECT_EQ(FirstDifference(map, *newMap), std::nullopt) << c.what;
  }
}

TEST_F(InterruptedSaveTest, ASaveOverAJournalThatMatchesNothingKilledAtAnyStepLeavesAWholeSet) {
  // A stale journal beside the old set, copied back by hand.
  const Folder stale = WithSet(InterruptedSave(-1), oldFiles);
  const Folder beside = Beside(stale);
  const auto save = [this] {
    BuildNewMap();
    SaveMapSet(map, SetPath());
  };
  int kills = 0, kept = 0, old = 0;
  for (int step = 1;; ++step) {
    Restore(stale);
    if (!RunKilledBeforeStep(step, save)) break;
    ++kills;
    ResetToStartup();
    const MapSetReport report = OpenMapSet(SetPath());
    Folder now = Contents();
    // Killed before it was removed, the stale journal is still the one there.
    const bool staleKept = now.contains(kJournal) && now[kJournal] == stale.at(kJournal);
    if (staleKept) now.erase(kJournal);
    const bool isOld = now == WithSet(beside, oldFiles), isNew = now == WithSet(beside, newFiles);
    EXPECT_TRUE(isOld || isNew) << "step " << step << ": " << now.size() << " files";
    EXPECT_TRUE(!staleKept || isOld) << "step " << step;
    EXPECT_EQ(report.interruptedSave.outcome == FileSetRecovery::kMismatched, staleKept)
        << "step " << step;
    EXPECT_EQ(FirstDifference(map, isNew ? *newMap : *oldMap), std::nullopt) << "step " << step;
    kept += staleKept;
    old += isOld;
  }
  // The save that was not killed replaced the set and the journal.
  EXPECT_EQ(Contents(), WithSet(beside, newFiles));
  EXPECT_GT(kept, 0);
  EXPECT_GT(old, kept);
  EXPECT_LT(old, kills);
}

TEST_F(InterruptedSaveTest, AnOpenThatCannotWriteTheFolderLeavesAFinishedCommitFinished) {
  const Folder finished = InterruptedSave(-1, true);
  Restore(finished);
  std::string why;
  if (!BindReadOnly(folder, why)) GTEST_SKIP() << why;
  for (int open = 0; open < 2; ++open) {
    ResetToStartup();
    const MapSetReport report = OpenMapSet(SetPath());
    EXPECT_EQ(report.interruptedSave.outcome, FileSetRecovery::kFound);
    EXPECT_NE(report.interruptedSave.error.find("cannot be written"), std::string::npos);
  }
  Unmount(folder);
  EXPECT_EQ(Contents(), finished);
  // The journal was not turned into a rollback: a user who can write the
  // folder finds the new set.
  EXPECT_EQ(OpenAfterInterruption("after the read-only opens"), Found::kNew);
}

TEST_F(InterruptedSaveTest, ASaveThroughALinkedFolderIsRecoveredByEitherPath) {
  const fs::path link = folder.parent_path() / (folder.filename().string() + "-link");
  fs::create_directory_symlink(folder, link);
  const std::string linked = (link / "map.isotiles").string();
  for (const bool byLink : {false, true}) {
    const auto save = [this, &linked] {
      BuildNewMap();
      SaveMapSet(map, linked);
    };
    int step = 1;
    for (;; ++step) {
      Restore(oldFiles);
      ASSERT_TRUE(RunKilledBeforeStep(step, save));
      const Folder left = Contents();
      if (left.contains(".map.journal") && left.at("map.isotiles") == newFiles["map.isotiles"]) {
        break;
      }
    }
    ResetToStartup();
    const MapSetReport report = OpenMapSet(byLink ? linked : SetPath());
    EXPECT_EQ(report.interruptedSave.outcome, FileSetRecovery::kFinished) << byLink;
    EXPECT_EQ(Contents(), newFiles) << byLink;
    EXPECT_TRUE(WholeSetDone(SaveMapSet(map, byLink ? SetPath() : linked))) << byLink;
  }
  fs::remove(link);
}

}  // namespace
}  // namespace tesk
