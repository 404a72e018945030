// Autosave and recovery in the running editor: the recovery set written
// while there are unsaved changes, beside the session and never over the
// user's files; gone once the map is saved and at a clean exit; a set left
// by an editor that did not exit cleanly offered at the next start; and a
// real editor process killed with SIGKILL whose map comes back byte for
// byte.
#include "app/recovery.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <array>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "app/autosave.h"
#include "app/document_map.h"
#include "app/left_recovery_sets.h"
#include "app/resources.h"
#include "document/document.h"
#include "document/map_file_set.h"
#include "document/map_file_writers.h"
#include "document/modified_flag.h"
#include "document/open_save.h"
#include "editor_window_fixture.h"
#include "objects/doads.h"
#include "platform/file_set.h"
#include "platform/folders.h"
#include "support/fixture_files.h"
#include "support/set_bytes.h"

extern char** environ;

namespace tesk {
namespace {
namespace fs = std::filesystem;

constexpr const char* kSharedFolderVariable = "TESK_RECOVERY_TEST_FOLDER";

class RecoveryTest : public EditorWindowTest {
 protected:
  void SetUp() override {
    // A child editor started by a test works in its parent's folder.
    const char* shared = std::getenv(kSharedFolderVariable);
    if (shared != nullptr) {
      folder = shared;
    } else {
      char name[] = "/tmp/tesk_recovery_XXXXXX";
      ASSERT_NE(mkdtemp(name), nullptr);
      folder = name;
    }
    ASSERT_EQ(setenv("XDG_STATE_HOME", (folder / "state").c_str(), 1), 0);
    EditorWindowTest::SetUp();
  }
  void TearDown() override {
    EditorWindowTest::TearDown();
    unsetenv("XDG_STATE_HOME");
    if (std::getenv(kSharedFolderVariable) == nullptr) fs::remove_all(folder);
  }

  fs::path RecoveryRoot() const { return folder / "state" / "tesk-mapedit" / "recovery"; }
  std::vector<fs::path> SessionFolders() const {
    std::vector<fs::path> found;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(RecoveryRoot(), ec)) found.push_back(entry);
    return found;
  }
  // This process's recovery folder, or an empty path.
  fs::path OwnSessionFolder() const {
    const std::string prefix = std::to_string(::getpid()) + "-";
    for (const fs::path& session : SessionFolders()) {
      if (session.filename().string().starts_with(prefix)) return session;
    }
    return {};
  }
  static SetBytes SetIn(const fs::path& base) {
    SetBytes bytes;
    for (size_t i = 0; i < bytes.size(); ++i) {
      bytes[i] = FileContents(base.string() + "." + std::string(kMapSetReadOrder[i]));
    }
    return bytes;
  }
  static SetBytes Encoded() {
    const auto text = [](const std::vector<uint8_t>& b) { return std::string(b.begin(), b.end()); };
    return {text(EncodeTerrainFile(DocumentMap)), text(EncodeIsoTilesFile(DocumentMap)),
            text(EncodeDoadsFile(DocumentMap)), text(EncodeResourcesFile(DocumentMap)),
            text(EncodePlayersFile(DocumentMap))};
  }
  static std::string Caption() { return Widget(Shell.MainWindow)->windowTitle().toStdString(); }

  void SaveAs(const fs::path& path) {
    fileDialogAnswer = path.string();
    ChooseMenu(kMenuSaveMapAs);
    fileDialogAnswer.clear();
  }
  // A few edits as the designer makes them: a hill, a tree, a painted square.
  static void EditTheMap() {
    MoveMouse(300, 250);
    PressKey(Qt::Key_8);
    Pass();
    ReleaseKey(Qt::Key_8);
    Pass();
    TapKey(Qt::Key_Space);
    TapKey(Qt::Key_Space);  // Doads
    Click(Qt::RightButton, 600, 400);
    Pass();
    MoveMouse(100, 100);
    PressKey(Qt::Key_E);
    Click(Qt::LeftButton, 100, 100);
    Pass();
    ReleaseKey(Qt::Key_E);
    Pass();
  }
  // Runs the loop until the own recovery set holds the map as it is now.
  bool AutosaveShows(const SetBytes& expected, int milliseconds) {
    for (int waited = 0; waited < milliseconds; waited += 10) {
      Pass();
      const fs::path session = OwnSessionFolder();
      if (!session.empty() && SetIn(session / "map") == expected) return true;
      QTest::qWait(10);
    }
    return false;
  }
  // Clicks a button of the next question box, keeping its text.
  void AnswerNextQuestion(QMessageBox::StandardButton standard, bool restore = false) {
    WhenModalShows([this, standard, restore](QDialog& dialog) {
      auto* box = qobject_cast<QMessageBox*>(&dialog);
      ASSERT_NE(box, nullptr);
      shownQuestions.push_back(box->text().toStdString());
      QAbstractButton* button = restore ? box->buttons().front() : box->button(standard);
      ASSERT_NE(button, nullptr);
      EXPECT_EQ(button->text() == "&Restore", restore);
      QTest::mouseClick(button, Qt::LeftButton);
    });
  }
  // A recovery folder as an editor that did not exit cleanly leaves it: its
  // lock free, its origin, and the map in memory as its set.
  fs::path LeaveDeadSession(const std::string& name, const std::string& origin) {
    const fs::path session = RecoveryRoot() / name;
    fs::create_directories(session);
    std::ofstream(session / "lock").close();
    std::ofstream(session / "origin", std::ios::binary) << origin;
    EXPECT_TRUE(WholeSetDone(SaveMapSetCopy(DocumentMap, (session / "map.isotiles").string())));
    return session;
  }

  fs::path folder;
  std::vector<std::string> shownQuestions;
};

TEST_F(RecoveryTest, TheAutosaveWritesTheChangesBesideTheSessionAndGoesWhenTheyAreSaved) {
  SetAutosaveSeconds(1);
  StartAutosave();
  SaveAs(folder / "mine.isotiles");
  const SetBytes saved = SetIn(folder / "mine");
  const std::string caption = "Tesk Map Editor v0.07 - " + (folder / "mine.isotiles").string();
  EditTheMap();
  const SetBytes edited = Encoded();
  ASSERT_NE(Differences(edited, saved), "");
  const std::string debugBefore = debug;
  const DocumentState identity = Document;

  ASSERT_TRUE(AutosaveShows(edited, 5000)) << "no autosave within 5 seconds";
  const fs::path session = OwnSessionFolder();
  EXPECT_EQ(fs::status(session).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(FileContents(session / "origin"), "tesk-mapedit recovery 1\n0\n" +
                                                  std::to_string(Document.ExtensionOffset) + "\n" +
                                                  std::string(MapPathText()));
  // The session is as it was: its files, name, caption, mark and debug texts.
  EXPECT_EQ(Differences(SetIn(folder / "mine"), saved), "");
  EXPECT_EQ(std::memcmp(&Document, &identity, sizeof Document), 0);
  EXPECT_EQ(Caption(), caption + "*");
  EXPECT_TRUE(IsMapModified());
  EXPECT_EQ(debug, debugBefore);

  // Saved: the recovery set goes at once, and no tick writes it again.
  ChooseMenu(kMenuSaveMap);
  EXPECT_EQ(Differences(SetIn(folder / "mine"), edited), "");
  EXPECT_FALSE(fs::exists(session / "map.isotiles"));
  EXPECT_FALSE(fs::exists(session / "origin"));
  for (int i = 0; i < 150; ++i) {
    Pass();
    QTest::qWait(10);
  }
  EXPECT_FALSE(fs::exists(session / "map.isotiles"));
  EXPECT_TRUE(fs::exists(session / "lock"));

  // A clean exit removes the folder.
  PostMenuCommand(kMenuExit);
  EXPECT_FALSE(RunLoopPass());
  EXPECT_FALSE(fs::exists(session));
}

TEST_F(RecoveryTest, TheAutosavesTimerWakesTheLoopThatWaitsForMessages) {
  SetAutosaveSeconds(1);
  StartAutosave();
  EditTheMap();
  const SetBytes edited = Encoded();
  // Each turn sleeps until a message comes; nothing but the timer sends one.
  for (int turn = 0; turn < 50 && OwnSessionFolder().empty(); ++turn) ASSERT_TRUE(RunLoopTurn());
  ASSERT_FALSE(OwnSessionFolder().empty()) << "no autosave";
  EXPECT_EQ(Differences(SetIn(OwnSessionFolder() / "map"), edited), "");
}

TEST_F(RecoveryTest, ALeftSetIsOfferedAndEachAnswerDoesWhatItSays) {
  const std::string named = (folder / "desert.isotiles").string();
  const std::string origin =
      "tesk-mapedit recovery 1\n0\n" + std::to_string(ExtensionOffsetOf(named)) + "\n" + named;
  QuestionRecorder::Uninstall();  // the real box
  // The question names the time of the autosave in local time: here UTC's.
  const char* const zone = getenv("TZ");
  const std::string zoneBefore = zone == nullptr ? "" : zone;
  setenv("TZ", "UTC", 1);
  tzset();
  for (const auto answer : {QMessageBox::Cancel, QMessageBox::Discard, QMessageBox::NoButton}) {
    // The left map: the start-up map with a doad; then this editor's own map.
    ClearGridsAndSettings(DocumentMap);
    FillNewTerrain(DocumentMap, ToolState{}.CurrentAltitude);
    PlaceDoad(DocumentMap, 1, 96, 96);
    const SetBytes left = Encoded();
    const fs::path session = LeaveDeadSession("4242-AbCdEf", origin);
    DoadList.LastIndex = -1;
    const SetBytes own = Encoded();
    shownQuestions.clear();

    // Last autosaved at 14:05 on 3 January 2027 (UTC).
    const timespec autosaved[2] = {{1798985100, 0}, {1798985100, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, (session / "map.isotiles").c_str(), autosaved, 0), 0);

    AnswerNextQuestion(answer, answer == QMessageBox::NoButton);
    OfferLeftRecoverySets();
    ASSERT_EQ(shownQuestions.size(), 1u);
    EXPECT_EQ(shownQuestions[0],
              "The editor did not exit cleanly. The map \u201cdesert.isotiles\u201d (256 x 256 "
              "squares), with the changes made until its last autosave at 14:05 on 2027-01-03, "
              "was kept. Restore it?");
    if (answer == QMessageBox::Cancel) {
      EXPECT_TRUE(fs::exists(session / "map.isotiles"));
      EXPECT_EQ(Differences(Encoded(), own), "");
    } else if (answer == QMessageBox::Discard) {
      EXPECT_FALSE(fs::exists(session));
      EXPECT_EQ(Differences(Encoded(), own), "");
    } else {
      EXPECT_EQ(Differences(Encoded(), left), "");
      EXPECT_EQ(MapPathText(), named);
      EXPECT_EQ(Document.UntitledFlag, 0u);
      EXPECT_TRUE(IsMapModified());
      EXPECT_EQ(Caption(), "Tesk Map Editor v0.07 - " + named + "*");
      // Held by this editor's own recovery set now.
      EXPECT_FALSE(fs::exists(session));
      EXPECT_EQ(Differences(SetIn(OwnSessionFolder() / "map"), left), "");
    }
  }
  if (zone == nullptr) {
    unsetenv("TZ");
  } else {
    setenv("TZ", zoneBefore.c_str(), 1);
  }
  tzset();
}

// The step hook of an autosave killed while it replaces the origin: the
// rename fails, and nothing after it is cleaned up.
bool StopAtTheRename(FileSetStep step) {
  return step != FileSetStep::kRename && step != FileSetStep::kRestore &&
         step != FileSetStep::kRemove;
}

TEST_F(RecoveryTest, WhatAnInterruptedAutosaveLeftBesideAKeptMapIsTidiedAtTheNextStart) {
  const std::string origin = "tesk-mapedit recovery 1\n1\n0\nUntitled";
  const fs::path session = LeaveDeadSession("4343-AbCdEf", origin);
  const std::string originPath = (session / "origin").string();
  FileSetWrite set;
  std::string error;
  ASSERT_TRUE(BeginFileSet((session / ".origin.journal").string(), {originPath}, set, error));
  ASSERT_TRUE(OpenFileSetMember(set, 0, error)) << error;
  ASSERT_TRUE(WriteFileSetMember(set, 0, "newer", 5));
  SetFileSetStepHook(StopAtTheRename);
  CommitFileSet(set);
  SetFileSetStepHook(nullptr);
  std::set<std::string> left;
  for (const auto& entry : fs::directory_iterator(session)) {
    left.insert(entry.path().filename().string());
  }
  ASSERT_TRUE(left.contains(".origin.journal"));
  ASSERT_GT(left.size(), 7u);

  QuestionRecorder::Uninstall();  // the real box
  AnswerNextQuestion(QMessageBox::Cancel);
  OfferLeftRecoverySets();
  ASSERT_EQ(shownQuestions.size(), 1u);
  std::set<std::string> kept;
  for (const auto& entry : fs::directory_iterator(session)) {
    kept.insert(entry.path().filename().string());
  }
  EXPECT_EQ(kept, (std::set<std::string>{"lock", "origin", "map.terrain", "map.isotiles",
                                         "map.doads", "map.resources", "map.players"}));
  EXPECT_EQ(FileContents(session / "origin"), origin);
}

TEST_F(RecoveryTest, FoldersOfRunningEditorsAreLeftAloneAndEmptyDeadOnesRemoved) {
  const fs::path running =
      LeaveDeadSession("100-runnin", "tesk-mapedit recovery 1\n1\n0\nUntitled");
  FileLock held;
  ASSERT_EQ(TakeFileLock((running / "lock").string(), false, held), LockResult::kTaken);
  const fs::path empty = RecoveryRoot() / "200-emptyy";
  fs::create_directories(empty);
  std::ofstream(empty / "lock").close();
  const fs::path making = RecoveryRoot() / ".new-abcdef";
  fs::create_directories(making);

  OfferLeftRecoverySets();
  EXPECT_TRUE(questions.asked.empty());
  EXPECT_TRUE(fs::exists(running / "map.isotiles"));
  EXPECT_FALSE(fs::exists(empty));
  EXPECT_TRUE(fs::exists(making));
  ReleaseFileLock(held);
}

// Run only by the test below, in a process of its own: the editor with
// edits and an autosave, running its loop until it is killed.
TEST_F(RecoveryTest, DISABLED_ChildEditsAndRunsUntilKilled) {
  SetAutosaveSeconds(1);
  StartAutosave();
  SaveAs(folder / "desert.isotiles");
  EditTheMap();
  const SetBytes edited = Encoded();
  ASSERT_TRUE(AutosaveShows(edited, 30000));
  for (size_t i = 0; i < edited.size(); ++i) {
    std::ofstream(folder / ("expected." + std::string(kMapSetReadOrder[i])), std::ios::binary)
        << edited[i];
  }
  std::ofstream(folder / "ready").close();
  for (;;) {
    Pass();
    QTest::qWait(10);
  }
}

TEST_F(RecoveryTest, AKilledEditorsMapIsOfferedAtTheNextStartAndRestoredByteForByte) {
  const std::string self = fs::read_symlink("/proc/self/exe").string();
  const std::string filter = "--gtest_filter=RecoveryTest.DISABLED_ChildEditsAndRunsUntilKilled";
  const char* arguments[] = {self.c_str(), filter.c_str(), "--gtest_also_run_disabled_tests",
                             nullptr};
  ASSERT_EQ(setenv(kSharedFolderVariable, folder.c_str(), 1), 0);
  pid_t child = 0;
  const int spawned =
      posix_spawn(&child, self.c_str(), nullptr, nullptr, const_cast<char**>(arguments), environ);
  unsetenv(kSharedFolderVariable);
  ASSERT_EQ(spawned, 0);
  bool ready = false;
  for (int waited = 0; waited < 120000 && !ready; waited += 20) {
    ready = fs::exists(folder / "ready");
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, WNOHANG), 0) << "the child editor ended by itself";
    QTest::qWait(20);
  }
  ASSERT_EQ(kill(child, SIGKILL), 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(ready) << "the child editor made no autosave";
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

  // The next start: this editor, before its loop, with the real box.
  const SetBytes expected = SetIn(folder / "expected");
  QuestionRecorder::Uninstall();
  AnswerNextQuestion(QMessageBox::NoButton, true);
  OfferLeftRecoverySets();
  ASSERT_EQ(shownQuestions.size(), 1u);
  EXPECT_NE(shownQuestions[0].find("\u201cdesert.isotiles\u201d"), std::string::npos);
  EXPECT_EQ(Differences(Encoded(), expected), "");
  const std::string name = (folder / "desert.isotiles").string();
  EXPECT_EQ(Caption(), "Tesk Map Editor v0.07 - " + name + "*");
  // Save writes the restored map under its own name, byte for byte.
  ChooseMenu(kMenuSaveMap);
  EXPECT_TRUE(fileDialogKinds.empty());
  EXPECT_EQ(Differences(SetIn(folder / "desert"), expected), "");
  EXPECT_EQ(Caption(), "Tesk Map Editor v0.07 - " + name);
}

}  // namespace
}  // namespace tesk
