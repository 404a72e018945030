#include "platform/file_set.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "platform/sha256.h"
#include "support/fixture_files.h"

namespace tesk {
namespace {
namespace fs = std::filesystem;

// Which step the hook refuses: the n-th (from 0) of its kind.
struct Refusal {
  FileSetStep step = FileSetStep::kRename;
  int nth = -1;
  int seen = 0;
};
Refusal refusals[2];

bool RefuseSteps(FileSetStep step) {
  for (Refusal& r : refusals) {
    if (r.step == step && r.seen++ == r.nth) return false;
  }
  return true;
}

class FileSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = FreshTestFolder("tesk_file_set_");
    fs::create_directories(root / "maps");
    journal = (root / "maps" / ".m.journal").string();
  }
  void TearDown() override {
    SetFileSetStepHook(nullptr);
    FailFileWritesAfter(-1);
    fs::remove_all(root);
  }
  // Every file under root with its bytes, links as "-> target".
  std::map<std::string, std::string> Tree() const {
    std::map<std::string, std::string> tree;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      const std::string name = entry.path().lexically_relative(root).string();
      if (entry.is_symlink()) {
        tree[name] = "-> " + fs::read_symlink(entry.path()).string();
      } else if (entry.is_regular_file()) {
        tree[name] = FileContents(entry.path());
      }
    }
    return tree;
  }

  // Three targets, made at the first call: one new, one with its own
  // permissions, one a link to a file of another name.
  std::vector<std::string> Targets() {
    const std::vector<std::string> targets = {(root / "maps" / "m.a").string(),
                                              (root / "maps" / "m.b").string(),
                                              (root / "maps" / "m.c").string()};
    if (fs::is_symlink(targets[2])) return targets;
    WriteTestFile(root / "maps" / "m.b", "old b");
    fs::permissions(root / "maps" / "m.b",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    WriteTestFile(root / "maps" / "real.c", "old c");
    fs::create_symlink("real.c", root / "maps" / "m.c");
    return targets;
  }
  // The set begun and written with "new a", "new b", "new c".
  void BeginAndWrite(FileSetWrite& set) {
    std::string error;
    ASSERT_TRUE(BeginFileSet(journal, Targets(), set, error)) << error;
    for (size_t i = 0; i < set.members.size(); ++i) {
      ASSERT_TRUE(OpenFileSetMember(set, i, error)) << error;
      const std::string bytes = std::string("new ") + char('a' + i);
      ASSERT_TRUE(WriteFileSetMember(set, i, bytes.data(), static_cast<uint32_t>(bytes.size())));
    }
  }
  std::map<std::string, std::string> OldTree() const {
    return {{"maps/m.b", "old b"}, {"maps/m.c", "-> real.c"}, {"maps/real.c", "old c"}};
  }
  std::map<std::string, std::string> NewTree() const {
    return {{"maps/m.a", "new a"},
            {"maps/m.b", "new b"},
            {"maps/m.c", "-> real.c"},
            {"maps/real.c", "new c"}};
  }

  fs::path root;
  std::string journal;
};

TEST_F(FileSetTest, ACommittedSetReplacesEveryTargetAndLeavesNothingElse) {
  FileSetWrite set;
  BeginAndWrite(set);
  // Until the commit only the journal and the temporary files are new.
  const auto during = Tree();
  EXPECT_TRUE(during.contains("maps/.m.journal"));
  EXPECT_EQ(during.size(), OldTree().size() + 4);
  EXPECT_EQ(set.members[2].target, (root / "maps" / "real.c").string());
  EXPECT_TRUE(set.members[1].existed);
  EXPECT_FALSE(set.members[0].existed);
  // The temporary names carry a token of 96 bits after a prefix of their own.
  EXPECT_EQ(set.members[0].temporary.size(), set.members[0].target.size() + 6 + 24);
  EXPECT_EQ(set.members[0].temporary.substr(set.members[0].target.size(), 6), ".tesk-");

  const FileSetCommit commit = CommitFileSet(set);
  EXPECT_TRUE(commit.replaced) << commit.error;
  EXPECT_EQ(Tree(), NewTree());
  // A replaced file keeps its permissions; a new one gets what the umask leaves.
  EXPECT_EQ(fs::status(root / "maps" / "m.b").permissions() & fs::perms::mask,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  const mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(static_cast<mode_t>(fs::status(root / "maps" / "m.a").permissions() & fs::perms::mask),
            0666 & ~mask);
  EXPECT_EQ(RecoverFileSet(journal, Targets(), FileSetRecoveryMode::kPutInOrder).outcome,
            FileSetRecovery::kNone);
}

TEST_F(FileSetTest, AWriteThatFailsOrGoesWithoutACommitChangesNothing) {
  {
    FileSetWrite set;
    BeginAndWrite(set);
  }
  EXPECT_EQ(Tree(), OldTree());
  FileSetWrite set;
  std::string error;
  ASSERT_TRUE(BeginFileSet(journal, Targets(), set, error));
  ASSERT_TRUE(OpenFileSetMember(set, 0, error));
  FailFileWritesAfter(1);
  EXPECT_FALSE(WriteFileSetMember(set, 0, "new", 3));
  FailFileWritesAfter(-1);
  DiscardFileSet(set);
  EXPECT_EQ(Tree(), OldTree());
}

TEST_F(FileSetTest, AStepFailingAtAnyPointOfTheCommitPutsEveryOldFileBack) {
  // Each kind of step that the commit takes, refused at each time it comes.
  const std::pair<FileSetStep, int> cases[] = {
      {FileSetStep::kSync, 0},   {FileSetStep::kSync, 2},   {FileSetStep::kSync, 3},
      {FileSetStep::kMark, 0},   {FileSetStep::kBackup, 0}, {FileSetStep::kBackup, 1},
      {FileSetStep::kRename, 0}, {FileSetStep::kRename, 1}, {FileSetStep::kRename, 2},
  };
  for (const auto& [step, nth] : cases) {
    const std::string what = std::to_string(static_cast<int>(step)) + " #" + std::to_string(nth);
    fs::remove_all(root);
    FileSetWrite set;
    BeginAndWrite(set);
    refusals[0] = {step, nth, 0};
    SetFileSetStepHook(RefuseSteps);
    const FileSetCommit commit = CommitFileSet(set);
    SetFileSetStepHook(nullptr);
    refusals[0] = {};
    EXPECT_FALSE(commit.replaced) << what;
    EXPECT_TRUE(commit.restored) << what;
    EXPECT_EQ(commit.error, SystemError(EIO)) << what;
    if (step == FileSetStep::kRename) {
      EXPECT_EQ(commit.failedMember, static_cast<size_t>(nth));
    }
    EXPECT_EQ(Tree(), OldTree()) << what;
  }
}

TEST_F(FileSetTest, WhatAFailedCommitCouldNotPutBackTheNextRecoveryDoes) {
  FileSetWrite set;
  BeginAndWrite(set);
  refusals[0] = {FileSetStep::kRename, 2, 0};   // the last file cannot be replaced
  refusals[1] = {FileSetStep::kRestore, 0, 0};  // nor the first old file put back
  SetFileSetStepHook(RefuseSteps);
  const FileSetCommit commit = CommitFileSet(set);
  SetFileSetStepHook(nullptr);
  refusals[0] = refusals[1] = {};
  EXPECT_FALSE(commit.replaced);
  EXPECT_FALSE(commit.restored);
  EXPECT_EQ(commit.failedMember, 2u);
  EXPECT_NE(Tree(), OldTree());
  EXPECT_TRUE(fs::exists(journal));

  const FileSetRecoveryReport recovery =
      RecoverFileSet(journal, Targets(), FileSetRecoveryMode::kPutInOrder);
  EXPECT_EQ(recovery.outcome, FileSetRecovery::kRolledBack) << recovery.error;
  EXPECT_EQ(Tree(), OldTree());
}

TEST_F(FileSetTest, ATargetThatBecameAFolderBeforeTheCommitIsNotReplaced) {
  FileSetWrite set;
  BeginAndWrite(set);
  fs::remove(root / "maps" / "m.b");
  fs::create_directories(root / "maps" / "m.b" / "inside");
  const FileSetCommit commit = CommitFileSet(set);
  EXPECT_FALSE(commit.replaced);
  EXPECT_TRUE(commit.restored);
  EXPECT_EQ(commit.failedMember, 1u);
  EXPECT_EQ(commit.error, (root / "maps" / "m.b").string() + " is a folder, not a regular file");
  EXPECT_TRUE(fs::is_directory(root / "maps" / "m.b" / "inside"));
  EXPECT_FALSE(fs::exists(root / "maps" / "m.a"));
  EXPECT_EQ(FileContents(root / "maps" / "real.c"), "old c");
}

TEST_F(FileSetTest, AWriteInProgressIsLeftAloneByOthers) {
  FileSetWrite set;
  BeginAndWrite(set);
  const auto during = Tree();
  EXPECT_EQ(RecoverFileSet(journal, Targets(), FileSetRecoveryMode::kPutInOrder).outcome,
            FileSetRecovery::kBusy);
  FileSetWrite other;
  std::string error;
  EXPECT_FALSE(BeginFileSet(journal, Targets(), other, error));
  EXPECT_EQ(error, "another program is saving these files right now");
  EXPECT_EQ(Tree(), during);
  EXPECT_TRUE(CommitFileSet(set).replaced);
  EXPECT_EQ(Tree(), NewTree());
}

TEST_F(FileSetTest, AJournalCutShortIsRemovedAndNothingElse) {
  Targets();
  for (const std::string& bytes : {std::string(), std::string("TESKSET2\x03")}) {
    WriteTestFile(journal, bytes);
    EXPECT_EQ(RecoverFileSet(journal, Targets(), FileSetRecoveryMode::kPutInOrder).outcome,
              FileSetRecovery::kNone);
    EXPECT_EQ(Tree(), OldTree());
  }
  // Bytes no write makes are no journal cut short: left as they are.
  WriteTestFile(journal, std::string(200, 'x'));
  EXPECT_EQ(RecoverFileSet(journal, Targets(), FileSetRecoveryMode::kPutInOrder).outcome,
            FileSetRecovery::kMismatched);
  EXPECT_TRUE(fs::exists(journal));
  fs::remove(journal);
  // Not a regular file: not a journal, and left as it is.
  ASSERT_EQ(::mkfifo(journal.c_str(), 0666), 0);
  EXPECT_EQ(RecoverFileSet(journal, Targets(), FileSetRecoveryMode::kPutInOrder).outcome,
            FileSetRecovery::kNone);
  EXPECT_TRUE(fs::is_fifo(journal));
}

TEST_F(FileSetTest, ARecoveryChangesOnlyTheSetsOwnFilesInItsFolder) {
  // A journal left rolling back a write of a file in another folder, new to
  // it: its recovery would remove that file. Made by a write whose second
  // replacement and then the removal of the first file fail.
  fs::create_directories(root / "elsewhere");
  const std::string victim = (root / "elsewhere" / "victim").string();
  const std::vector<std::string> targets = {victim, Targets()[1]};
  FileSetWrite set;
  std::string error;
  ASSERT_TRUE(BeginFileSet(journal, targets, set, error)) << error;
  for (size_t i = 0; i < 2; ++i) {
    ASSERT_TRUE(OpenFileSetMember(set, i, error)) << error;
    ASSERT_TRUE(WriteFileSetMember(set, i, "new", 3));
  }
  refusals[0] = {FileSetStep::kRename, 1, 0};
  refusals[1] = {FileSetStep::kRemove, 0, 0};
  SetFileSetStepHook(RefuseSteps);
  EXPECT_FALSE(CommitFileSet(set).restored);
  SetFileSetStepHook(nullptr);
  refusals[0] = refusals[1] = {};
  ASSERT_TRUE(fs::exists(victim));

  // Named by the set's own names, directly or through a link into that
  // folder, it is not recovered: nothing is changed.
  fs::create_symlink("../elsewhere/victim", root / "maps" / "m.a");
  const auto before = Tree();
  for (const std::vector<std::string>& names :
       {std::vector<std::string>{Targets()[0], Targets()[1]}, targets}) {
    const FileSetRecoveryReport recovery =
        RecoverFileSet(journal, names, FileSetRecoveryMode::kPutInOrder);
    EXPECT_EQ(recovery.outcome, FileSetRecovery::kMismatched);
    EXPECT_NE(recovery.error.find("does not match the files"), std::string::npos);
    EXPECT_EQ(Tree(), before);
  }
}

TEST_F(FileSetTest, ASetThatNamesAFileTwiceIsNeitherWrittenNorRecovered) {
  const std::vector<std::string> targets = Targets();
  FileSetWrite set;
  std::string error;
  // Twice by one name, and by a link to it.
  fs::create_symlink("m.b", root / "maps" / "m.d");
  for (const std::string& twice : {targets[1], (root / "maps" / "m.d").string()}) {
    EXPECT_FALSE(BeginFileSet(journal, {targets[1], twice}, set, error));
    EXPECT_EQ(error, (root / "maps" / "m.b").string() + " is named twice in one set");
  }
  // A journal whose list names m.a twice, its checksum made good.
  ASSERT_TRUE(BeginFileSet(journal, {targets[0], targets[1]}, set, error)) << error;
  std::string bytes = FileContents(journal);
  DiscardFileSet(set);
  const std::string second = targets[1];
  bytes.replace(bytes.find(second), second.size(), targets[0]);
  const Sha256Digest sum =
      Sha256Of(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size() - 32));
  bytes.replace(bytes.size() - 32, 32, reinterpret_cast<const char*>(sum.data()), 32);
  WriteTestFile(journal, bytes);
  auto before = Tree();
  EXPECT_EQ(RecoverFileSet(journal, targets, FileSetRecoveryMode::kPutInOrder).outcome,
            FileSetRecovery::kMismatched);
  EXPECT_EQ(Tree(), before);
}

TEST(Sha256Test, KnownDigests) {
  const struct {
    std::string text;
    const char* hex;
  } cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000000, 'a'),
       "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const auto& c : cases) {
    // In one piece, and in pieces that cross the 64-byte blocks.
    const auto* data = reinterpret_cast<const uint8_t*>(c.text.data());
    Sha256 pieces;
    for (size_t at = 0; at < c.text.size(); at += 37) {
      pieces.Add(std::span(data + at, std::min<size_t>(37, c.text.size() - at)));
    }
    for (const Sha256Digest& digest : {Sha256Of(std::span(data, c.text.size())), pieces.Finish()}) {
      std::string hex;
      for (const uint8_t byte : digest) {
        static constexpr char kHex[] = "0123456789abcdef";
        hex += kHex[byte >> 4];
        hex += kHex[byte & 15];
      }
      EXPECT_EQ(hex, c.hex) << c.text.size();
    }
  }
}

}  // namespace
}  // namespace tesk
