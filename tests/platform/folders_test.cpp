// The user's state folder by the XDG rule, folders for the owner alone, and
// file locks that end with the process holding them, however it ends.
#include "platform/folders.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace tesk {
namespace {
namespace fs = std::filesystem;

// HOME and XDG_STATE_HOME belong to the whole process, so the fixture saves both and puts them
// back; otherwise one test's values would reach the next.
class FoldersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char name[] = "/tmp/tesk_folders_XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    root = name;
    const char* home = std::getenv("HOME");
    savedHome = home == nullptr ? "" : home;
    const char* state = std::getenv("XDG_STATE_HOME");
    // Remembers whether the variable was set at all, since a string alone cannot tell unset from
    // empty.
    hadState = state != nullptr;
    savedState = hadState ? state : "";
  }
  void TearDown() override {
    setenv("HOME", savedHome.c_str(), 1);
    if (hadState) {
      setenv("XDG_STATE_HOME", savedState.c_str(), 1);
    } else {
      unsetenv("XDG_STATE_HOME");
    }
    fs::remove_all(root);
  }
  fs::path root;
  std::string savedHome, savedState;
  bool hadState = false;
};

TEST_F(FoldersTest, TheStateFolderFollowsTheXdgRule) {
  setenv("HOME", "/home/designer", 1);
  const struct {
    const char* state;  // nullptr: unset
    const char* folder;
  } cases[] = {
      {"/var/state/designer", "/var/state/designer"},
      {nullptr, "/home/designer/.local/state"},
      {"", "/home/designer/.local/state"},
      {"relative/state", "/home/designer/.local/state"},  // relative paths are ignored
  };
  for (const auto& c : cases) {
    if (c.state == nullptr) {
      unsetenv("XDG_STATE_HOME");
    } else {
      setenv("XDG_STATE_HOME", c.state, 1);
    }
    EXPECT_EQ(UserStateFolder(), c.folder) << (c.state == nullptr ? "unset" : c.state);
  }
}

TEST_F(FoldersTest, NewFoldersAreTheOwnersAloneAndUniqueFoldersDoNotCollide) {
  std::string error;
  const fs::path deep = root / "a" / "b" / "c";
  ASSERT_TRUE(MakeFolders(deep.string(), error)) << error;
  for (const fs::path& made : {root / "a", root / "a" / "b", deep}) {
    // The mask leaves just the read, write and search bits, which must equal 0700 on the folders
    // in between as well as on the deepest one.
    EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms::owner_all) << made;
  }
  std::ofstream(root / "file").close();
  // A plain file stands where a folder is needed, so nothing can be made below it.
  EXPECT_FALSE(MakeFolders((root / "file" / "below").string(), error));

  std::string first, second;
  ASSERT_TRUE(MakeUniqueFolder(deep.string(), ".new-", first, error)) << error;
  ASSERT_TRUE(MakeUniqueFolder(deep.string(), ".new-", second, error)) << error;
  EXPECT_NE(first, second);
  // Names that begin with a dot are listed too, but not the folder's own "." and "..".
  EXPECT_EQ(FolderEntries(deep.string()).size(), 2u);
  // Takes the whole tree with it: "a" still holds b, c and the two unique folders.
  RemoveEntry((root / "a").string());
  EXPECT_FALSE(fs::exists(root / "a"));
}

TEST_F(FoldersTest, ALockIsHeldUntilReleasedOrItsProcessIsKilled) {
  const std::string path = (root / "lock").string();
  FileLock lock, other;
  // The second argument says whether a missing file may be created; without that, its absence is
  // reported as a result of its own.
  EXPECT_EQ(TakeFileLock(path, false, lock), LockResult::kNoFile);
  ASSERT_EQ(TakeFileLock(path, true, lock), LockResult::kTaken);
  // The refusal comes within the same process, so a lock belongs to its FileLock and not to the
  // process as a whole.
  EXPECT_EQ(TakeFileLock(path, false, other), LockResult::kHeldByAnother);
  ReleaseFileLock(lock);
  // Taken without permission to create, so releasing must have left the file in place.
  ASSERT_EQ(TakeFileLock(path, false, other), LockResult::kTaken);
  ReleaseFileLock(other);

  // A process that holds the lock and is killed with SIGKILL leaves it free.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    FileLock held;
    const char taken = TakeFileLock(path, false, held) == LockResult::kTaken ? 'y' : 'n';
    // The byte goes out after the attempt, so the parent cannot look too early. _exit skips the
    // exit handlers and buffered output copied from the parent.
    if (write(ready[1], &taken, 1) != 1) _exit(2);
    // Keeps the process, and with it the lock, alive until the signal comes.
    pause();
    _exit(0);
  }
  char taken = 0;
  ASSERT_EQ(read(ready[0], &taken, 1), 1);
  EXPECT_EQ(taken, 'y');
  EXPECT_EQ(TakeFileLock(path, false, other), LockResult::kHeldByAnother);
  kill(child, SIGKILL);
  // Waits until the child is really gone. Without this the next attempt could come before the
  // system has dropped the lock.
  waitpid(child, nullptr, 0);
  EXPECT_EQ(TakeFileLock(path, false, other), LockResult::kTaken);
  ReleaseFileLock(other);
  close(ready[0]);
  close(ready[1]);
}

}  // namespace
}  // namespace tesk
