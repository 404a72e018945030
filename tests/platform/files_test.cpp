#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace tesk {
namespace {
namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() /
           ("tesk_files_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root);
    fs::create_directories(root);
  }
  void TearDown() override {
    FailFileWritesAfter(-1);
    fs::permissions(root, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(root);
  }
  static void Write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  fs::path root;
};

TEST_F(FilesTest, BackslashesAndLetterCaseResolveToTheFileOnDisk) {
  Write(root / "Bitmaps" / "rock02_BY" / "Tile001.bmp", "abc");
  const std::string asked = root.string() + "\\BITMAPS\\rock02_by\\TILE001.BMP";
  EXPECT_EQ(ResolvePath(asked), (root / "Bitmaps" / "rock02_BY" / "Tile001.bmp").string());

  FileReader reader;
  ASSERT_TRUE(OpenFileForReading(asked, reader));
  char buffer[8] = {};
  EXPECT_EQ(ReadFileBytes(reader, buffer, sizeof buffer), 3u);
  EXPECT_EQ(std::string(buffer, 3), "abc");
  ASSERT_TRUE(SeekFile(reader, 1));
  EXPECT_EQ(ReadFileBytes(reader, buffer, 1), 1u);
  EXPECT_EQ(buffer[0], 'b');
  CloseFile(reader);

  EXPECT_FALSE(OpenFileForReading(root.string() + "/bitmaps/missing.bmp", reader));
  EXPECT_FALSE(OpenFileForReading(root.string() + "/bitmaps", reader));  // a folder
}

TEST_F(FilesTest, ExactMatchWinsOverACaseVariant) {
  Write(root / "a.txt", "lower");
  Write(root / "A.txt", "upper");
  EXPECT_EQ(ResolvePath((root / "A.txt").string()), (root / "A.txt").string());
}

TEST_F(FilesTest, CommittedWriteReplacesTheTargetWhole) {
  const fs::path target = root / "map.terrain";
  Write(target, "old contents");
  FileWriter writer;
  std::string error;
  ASSERT_TRUE(OpenFileForWriting(target.string(), writer, error)) << error;
  ASSERT_TRUE(WriteFileBytes(writer, "new", 3));
  EXPECT_EQ(Contents(target), "old contents");  // nothing changes before the commit
  ASSERT_TRUE(CommitFile(writer, error)) << error;
  EXPECT_EQ(Contents(target), "new");
}

TEST_F(FilesTest, FailedOrDiscardedWriteLeavesTheOldFile) {
  const fs::path target = root / "map.doads";
  Write(target, "old contents");
  std::string error;
  {
    FileWriter writer;
    ASSERT_TRUE(OpenFileForWriting(target.string(), writer, error));
    FailFileWritesAfter(2);
    EXPECT_FALSE(WriteFileBytes(writer, "new", 3));
    EXPECT_FALSE(CommitFile(writer, error));
    EXPECT_FALSE(error.empty());
  }
  FailFileWritesAfter(-1);
  {
    FileWriter writer;
    ASSERT_TRUE(OpenFileForWriting(target.string(), writer, error));
    ASSERT_TRUE(WriteFileBytes(writer, "new", 3));
    DiscardFile(writer);
  }
  EXPECT_EQ(Contents(target), "old contents");
  size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(root)) ++entries;
  EXPECT_EQ(entries, 1u);  // no temporary file left behind
}

TEST_F(FilesTest, UnwritableFolderRefusesTheWrite) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
  const fs::path target = root / "locked" / "map.players";
  Write(target, "old");
  fs::permissions(root / "locked", fs::perms::owner_read | fs::perms::owner_exec);
  FileWriter writer;
  std::string error;
  EXPECT_FALSE(OpenFileForWriting(target.string(), writer, error) && CommitFile(writer, error));
  fs::permissions(root / "locked", fs::perms::owner_all);
  EXPECT_EQ(Contents(target), "old");
}

TEST_F(FilesTest, TheNewFileIsWrittenBesideItsTargetAndTakesItsPlace) {
  // A relative link to a file with its own permissions: the file is
  // replaced and keeps them, the link stays a link.
  const fs::path real = root / "maps" / "real.players";
  Write(real, "old");
  fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  const fs::path link = root / "link.players";
  fs::create_symlink("maps/real.players", link);
  FileWriter writer;
  std::string error;
  ASSERT_TRUE(OpenFileForWriting(link.string(), writer, error)) << error;
  EXPECT_TRUE(writer.temporaryPath.starts_with((root / "maps" / "real.players.").string()))
      << writer.temporaryPath;
  EXPECT_EQ(writer.temporaryPath.size(), real.string().size() + 7);
  EXPECT_TRUE(fs::exists(writer.temporaryPath));
  ASSERT_TRUE(WriteFileBytes(writer, "new", 3));
  ASSERT_TRUE(CommitFile(writer, error)) << error;
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Contents(real), "new");
  EXPECT_EQ(fs::status(real).permissions() & fs::perms::mask,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  // A new file gets the permissions the umask leaves.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ASSERT_TRUE(OpenFileForWriting((root / "new.doads").string(), writer, error)) << error;
  ASSERT_TRUE(CommitFile(writer, error)) << error;
  EXPECT_EQ(static_cast<mode_t>(fs::status(root / "new.doads").permissions() & fs::perms::mask),
            0666 & ~mask);
}

TEST_F(FilesTest, AFileThatCannotBeCreatedOrReplacedSaysWhy) {
  Write(root / "blocker", "a file");
  fs::create_directories(root / "folder.isotiles");
  struct Case {
    fs::path target;
    std::string error;
  };
  const Case cases[] = {
      {root / "folder.isotiles", "Filename refers to a directory"},
      {root / "missing" / "map.isotiles", std::generic_category().message(ENOENT)},
      {root / "blocker" / "map.isotiles", std::generic_category().message(ENOTDIR)},
  };
  for (const Case& c : cases) {
    FileWriter writer;
    std::string error;
    EXPECT_FALSE(OpenFileForWriting(c.target.string(), writer, error)) << c.target;
    EXPECT_EQ(error, c.error) << c.target;
  }
  if (::geteuid() != 0) {
    Write(root / "kept.players", "old");
    fs::permissions(root / "kept.players", fs::perms::owner_read);
    FileWriter writer;
    std::string error;
    EXPECT_FALSE(OpenFileForWriting((root / "kept.players").string(), writer, error));
    EXPECT_EQ(error, "Existing file " + (root / "kept.players").string() + " is not writable");
  }

  // A folder that appears where the file goes before the commit.
  const fs::path target = root / "map.terrain";
  FileWriter writer;
  std::string error;
  ASSERT_TRUE(OpenFileForWriting(target.string(), writer, error)) << error;
  ASSERT_TRUE(WriteFileBytes(writer, "new", 3));
  fs::create_directories(target / "inside");
  EXPECT_FALSE(CommitFile(writer, error));
  EXPECT_EQ(error, std::generic_category().message(EISDIR));
  EXPECT_TRUE(writer.temporaryPath.empty());
  // Only what the test made: no temporary file is left, nor by a writer
  // that goes without a commit.
  {
    FileWriter dropped;
    ASSERT_TRUE(OpenFileForWriting((root / "x.doads").string(), dropped, error));
  }
  size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(root)) ++entries;
  EXPECT_EQ(entries, ::geteuid() != 0 ? 4u : 3u);
}

}  // namespace
}  // namespace tesk
