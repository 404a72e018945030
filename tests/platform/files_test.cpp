/*
 * Checks how paths are resolved, which files may be opened, and how a new file is written beside
 * its target. Artwork paths tolerate backslashes and other letter cases, while other paths are
 * taken exactly. A write goes from WriteTargetOf, which follows links, through OpenFileForWriting
 * and WriteFileBytes to SyncFile, and the rename is left to the caller. Each test works in a fresh
 * folder, but the artwork root and the write-failure limit live outside the fixture and must be
 * reset.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/artwork_root.h"
#include "support/fixture_files.h"

namespace tesk {
namespace {
namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = FreshTestFolder("tesk_files_");
    fs::create_directories(root);
  }
  void TearDown() override {
    // Runs even when a failed ASSERT ends a test early, so a write limit left set cannot fail the
    // writes of later tests.
    FailFileWritesAfter(-1);
    // Removing entries needs write and search permission on their folder, so the owner's rights
    // are put back before the removal.
    fs::permissions(root, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(root);
  }
  // A FIFO, a socket, a folder and a character device, each also behind a
  // link; none may be opened for reading nor written in place of.
  struct NotRegular {
    fs::path path;
    // The words expected in the refusal, article included, since the tests build the full message
    // from them.
    std::string kind;
  };
  // Call it once per test: a second call would find the FIFO's name taken and mkfifo would fail.
  std::vector<NotRegular> NotRegularFiles() {
    std::vector<NotRegular> found;
    const fs::path fifo = root / "fifo.terrain";
    EXPECT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    found.push_back({fifo, "a FIFO"});
    const fs::path socketPath = root / "socket.doads";
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
    // Binding creates the socket's file, which stays in the folder after the descriptor is closed,
    // so no listener has to be kept.
    EXPECT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(listener);
    found.push_back({socketPath, "a socket"});
    fs::create_directories(root / "folder.players");
    found.push_back({root / "folder.players", "a folder"});
    found.push_back({"/dev/null", "a character device"});
    // The count is taken before the loop because each pass appends an entry; testing found.size()
    // instead would go on making links to links without end.
    for (size_t i = 0, n = found.size(); i < n; ++i) {
      const fs::path link = root / ("link" + std::to_string(i) + ".isotiles");
      fs::create_symlink(found[i].path, link);
      // A link carries the kind of what it names, as the refusals are expected to describe the
      // target and not the link.
      found.push_back({link, found[i].kind});
    }
    return found;
  }
  fs::path root;
};

// With the artwork root set (the programs find it beside themselves), the
// fixed relative paths are read from it, whatever the working folder; the
// root's candidates are the build tree and an install prefix's data folder.
TEST_F(FilesTest, FixedPathsResolveAgainstTheArtworkRoot) {
  WriteTestFile(root / "share" / "tesk-mapedit" / "Bitmaps" / "TILE" / "tile005.bmp", "xy");
  // Given the programs' folder, root/bin, the candidates are its parent and share/tesk-mapedit
  // under that parent, in this order.
  const std::vector<std::string> candidates = ArtworkRootCandidates((root / "bin").string());
  ASSERT_EQ(candidates.size(), 2u);
  EXPECT_EQ(candidates[0], root.string());
  EXPECT_EQ(candidates[1], (root / "share" / "tesk-mapedit").string());

  const std::string asked = "..\\BITMAPS\\TILE\\TILE005.BMP";
  EXPECT_EQ(ResolvePath(asked), "../BITMAPS/TILE/TILE005.BMP");  // no root: the working folder
  SetArtworkRoot(candidates[1]);
  // The leading ".." is dropped, not applied to the root: the result lies inside the root, in the
  // letter case found on disk.
  EXPECT_EQ(ResolvePath(asked),
            (root / "share" / "tesk-mapedit" / "Bitmaps" / "TILE" / "tile005.bmp").string());
  EXPECT_EQ(ResolvePath("/abs\\x.bmp"), "/abs/x.bmp");  // an absolute path stays itself
  FileReader reader;
  EXPECT_TRUE(OpenArtworkFileForReading(asked, reader));
  CloseFile(reader);
  // The root outlasts this test, and its folder is about to be deleted; clearing it keeps later
  // lookups on the working folder.
  SetArtworkRoot({});
}

TEST_F(FilesTest, OnlyArtworkPathsReadBackslashesAndOtherLetterCases) {
  WriteTestFile(root / "Bitmaps" / "rock02_BY" / "Tile001.bmp", "abc");
  const std::string asked = root.string() + "\\BITMAPS\\rock02_by\\TILE001.BMP";
  EXPECT_EQ(ResolvePath(asked), (root / "Bitmaps" / "rock02_BY" / "Tile001.bmp").string());

  FileReader reader;
  ASSERT_TRUE(OpenArtworkFileForReading(asked, reader));
  EXPECT_EQ(reader.size, 3u);
  char buffer[8] = {};
  // Asking for 8 bytes of a 3-byte file gives the count actually read, not a failure.
  EXPECT_EQ(ReadFileBytes(reader, buffer, sizeof buffer), 3u);
  EXPECT_EQ(std::string(buffer, 3), "abc");
  // The offset counts from the start of the file, so after everything was read position 1 gives
  // the 'b' of "abc".
  ASSERT_TRUE(SeekFile(reader, 1));
  EXPECT_EQ(ReadFileBytes(reader, buffer, 1), 1u);
  EXPECT_EQ(buffer[0], 'b');
  CloseFile(reader);
  EXPECT_FALSE(OpenArtworkFileForReading(root.string() + "/bitmaps/missing.bmp", reader));

  // Any other path is taken byte for byte: the same spelling finds nothing,
  // and a backslash or a byte that is not UTF-8 is part of a name.
  EXPECT_FALSE(OpenFileForReading(asked, reader));
  // Only the letter case of one folder is wrong here, which shows that case alone is enough to
  // miss. This needs a case-sensitive file system.
  EXPECT_FALSE(OpenFileForReading(root.string() + "/bitmaps/rock02_BY/Tile001.bmp", reader));
  for (const char* name : {"back\\slash/m.isotiles", "lat\xE9/caf\xE9.isotiles"}) {
    // Each file holds its own name, so reading it back proves that the right file was opened.
    WriteTestFile(root / name, name);
    ASSERT_TRUE(OpenFileForReading((root / name).string(), reader)) << name;
    char bytes[32] = {};
    // The read is an argument, so it has filled the buffer before the string copies from it.
    EXPECT_EQ(std::string(bytes, ReadFileBytes(reader, bytes, sizeof bytes)), std::string(name));
    CloseFile(reader);
  }
}

TEST_F(FilesTest, LookUpFileTellsRegularFilesFromTheRest) {
  WriteTestFile(root / "map.terrain", "1234567");
  fs::create_directories(root / "folder.isotiles");
  // The link's target does not exist, yet the name is taken: such a link counts as existing but
  // not regular, with size 0.
  fs::create_symlink(root / "gone", root / "dangling.doads");
  ASSERT_EQ(::mkfifo((root / "pipe.players").c_str(), 0600), 0) << std::strerror(errno);
  const struct {
    const char* name;
    bool exists, regular;
    uint64_t size;
  } cases[] = {{"map.terrain", true, true, 7},
               {"folder.isotiles", true, false, 0},
               {"dangling.doads", true, false, 0},
               {"pipe.players", true, false, 0},
               {"missing.resources", false, false, 0}};
  for (const auto& c : cases) {
    const FileFacts facts = LookUpFile((root / c.name).string());
    EXPECT_EQ(facts.exists, c.exists) << c.name;
    EXPECT_EQ(facts.regular, c.regular) << c.name;
    EXPECT_EQ(facts.size, c.size) << c.name;
  }
}

TEST_F(FilesTest, ExactMatchWinsOverACaseVariant) {
  WriteTestFile(root / "a.txt", "lower");
  // Both spellings must be able to exist side by side, so the file system has to tell letter cases
  // apart.
  WriteTestFile(root / "A.txt", "upper");
  EXPECT_EQ(ResolvePath((root / "A.txt").string()), (root / "A.txt").string());
}

TEST_F(FilesTest, OnlyRegularFilesOpenAndNothingWaitsForAWriter) {
  // A FIFO without a writer would block an ordinary open until one comes.
  for (const NotRegular& file : NotRegularFiles()) {
    FileReader reader;
    EXPECT_FALSE(OpenFileForReading(file.path.string(), reader)) << file.path;
    EXPECT_EQ(reader.refusal, "it is " + file.kind + ", not a regular file") << file.path;
    // A refused open leaves no stream behind, so there is nothing to close.
    EXPECT_EQ(reader.file, nullptr);
  }
  FileReader reader;
  EXPECT_FALSE(OpenFileForReading((root / "missing").string(), reader));
  // An empty refusal sets a file that is missing apart from one that exists but is of the wrong
  // kind.
  EXPECT_EQ(reader.refusal, "");
}

TEST_F(FilesTest, NoWriteTakesThePlaceOfWhatIsNotARegularFile) {
  for (const NotRegular& file : NotRegularFiles()) {
    // For a link this is the file it names, so the message and the temporary name below are built
    // from that file and not from the link.
    const std::string target = WriteTargetOf(file.path.string());
    FileWriter writer;
    std::string error;
    EXPECT_FALSE(OpenFileForWriting(target, target + ".tmp", writer, error)) << file.path;
    EXPECT_EQ(error, file.kind == "a folder" ? "Filename refers to a directory"
                                             : target + " is " + file.kind + ", not a regular file")
        << file.path;
    // The refusal must come before the temporary file is created, or every refused save would
    // leave one behind.
    EXPECT_FALSE(fs::exists(target + ".tmp"));
  }
  // A rename onto either would have put a regular file in its place.
  EXPECT_TRUE(fs::is_fifo(root / "fifo.terrain"));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST_F(FilesTest, AFileThatCannotBeCreatedSaysWhy) {
  WriteTestFile(root / "blocker", "a file");
  struct Case {
    fs::path target;
    std::string error;
  };
  // A parent that is missing gives ENOENT; one that is a regular file gives ENOTDIR.
  const Case cases[] = {
      {root / "missing" / "map.isotiles", std::generic_category().message(ENOENT)},
      {root / "blocker" / "map.isotiles", std::generic_category().message(ENOTDIR)},
  };
  for (const Case& c : cases) {
    FileWriter writer;
    std::string error;
    EXPECT_FALSE(OpenFileForWriting(c.target.string(), c.target.string() + ".t", writer, error))
        << c.target;
    EXPECT_EQ(error, c.error) << c.target;
  }
  // The superuser may write to read-only files, so the refusal can only be seen as another user.
  if (::geteuid() != 0) {
    WriteTestFile(root / "kept.players", "old");
    // The folder stays writable, so a temporary file and a rename would succeed; the refusal has
    // to come from the existing file's own permissions.
    fs::permissions(root / "kept.players", fs::perms::owner_read);
    FileWriter writer;
    std::string error;
    const std::string kept = (root / "kept.players").string();
    EXPECT_FALSE(OpenFileForWriting(kept, kept + ".t", writer, error));
    EXPECT_EQ(error, "Existing file " + kept + " is not writable");
  }
}

TEST_F(FilesTest, AWriterWritesBesideItsTargetAndSyncsOrDiscardsItsFile) {
  const fs::path target = root / "map.doads";
  WriteTestFile(target, "old contents");
  const std::string temporary = target.string() + ".Ab12Cd";
  std::string error;
  {
    FileWriter writer;
    ASSERT_TRUE(OpenFileForWriting(target.string(), temporary, writer, error)) << error;
    // With the limit at 2, the 3-byte write below fails.
    FailFileWritesAfter(2);
    EXPECT_FALSE(WriteFileBytes(writer, "new", 3));
    // The writer remembers the failed write, so a caller that checks only the sync still learns of
    // it. The temporary file is gone while the writer is still in scope.
    EXPECT_FALSE(SyncFile(writer, error));
    EXPECT_EQ(error, "a write failed");
    EXPECT_FALSE(fs::exists(temporary));
  }
  FailFileWritesAfter(-1);
  {
    FileWriter writer;
    ASSERT_TRUE(OpenFileForWriting(target.string(), temporary, writer, error));
    ASSERT_TRUE(WriteFileBytes(writer, "new", 3));
  }  // going without a sync discards it
  EXPECT_FALSE(fs::exists(temporary));
  FileWriter writer;
  // The same temporary name serves a third time, which works because the two earlier files were
  // removed.
  ASSERT_TRUE(OpenFileForWriting(target.string(), temporary, writer, error));
  ASSERT_TRUE(WriteFileBytes(writer, "new", 3));
  ASSERT_TRUE(SyncFile(writer, error)) << error;
  EXPECT_EQ(FileContents(temporary), "new");  // on disk, for the caller to rename
  EXPECT_EQ(FileContents(target), "old contents");
}

TEST_F(FilesTest, WritingFollowsLinksToTheFileTheyName) {
  WriteTestFile(root / "maps" / "real.players", "old");
  fs::create_symlink("maps/real.players", root / "link.players");
  fs::create_symlink("link.players", root / "link2.players");
  // Two links are followed, and "maps/real.players" is read relative to the folder of the link
  // that holds it. The temporary file then goes beside the real one, and the links survive a save.
  EXPECT_EQ(WriteTargetOf((root / "link2.players").string()),
            (root / "maps/real.players").string());
  EXPECT_EQ(WriteTargetOf((root / "plain").string()), (root / "plain").string());
  fs::create_symlink("loop", root / "loop");
  // A link to itself has no final target, so the path comes back unchanged instead of being
  // followed forever.
  EXPECT_EQ(WriteTargetOf((root / "loop").string()), (root / "loop").string());
}

}  // namespace
}  // namespace tesk
