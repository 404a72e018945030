// tesk-map on the files Linux has: names with any bytes, FIFOs, devices,
// folders and links in place of a map's files or of the output, sets of
// which no file can be read, and names that are no set at all.
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QProcess>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "core/map_data.h"
#include "mapcli/mapcli_fixture.h"
#include "objects/doads.h"
#include "support/fixture_files.h"

namespace tesk {
namespace {
namespace fs = std::filesystem;

// The exit statuses these tests expect: 1 when a command fails or check finds the map not valid, 2
// when no map could be read or there is nothing to draw, 64 for wrong arguments.
constexpr int kFailed = 1, kUnreadable = 2, kUsage = 64;
// One entry for each file of a set. The counts of 5 expected below rest on this list, so a change
// here must be made there too.
constexpr const char* kExtensions[] = {"terrain", "isotiles", "doads", "resources", "players"};

class FileSystemTest : public MapCliTest {
 protected:
  // A small valid-looking set written by the editor's writers.
  std::string SmallSet(const std::string& base) {
    // The map is filled anew on each call, so a test that saves several times in a loop does not
    // pile up doads in it.
    StartFromStartupMap();
    PlaceDoad(map, 1, 320, 320);
    return SaveSet(base);
  }
  // Keyed by extension, so that a whole set before and after a run is compared with one ==.
  std::map<std::string, std::string> SetContents(const std::string& base) const {
    std::map<std::string, std::string> set;
    for (const char* extension : kExtensions) {
      set[extension] = FileContents(Path(base + "." + extension));
    }
    return set;
  }
  // Counts what lies directly in dir, whatever its kind: a link, a FIFO or a subfolder is one
  // entry, and the contents of a subfolder are not counted.
  size_t EntriesIn(const fs::path& dir) const {
    size_t n = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir)) ++n;
    return n;
  }
};

TEST_F(FileSystemTest, PathsReachTheFileSystemByteForByte) {
  // Not UTF-8, and a backslash: plain bytes of a name on Linux.
  size_t folders = 0;
  // The byte E9 opens a sequence of three bytes in UTF-8. Here the name ends after it, so the name
  // is not valid UTF-8.
  for (const std::string folderName : {"lat\xE9", "back\\slash"}) {
    SCOPED_TRACE(folderName);
    fs::create_directories(folder / folderName);
    const std::string set = folderName + "/caf\xE9";
    const ToolRun made = RunBytes({"new", set, "--size", "64x64"});
    EXPECT_EQ(made.exitCode, 0) << made.err;
    // The path must come back with its raw bytes unchanged. Altitude 64 is what new takes when no
    // --altitude is given.
    EXPECT_EQ(made.out, Path(set) + ": a new map of 64 x 64 squares at altitude 64\n");
    // Exactly the five files: nothing temporary may stay behind in the folder after the save.
    EXPECT_EQ(EntriesIn(folder / folderName), 5u);
    for (const char* extension : kExtensions) {
      EXPECT_TRUE(fs::is_regular_file(folder / (set + "." + extension))) << extension;
    }
    // A set may be named by any of its files, here .doads, and by .isotiles further down. The
    // report repeats the name that was given.
    const ToolRun info = RunBytes({"info", set + ".doads"});
    EXPECT_EQ(info.exitCode, 0) << info.err;
    EXPECT_NE(info.out.find(Path(set) + ".doads\n"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("size: 64 x 64 squares\n"), std::string::npos) << info.out;
    EXPECT_EQ(RunBytes({"check", set + ".isotiles"}).exitCode, kFailed);  // no objects
    // The PNG writer names its file as text: a picture named by bytes that
    // are not UTF-8 is refused rather than written under another name.
    const ToolRun named = RunBytes({"render", set + ".isotiles", "--radar"});
    EXPECT_EQ(named.exitCode, kFailed);
    EXPECT_NE(named.err.find(Path("caf\xE9.radar.png") +
                             ": the picture is written only under a name that is valid UTF-8"),
              std::string::npos)
        << named.err;
    // The same set is drawn once the picture has a plain name, so the refusal above came from the
    // name and not from the map.
    const ToolRun render = RunBytes({"render", set + ".isotiles", "--radar", "-o", "radar.png"});
    EXPECT_EQ(render.exitCode, 0) << render.err;
    EXPECT_TRUE(fs::is_regular_file(folder / "radar.png"));
    // The first pass expects 1 + 1 = 2 entries, the second 2 + 1 = 3. The refused picture would
    // have been one more, as its default place is this folder and not the set's.
    EXPECT_EQ(EntriesIn(folder), ++folders + 1);  // the sets' folders and the picture
    fs::remove(folder / "radar.png");
  }
}

TEST_F(FileSystemTest, AFifoADeviceOrAFolderInPlaceOfAMapFileIsRefusedAtOnce) {
  // The regular file goes first, since mkfifo fails on a path that exists. Opening a FIFO for
  // reading blocks until a writer comes, so a tool that simply opened it would hang until Run
  // gives up.
  const auto fifo = [](const fs::path& path) {
    fs::remove(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0);
  };
  // /dev/zero never ends, so reading it to its end would not finish. The tool has to look through
  // the link to tell that it is a device.
  const auto device = [](const fs::path& path) {
    fs::remove(path);
    fs::create_symlink("/dev/zero", path);
  };
  const auto folderIn = [](const fs::path& path) {
    fs::remove(path);
    fs::create_directory(path);
  };
  const struct {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* kind;
  } kinds[] = {{"FIFO", fifo, "a FIFO"},
               {"device", device, "a character device"},
               {"folder", folderIn, "a folder"}};
  for (const auto& kind : kinds) {
    for (const char* extension : {"terrain", "players"}) {
      SCOPED_TRACE(std::string(kind.name) + " as ." + extension);
      // Every pass starts from a whole set, because the pass before it took one file away.
      SmallSet("set");
      const fs::path file = folder / (std::string("set.") + extension);
      kind.make(file);
      const std::string note = Path(std::string("set.") + extension) +
                               ": cannot be opened: it is " + kind.kind + ", not a regular file";
      // The other files are read; the map cannot be valid without one.
      const ToolRun check = Run({"check", "set.isotiles"});
      EXPECT_EQ(check.exitCode, kFailed) << check.err;
      // check tells of the file in its report on standard output, while info and render go on
      // without it, exit with 0 and only warn on standard error.
      EXPECT_NE(check.out.find("files: " + note), std::string::npos) << check.out;
      for (const QStringList& command : {QStringList{"info", "set.isotiles"},
                                         QStringList{"render", "set.isotiles", "--radar"}}) {
        const ToolRun run = Run(command);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.err.find("warning: " + note), std::string::npos) << run.err;
      }
      // Named on the command line, it is no file of a set at all.
      const ToolRun named = Run({"info", QString::fromStdString(file.string())});
      EXPECT_EQ(named.exitCode, kUnreadable);
      EXPECT_NE(named.err.find(file.string() + ": not a readable file: it is " + kind.kind),
                std::string::npos)
          << named.err;
      // Clears the way for the next SmallSet, which would otherwise have to write over the FIFO,
      // the device or the folder. For a link only the link is removed, not the device it points
      // to.
      fs::remove_all(file);
    }
  }
}

TEST_F(FileSystemTest, ASetOfWhichNoFileCanBeReadOrAMapWithoutSquaresExitsWithTwo) {
  // Each case fills the emptied folder through make, which gets the fixture as an argument because
  // the lambdas capture nothing.
  const struct {
    const char* name;
    std::function<void(FileSystemTest&)> make;
    const char* error;
  } cases[] = {
      {"one empty file", [](FileSystemTest& t) { std::ofstream(t.Path("set.isotiles")).close(); },
       "no file of the map's set could be read"},
      {"five empty files",
       [](FileSystemTest& t) {
         for (const char* extension : kExtensions) {
           std::ofstream(t.Path(std::string("set.") + extension)).close();
         }
       },
       "no file of the map's set could be read"},
      {"five files shorter than their headers",
       [](FileSystemTest& t) {
         for (const char* extension : kExtensions) {
           // Eight bytes, so the files are neither empty nor long enough to hold a header.
           std::ofstream(t.Path(std::string("set.") + extension)) << "01234567";
         }
       },
       "no file of the map's set could be read"},
  };
  for (const auto& c : cases) {
    for (const char* command : {"check", "info", "render"}) {
      SCOPED_TRACE(std::string(c.name) + ", " + command);
      // Without this the files of the case before would still lie there, and the count of entries
      // at the end of the pass would be wrong.
      fs::remove_all(folder);
      fs::create_directories(folder);
      c.make(*this);
      const ToolRun run = Run({command, "set.isotiles"});
      EXPECT_EQ(run.exitCode, kUnreadable);
      // The report must not be begun before the set is known to be unreadable: standard output
      // stays empty and the reason goes to standard error.
      EXPECT_TRUE(run.out.empty()) << run.out;
      EXPECT_NE(run.err.find(Path("set.isotiles") + ": " + c.error), std::string::npos) << run.err;
      // Beside the closing error there is a warning for the single file that was named.
      EXPECT_NE(run.err.find("warning: " + Path("set.isotiles") + ": "), std::string::npos);
      // The count is what make put there, 1 or 5, so render has left no picture and no command has
      // added a file.
      EXPECT_EQ(EntriesIn(folder), std::string(c.name) == "one empty file" ? 1u : 5u);
    }
  }

  // A map of 0 x 0 squares is read, but render has nothing to draw.
  SmallSet("flat");
  std::string terrain = FileContents(Path("flat.terrain"));
  // Zeroes the eight bytes from offset 4, which info then reports as a size of 0 x 0, and keeps
  // the file's length. The string is built by count because a literal of zero bytes would end at
  // the first one.
  terrain.replace(4, 8, std::string(8, '\0'));
  // The temporary stream is closed at the end of the statement, so the bytes are in the file
  // before the next run starts.
  std::ofstream(Path("flat.terrain"), std::ios::binary) << terrain;
  const ToolRun info = Run({"info", "flat.isotiles"});
  EXPECT_EQ(info.exitCode, 0) << info.err;
  EXPECT_NE(info.out.find("size: 0 x 0 squares\n"), std::string::npos) << info.out;
  const ToolRun render = Run({"render", "flat.isotiles"});
  EXPECT_EQ(render.exitCode, kUnreadable);
  EXPECT_NE(render.err.find(Path("flat.isotiles") +
                            ": the map is 0 x 0 squares: there is nothing to draw"),
            std::string::npos)
      << render.err;
  EXPECT_FALSE(fs::exists(folder / "flat.png"));
  const ToolRun analyze = Run({"analyze", "flat.isotiles", "-o", "flat.png"});
  EXPECT_EQ(analyze.exitCode, kUnreadable);
  EXPECT_NE(analyze.err.find(": the map is 0 x 0 squares: there is nothing to draw"),
            std::string::npos)
      << analyze.err;
  EXPECT_FALSE(fs::exists(folder / "flat.png"));
}

TEST_F(FileSystemTest, OutputThatCannotBeWrittenIsToldAndGivesItsStatus) {
  SmallSet("m");
  // The status depends on the command. check already uses 1 for a map that is not valid, so a
  // report it could not write gives 2, and its --help gives the same.
  const struct {
    QStringList arguments;
    int status;
  } cases[] = {
      {{"info", "m.isotiles"}, 1},
      {{"info", "m.isotiles", "--json"}, 1},
      {{"dump", "m.doads"}, 1},
      {{"--help"}, 1},
      {{"check", "m.isotiles"}, 2},
      {{"check", "--help"}, 2},
      {{"diff", "m.isotiles", "m.isotiles"}, 2},
      {{"analyze", "m.isotiles"}, 1},
  };
  for (const auto& c : cases) {
    QProcess process;
    process.setWorkingDirectory(QString::fromStdString(folder.string()));
    // /dev/full can be opened, but each write to it fails with "no space left". The process is
    // started here and not through Run, which leaves standard output to be collected.
    process.setStandardOutputFile("/dev/full");
    process.start(QCoreApplication::applicationDirPath() + "/tesk-map", c.arguments);
    ASSERT_TRUE(process.waitForFinished(60000));
    const std::string err = process.readAllStandardError().toStdString();
    EXPECT_EQ(process.exitCode(), c.status) << c.arguments.join(' ').toStdString() << ": " << err;
    EXPECT_NE(err.find("tesk-map: standard output could not be written: No space left on device"),
              std::string::npos)
        << c.arguments.join(' ').toStdString() << ": " << err;
  }
}

TEST_F(FileSystemTest, APictureNamedDashGoesToStandardOutput) {
  SmallSet("m");
  // The eight bytes every PNG begins with. None of them is zero, so a plain literal holds them
  // all.
  const std::string signature = "\x89PNG\r\n\x1a\n";
  for (const QStringList& arguments :
       {QStringList{"render", "m.isotiles", "-o", "-"},
        QStringList{"analyze", "m.isotiles", "-o", "-"},
        QStringList{"diff", "m.isotiles", "m.isotiles", "-o", "-"}}) {
    const ToolRun run = Run(arguments);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The picture alone: the report it takes the place of is not printed.
    EXPECT_TRUE(run.out.starts_with(signature)) << arguments.join(' ').toStdString();
    // A PNG closes with the type IEND and its checksum, which is constant as that chunk has no
    // data. Nothing may be printed after the picture.
    EXPECT_TRUE(run.out.ends_with(std::string("IEND\xae\x42\x60\x82", 8)));
    EXPECT_FALSE(fs::exists(folder / "-"));
  }
}

TEST_F(FileSystemTest, RenderWritesOnlyARegularFileThatIsNoMapFile) {
  SmallSet("m");
  const auto before = SetContents("m");
  ASSERT_EQ(::mkfifo(Path("fifo.png").c_str(), 0666), 0);
  fs::create_directory(folder / "folder.png");
  // A relative target is looked up from the link's own folder, so this one leads to the set's
  // m.doads.
  fs::create_symlink("m.doads", folder / "doads.png");
  fs::create_symlink("/dev/null", folder / "null.png");
  // The extension decides without regard to case, and even for a file that does not exist, such as
  // other.players. A link is judged by what it points to: doads.png is refused as .doads although
  // its own name is that of a picture.
  const struct {
    const char* output;
    std::string error;
  } cases[] = {
      {"m.isotiles", Path("m.isotiles") + " is a file of a map set (.isotiles)"},
      {"m.TERRAIN", Path("m.TERRAIN") + " is a file of a map set (.terrain)"},
      {"other.players", Path("other.players") + " is a file of a map set (.players)"},
      {"doads.png", Path("doads.png") + " is a file of a map set (.doads)"},
      {"fifo.png", Path("fifo.png") + " is a FIFO, not a regular file"},
      {"folder.png", Path("folder.png") + " is a folder, not a regular file"},
      {"null.png", Path("null.png") + " is a character device, not a regular file"},
      {"/dev/null", "/dev/null is a character device, not a regular file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.output);
    const ToolRun run = Run({"render", "m.isotiles", "-o", c.output});
    EXPECT_EQ(run.exitCode, kFailed);
    EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
  }
  // The pictures of analyze and diff too.
  const ToolRun analyze = Run({"analyze", "m.isotiles", "-o", "m.isotiles"});
  EXPECT_EQ(analyze.exitCode, kFailed);
  EXPECT_NE(analyze.err.find(Path("m.isotiles") + " is a file of a map set"), std::string::npos)
      << analyze.err;
  // Both arguments name the same set, so there is no difference to report. The 2 comes from the
  // refused output, where render and analyze give 1.
  const ToolRun diff = Run({"diff", "m.isotiles", "m.doads", "-o", "/dev/null"});
  EXPECT_EQ(diff.exitCode, kUnreadable);
  EXPECT_NE(diff.err.find("/dev/null is a character device"), std::string::npos) << diff.err;
  EXPECT_EQ(SetContents("m"), before);
  EXPECT_FALSE(fs::exists(folder / "other.players"));
  // Neither the FIFO nor the device may have been replaced by a regular file, which is what
  // renaming a finished picture over them would do.
  EXPECT_TRUE(fs::is_fifo(folder / "fifo.png"));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));

  // A link to a regular file is written through, and stays a link.
  std::ofstream(Path("real.png")) << "old";
  fs::create_symlink("real.png", folder / "link.png");
  const ToolRun run = Run({"render", "m.isotiles", "-o", "link.png", "--radar"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(fs::is_symlink(folder / "link.png"));
  // Read under the target's name, so the new bytes have reached real.png. Offset 1 skips the first
  // byte of the signature, which is not a letter.
  EXPECT_EQ(FileContents(Path("real.png")).substr(1, 3), "PNG");
}

TEST_F(FileSystemTest, NewWritesNoSetInPlaceOfAFolderAnEmptyNameOrADevice) {
  fs::create_directories(folder / "maps");
  // Only the empty name is a usage error. The others lead to a folder that exists, and the message
  // names it resolved: "maps/" is told as maps, and "maps/.." as the test's folder.
  const struct {
    const char* name;
    int exitCode;
    std::string error;
  } cases[] = {
      {"", kUsage, "new takes the name of the set to write"},
      {".", kFailed, folder.string() + " is a folder"},
      {"maps", kFailed, Path("maps") + " is a folder"},
      {"maps/", kFailed, Path("maps") + " is a folder"},
      {"maps/..", kFailed, folder.string() + " is a folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ToolRun run = RunBytes({"new", c.name});
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty());
  }
  EXPECT_EQ(EntriesIn(folder), 1u);
  EXPECT_EQ(EntriesIn(folder / "maps"), 0u);
  // If "." were resolved to the folder and an extension then added, the files would land next to
  // it, as the folder's name with .terrain and so on.
  for (const char* extension : kExtensions) {  // nor beside it
    EXPECT_FALSE(fs::exists(folder.string() + "." + extension)) << extension;
  }

  // A file of the set that is a link to a device: the whole set is kept.
  SmallSet("m");
  fs::remove(folder / "m.resources");
  fs::create_symlink("/dev/null", folder / "m.resources");
  // Taken after the link is in place, so that the comparison covers the other four files and what
  // is read through the link.
  const auto before = SetContents("m");
  const ToolRun device = Run({"new", "m"});
  EXPECT_EQ(device.exitCode, kFailed);
  EXPECT_NE(device.err.find("/dev/null is a character device, not a regular file"),
            std::string::npos)
      << device.err;
  EXPECT_EQ(SetContents("m"), before);
  EXPECT_TRUE(fs::is_character_file("/dev/null"));

  // A link to a regular file elsewhere is written through and stays a link.
  fs::remove(folder / "m.resources");
  fs::create_directories(folder / "kept");
  std::ofstream(Path("kept/real.resources")) << "old";
  fs::create_symlink("kept/real.resources", folder / "m.resources");
  const ToolRun linked = Run({"new", "m"});
  EXPECT_EQ(linked.exitCode, 0) << linked.err;
  EXPECT_TRUE(fs::is_symlink(folder / "m.resources"));
  // The 3 bytes of "old" have given way to the 16 bytes new writes for a map without resources.
  EXPECT_EQ(fs::file_size(folder / "kept/real.resources"), 16u);
  // The save through the link leaves no temporary file beside the target either.
  EXPECT_EQ(EntriesIn(folder / "kept"), 1u);
}

}  // namespace
}  // namespace tesk
