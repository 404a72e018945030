// Opening and saving a set by path: the report says of each file whether it
// was read or written whole, missing, short, clamped or refused, and why;
// its message is the one the editor shows.
#include "document/open_save.h"

#include <sys/stat.h>

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>

#include "core/editor_state.h"
#include "core/map_data.h"
#include "document/map_file_set.h"
#include "document/modified_flag.h"
#include "document/new_map.h"
#include "map_files_fixture.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "terrain/terrain_editing.h"

namespace tesk {
namespace {
namespace fs = std::filesystem;

using Status = MapFileStatus;
using Statuses = std::array<Status, 5>;
// The report of an open lists its files in this order and that of a save in the one below, so an
// index means different files in the two: 1 is .isotiles here and .doads there.
constexpr std::array<std::string_view, 5> kReadOrder = {"terrain", "isotiles", "doads", "resources",
                                                        "players"};
constexpr std::array<std::string_view, 5> kWriteOrder = {"terrain", "doads", "resources",
                                                         "isotiles", "players"};

class OpenSaveTest : public MapFilesTest {
 protected:
  // A small map with a doad, a resource field and a start position, saved
  // as folder/set; then the start-up state again.
  void SaveSampleSet() {
    // Earlier cases leave folders, FIFOs and links under these names. remove_all deletes a link
    // itself and not what it points to, which matters for the one to /dev/zero.
    for (std::string_view extension : kReadOrder) fs::remove_all(SetFile(extension));
    // Builds on the map as it stands, so the caller must be at the start-up state, either from
    // SetUp or by a reset of its own.
    BuildStartupMap();
    PlaceDoad(map, 3, 320, 640);
    PlaceResource(map, 400, 208, 2500, 2500);
    PlaceResource(map, 1616, 1616, 123, 4567);
    map.starts.PlayerStartTable[1] = PlayerStart{80, 80, 1000};
    UseSet(folder / "set");
    ASSERT_TRUE(MapFileFailures(WriteMapFiles(map)).empty());
    // Forgets the map and the document's name, so that what a test finds after an open can only
    // have come from the files. The debug text goes too, as writing the set added its paths.
    ResetToStartup();
    debug.clear();
  }
  std::string SetFile(std::string_view extension) const {
    return (folder / ("set." + std::string(extension))).string();
  }
  static Statuses StatusesOf(const MapSetReport& report) {
    Statuses statuses{};
    // The count is checked here and the loop stops at the shorter of the two, so a report of the
    // wrong length fails the test without reading past its end.
    EXPECT_EQ(report.files.size(), statuses.size());
    for (size_t i = 0; i < std::min(statuses.size(), report.files.size()); ++i) {
      statuses[i] = report.files[i].status;
    }
    return statuses;
  }
};

TEST_F(OpenSaveTest, OpenReportsEachFileOfTheSet) {
  constexpr Status R = Status::kRead;
  struct Case {
    const char* name;
    std::function<void()> damage;
    Statuses statuses;
    // Each case spoils at most one file, so one note is enough.
    const char* note;  // of the one damaged file; "" when none
  };
  // The sample set fixes the numbers in the cases. It has two resource fields of 16 bytes, so a
  // cut at 16 + 16 + 10 = 42 bytes leaves the header, one whole field and 10 bytes of the second,
  // and the note counts 1 of 2.
  const Case cases[] = {
      {"the complete set", [] {}, {R, R, R, R, R}, ""},
      {"players missing",
       [this] { fs::remove(SetFile("players")); },
       {R, R, R, R, Status::kNotOpened},
       "cannot be opened; that part of the map was kept."},
      {"doads shorter than its header",
       [this] { fs::resize_file(SetFile("doads"), 8); },
       {R, R, Status::kShortHeader, R, R},
       "holds 8 bytes, fewer than its header; that part of the map was kept."},
      {"resources cut inside its second field",
       [this] { fs::resize_file(SetFile("resources"), 16 + 16 + 10); },
       {R, R, R, Status::kCut, R},
       "ends after 1 of the 2 resource fields it should hold; those were taken."},
      {"terrain wider than 256",
       [this] {
         std::string bytes = FileContents(SetFile("terrain"));
         // Bytes 4 to 7 hold the width. The length of the file stays right, so the width is the
         // one thing to report.
         bytes.replace(4, 4, Words({300}));
         WriteTestFile(SetFile("terrain"), bytes);
       },
       {Status::kClamped, R, R, R, R},
       "gives a width of 300 tiles; taken as 256."},
      {"terrain a FIFO, which nobody writes to",
       [this] {
         fs::remove(SetFile("terrain"));
         // Opening a FIFO for reading normally waits until someone opens it for writing. Nobody
         // does here, so an open that did not look at the file's type first would hang the test.
         ASSERT_EQ(::mkfifo(SetFile("terrain").c_str(), 0666), 0);
       },
       {Status::kNotOpened, R, R, R, R},
       "cannot be opened: it is a FIFO, not a regular file; that part of the map was kept."},
      {"players a link to a device",
       [this] {
         fs::remove(SetFile("players"));
         // The type that counts is that of the link's target. /dev/zero has no end, so reading it
         // as a file to its end would never finish.
         fs::create_symlink("/dev/zero", SetFile("players"));
       },
       {R, R, R, R, Status::kNotOpened},
       "cannot be opened: it is a character device, not a regular file; that part of the map "
       "was kept."},
      {"nine player records",
       [this] {
         // The file is whole for its header, 16 + 9 * 12 = 124 bytes. What is wrong is the count,
         // which is above the eight entries of the table.
         std::string bytes = Words({16, 9, 12, 0});
         for (int k = 0; k < 9; ++k) bytes += Words({16, 16, 25000});
         WriteTestFile(SetFile("players"), bytes);
       },
       {R, R, R, R, Status::kClamped},
       "names 9 player records, more than the 8 the map can hold; the first 8 were taken."},
  };
  for (const Case& c : cases) {
    ResetToStartup();
    // Needs the reset before it: the sample is built on whatever map is in memory, and the last
    // case left its own there.
    SaveSampleSet();
    c.damage();
    // The set is opened through its .doads file, so that any of its names, not just .isotiles, is
    // seen to stand for the set. The report keeps the path as it was given.
    const MapSetReport report = OpenMapSet(map, SetFile("doads"), Tool.CurrentAltitude);

    EXPECT_TRUE(report.pathTaken) << c.name;
    EXPECT_EQ(report.path, SetFile("doads")) << c.name;
    EXPECT_EQ(StatusesOf(report), c.statuses) << c.name;
    std::string message;
    for (size_t i = 0; i < report.files.size(); ++i) {
      const MapFileResult& file = report.files[i];
      EXPECT_EQ(file.path, SetFile(kReadOrder[i])) << c.name;
      // A file read whole has no note, and a file with any other status has exactly one.
      EXPECT_EQ(file.notes.size(), file.status == Status::kRead ? 0u : 1u) << c.name;
      if (file.status == Status::kRead) continue;
      EXPECT_EQ(file.notes[0], c.note) << c.name;
      message = "Not every file of the map could be read as it is:\n\n" + file.path + ": " + c.note;
    }
    // For the complete set nothing was assigned in the loop, so the expected message is empty and
    // the editor has nothing to show.
    EXPECT_EQ(MapSetReportMessage(report), message) << c.name;
    // Opened whatever the files said: the map is named, and the next Save
    // writes this set.
    EXPECT_EQ(Document.UntitledFlag, 0u) << c.name;
    EXPECT_EQ(MapPathText(), SetFile("players")) << c.name;
    // The first field is whole in each case, even where the file is cut in the second. The reset
    // had emptied the list, so this amount shows that the set was really read.
    EXPECT_EQ(map.resources.records[0].amount, 2500u) << c.name;
  }
}

// A save replaces the five files together or none of them. Each case puts something in its way and
// then looks both at the report and at .doads on disk.
TEST_F(OpenSaveTest, SaveReportsEachFileAndWhetherTheSetWasReplaced) {
  constexpr Status K = Status::kKept;
  struct Case {
    const char* name;
    std::function<void()> obstruct;
    Statuses statuses;  // in writing order
    // An empty heading marks the case that succeeds; its statuses are left empty because the check
    // below puts kReplaced in their place.
    const char* heading;
  };
  // In the last case the limit falls inside .resources. The two doads, one from the sample and one
  // added below, make .doads 16 + 2 * 12 = 40 bytes, and 20 more bytes end within the first of the
  // resource fields. The limit stays used up, so .isotiles and .players fail as well.
  const Case cases[] = {
      {"nothing in the way", [] {}, {}, ""},
      {"a folder where .players goes",
       [this] {
         fs::remove(SetFile("players"));
         fs::create_directory(SetFile("players"));
       },
       {K, K, K, K, Status::kNotCreated},
       "The map was not saved. No file on disk was changed:"},
      {"a FIFO where .terrain goes",
       [this] {
         fs::remove(SetFile("terrain"));
         ASSERT_EQ(::mkfifo(SetFile("terrain").c_str(), 0666), 0);
       },
       {Status::kNotCreated, K, K, K, K},
       "The map was not saved. No file on disk was changed:"},
      {"a write failing in .resources (after .terrain and the 40 bytes of .doads)",
       [] { FailFileWritesAfter(262160 + 40 + 20); },
       {K, K, Status::kWriteFailed, Status::kWriteFailed, Status::kWriteFailed},
       "The map was not saved. No file on disk was changed:"},
  };
  for (const Case& c : cases) {
    ResetToStartup();
    SaveSampleSet();
    const std::string before = FileContents(SetFile("doads"));
    ASSERT_TRUE(OpenMapSet(map, SetFile("isotiles"), Tool.CurrentAltitude).pathTaken);
    // The extra doad makes the map in memory differ from the set on disk. Without it, a replaced
    // .doads would have the same bytes as before and the comparison below could not tell the
    // outcomes apart.
    PlaceDoad(map, 5, 64, 64);
    // The obstacle comes after the open, which needs a sound set, and right before the save, so
    // that the write limit counts the bytes of that save alone.
    c.obstruct();
    const MapSetReport report = SaveMapSet(map, SetFile("isotiles"));
    // Lifted at once, because the next case has to write its sample set in full.
    FailFileWritesAfter(-1);

    EXPECT_TRUE(report.pathTaken) << c.name;
    const bool replaced = c.heading[0] == '\0';
    const Statuses statuses =
        replaced ? Statuses{Status::kReplaced, Status::kReplaced, Status::kReplaced,
                            Status::kReplaced, Status::kReplaced}
                 : c.statuses;
    EXPECT_EQ(StatusesOf(report), statuses) << c.name;
    EXPECT_EQ(FilesReplaced(report), replaced) << c.name;
    // The bytes must stay the same exactly when the save failed, even in the cases where .doads
    // itself met no obstacle.
    EXPECT_EQ(FileContents(SetFile("doads")) == before, !replaced) << c.name;
    const std::string message = MapSetReportMessage(report);
    EXPECT_TRUE(message.starts_with(c.heading)) << c.name << "\n" << message;
    for (size_t i = 0; i < report.files.size(); ++i) {
      EXPECT_EQ(report.files[i].path, SetFile(kWriteOrder[i])) << c.name;
      // kKept is no failure of the file itself: its old contents stay because another file of the
      // set failed. It therefore gets no note and is not named in the message.
      const bool failed = statuses[i] != Status::kReplaced && statuses[i] != Status::kKept;
      EXPECT_EQ(report.files[i].notes.size(), failed ? 1u : 0u) << c.name;
      // The colon after the path ties the match to the entry that the message gives to a file with
      // a note.
      EXPECT_EQ(message.find(SetFile(kWriteOrder[i]) + ": ") != std::string::npos, failed)
          << c.name;
    }
    EXPECT_EQ(Document.UntitledFlag, 0u) << c.name;
  }
}

TEST_F(OpenSaveTest, NamesAreBytesWhereverTheSetLies) {
  // A backslash and bytes that are not UTF-8 are part of a name on Linux.
  for (const char* name : {"back\\slash/m", "lat\xE9/caf\xE9"}) {
    SCOPED_TRACE(name);
    const fs::path base = folder / name;
    fs::create_directories(base.parent_path());
    ResetToStartup();
    BuildStartupMap();
    PlaceDoad(map, 3, 320, 640);
    const MapSetReport saved = SaveMapSet(map, base.string() + ".isotiles");
    EXPECT_TRUE(FilesReplaced(saved));
    EXPECT_EQ(MapSetReportMessage(saved), "");
    for (std::string_view extension : kReadOrder) {
      EXPECT_TRUE(fs::is_regular_file(base.string() + "." + std::string(extension))) << extension;
    }
    ResetToStartup();
    // Opened through another extension than it was saved with, so the other four names have to be
    // built from these bytes again.
    const MapSetReport opened = OpenMapSet(map, base.string() + ".doads", Tool.CurrentAltitude);
    EXPECT_EQ(StatusesOf(opened), (Statuses{Status::kRead, Status::kRead, Status::kRead,
                                            Status::kRead, Status::kRead}));
    EXPECT_EQ(map.doads.LastIndex, 0);
  }
}

// The refusal comes before the set is looked at: the report lists no files, and neither the
// document's name nor the folder changes.
TEST_F(OpenSaveTest, APathLongerThanMapPathIsRefusedBeforeAnyFile) {
  BuildStartupMap();
  // The 600 letters alone are more than the 511 characters allowed, wherever the test folder lies.
  const std::string path = (folder / (std::string(600, 'x') + ".isotiles")).string();
  for (MapFileCommand command : {MapFileCommand::kOpen, MapFileCommand::kSave}) {
    const bool open = command == MapFileCommand::kOpen;
    const MapSetReport report =
        open ? OpenMapSet(map, path, Tool.CurrentAltitude) : SaveMapSet(map, path);
    EXPECT_EQ(report.command, command);
    EXPECT_FALSE(report.pathTaken);
    EXPECT_TRUE(report.files.empty());
    EXPECT_EQ(MapSetReportMessage(report),
              "The path is longer than the 511 characters a map path may have; nothing was " +
                  std::string(open ? "read" : "written") + ":\n\n" + path);
  }
  // Checked after both commands, so neither the refused open nor the refused save may have named
  // the document.
  EXPECT_EQ(MapPathText(), "Untitled");
  EXPECT_EQ(Document.UntitledFlag, 1u);
  EXPECT_TRUE(debug.empty());
  EXPECT_EQ(FilesInFolder(), 0u);
}

TEST_F(OpenSaveTest, AnExtensionThatDoesNotFitIsReportedForThatFileAlone) {
  // A set name that puts the extension at offset 503: "resources" is the
  // only extension that does not fit in 511 characters.
  fs::path deep = folder;
  while (deep.string().size() < 440) deep /= std::string(60, 'd');
  fs::create_directories(deep);
  // The path is filled up to 502 characters. With the dot, the extension starts at offset 503:
  // "isotiles" ends at 511 and just fits, while "resources" would need 512.
  const std::string base = deep.string() + "/" + std::string(501 - deep.string().size(), 'n');
  BuildStartupMap();
  const MapSetReport saved = SaveMapSet(map, base + ".isotiles");
  constexpr Status K = Status::kKept;
  // One name that does not fit stops the whole save, and the other four files are reported as
  // kept. Index 2 is .resources in the writing order.
  EXPECT_EQ(StatusesOf(saved), (Statuses{K, K, Status::kNameTooLong, K, K}));
  EXPECT_EQ(saved.files[2].path, base + ".resources");
  EXPECT_EQ(saved.files[2].notes,
            std::vector<std::string>{"cannot be created: the name is longer than 511 characters."});

  // The save above left no files, so an empty .doads is put there by hand. It gives the open one
  // file that counts as read; without one it would be refused as a whole.
  WriteTestFile(base + ".doads", Words({16, 0xFFFFFFFFu, 12, 0}));
  const MapSetReport opened = OpenMapSet(map, base + ".doads", Tool.CurrentAltitude);
  constexpr Status N = Status::kNotOpened;
  // In the reading order .doads is at index 2 and .resources at 3. The other three names fit but
  // have no file, which is a different status from a name that is too long.
  EXPECT_EQ(StatusesOf(opened), (Statuses{N, N, Status::kRead, Status::kNameTooLong, N}));
  EXPECT_EQ(opened.files[3].notes,
            std::vector<std::string>{
                "the name is longer than 511 characters; that part of the map was kept."});
}

// The open is judged before anything is taken over. When none of the five files counts, the map,
// the document's name and the modified flag must all be as they were.
TEST_F(OpenSaveTest, AnOpenInWhichNoFileCountsAsReadChangesNothing) {
  const struct {
    const char* name;
    const char* chosen;  // the file the open dialog returned
    std::function<void()> make;
  } cases[] = {
      {"a text file", "notes.txt",
       [this] { WriteTestFile(folder / "notes.txt", "to do: hills\n"); }},
      {"a PNG as the only file of its set", "picture.isotiles",
       [this] { WriteTestFile(folder / "picture.isotiles", PngPictureBytes()); }},
      {"five folders", "folders.isotiles",
       [this] {
         for (std::string_view extension : kReadOrder) {
           fs::create_directory(folder / ("folders." + std::string(extension)));
         }
       }},
  };
  for (const auto& c : cases) {
    ResetToStartup();
    SaveSampleSet();
    // The state to be preserved is that of a named, loaded map. From the start-up state, a reset
    // by the refused open would go unnoticed.
    ASSERT_TRUE(WholeSetDone(OpenMapSet(map, SetFile("isotiles"), Tool.CurrentAltitude)));
    PlaceDoad(map, 5, 96, 96);
    // The open before it cleared the flag. Setting it again lets the test see whether the refused
    // open clears it too.
    SetMapModified();
    c.make();
    const auto before = std::make_unique<MapData>(map);
    // A copy by value, compared byte for byte below, so a change in any member of the document's
    // state counts.
    const DocumentState identity = Document;
    debug.clear();

    const MapSetReport report = OpenMapSet(map, (folder / c.chosen).string(), Tool.CurrentAltitude);
    EXPECT_FALSE(report.setRead) << c.name;
    // FirstDifference gives nothing when two maps are equal; otherwise its result shows up in the
    // failure text.
    EXPECT_EQ(FirstDifference(*before, map), std::nullopt) << c.name;
    EXPECT_EQ(std::memcmp(&Document, &identity, sizeof Document), 0) << c.name;
    EXPECT_TRUE(IsMapModified()) << c.name;
    EXPECT_TRUE(debug.empty()) << c.name;
    const std::string message = MapSetReportMessage(report);
    EXPECT_TRUE(message.starts_with("No file of this map could be read as a map file")) << message;
    // Unlike a path that is too long, this refusal still lists the five files, so that the message
    // can say of each why it was not taken.
    ASSERT_EQ(report.files.size(), 5u) << c.name;
    for (const MapFileResult& file : report.files) {
      EXPECT_NE(message.find(file.path + ": "), std::string::npos) << c.name << ": " << file.path;
    }
  }
}

// The same picture is refused when it is the only file of its set. Here the other four files
// count, so the open goes ahead and the picture's header is taken like any other.
TEST_F(OpenSaveTest, APngUnderTheIsoTilesNameIsReadAndNamedWithWhatWasTaken) {
  SaveSampleSet();
  WriteTestFile(SetFile("isotiles"), PngPictureBytes());
  const MapSetReport report = OpenMapSet(map, SetFile("isotiles"), Tool.CurrentAltitude);
  constexpr Status R = Status::kRead;
  EXPECT_EQ(StatusesOf(report), (Statuses{R, Status::kUnlikeItsKind, R, R, R}));
  // The readers' rules stay for what they take: a PNG's header gives 13 x 0.
  EXPECT_EQ(map.settings.IsoColumns, 13u);
  EXPECT_EQ(map.settings.IsoRows, 0u);
  const std::string message = MapSetReportMessage(report);
  EXPECT_TRUE(message.starts_with("Not every file of the map could be read as it is:")) << message;
  EXPECT_NE(message.find(SetFile("isotiles") + ": its header gives a data offset of"),
            std::string::npos)
      << message;
  EXPECT_NE(message.find("It may be no .isotiles file; what its header names was taken: 13 x 0 "
                         "iso cells."),
            std::string::npos)
      << message;
  // The map in memory is no longer what the files hold, so an open that did not read every file as
  // it is leaves the map marked as modified.
  EXPECT_TRUE(IsMapModified());
}

TEST_F(OpenSaveTest, OpenAndSaveSetTheModifiedFlagByWhatTheyReadAndWrote) {
  SaveSampleSet();
  // Set beforehand, so that a clear flag after the open is the doing of the open.
  SetMapModified();
  EXPECT_TRUE(WholeSetDone(OpenMapSet(map, SetFile("isotiles"), Tool.CurrentAltitude)));
  EXPECT_FALSE(IsMapModified()) << "an open that read every file";

  // Moved aside and not deleted, so that the same file can be put back once the incomplete open
  // has been checked.
  fs::rename(SetFile("players"), folder / "aside");
  EXPECT_FALSE(WholeSetDone(OpenMapSet(map, SetFile("isotiles"), Tool.CurrentAltitude)));
  EXPECT_TRUE(IsMapModified()) << "an open that missed a file";
  fs::rename(folder / "aside", SetFile("players"));

  // A limit of 1000 bytes ends within .terrain, the first file written, which takes 262160.
  FailFileWritesAfter(1000);
  // Takes no path: the set is the one the document was named after by the opens above, which holds
  // even for the open that missed .players.
  EXPECT_FALSE(WholeSetDone(SaveMapSetUnderItsName(map)));
  FailFileWritesAfter(-1);
  EXPECT_TRUE(IsMapModified()) << "a save that wrote nothing";
  EXPECT_TRUE(WholeSetDone(SaveMapSetUnderItsName(map)));
  EXPECT_FALSE(IsMapModified()) << "a save of the whole set";

  SetMapModified();
  StartNewMap(map, 62, 62, 64);
  EXPECT_FALSE(IsMapModified()) << "New Map";
}

// A copy must have the bytes an ordinary save would write, yet leave the document's name, the
// modified flag and the count of changes alone.
TEST_F(OpenSaveTest, ACopyIsWrittenAsSaveAsWritesAndReadBackWithItsPaintedSquares) {
  SaveSampleSet();
  ASSERT_TRUE(WholeSetDone(OpenMapSet(map, SetFile("isotiles"), Tool.CurrentAltitude)));
  PlaceDoad(map, 4, 128, 128);
  PaintSquareAt(map, {7, 9}, TileWord{0x80000001u});
  SetMapModified();
  const DocumentState identity = Document;
  const ModifiedFlagState modified = ModifiedFlag;

  // The copy has to come before the ordinary save, which gives the document a new name and clears
  // the flag, and would so spoil the comparison with the state noted above.
  EXPECT_TRUE(WholeSetDone(SaveMapSetCopy(map, (folder / "copy.isotiles").string())));
  EXPECT_EQ(std::memcmp(&Document, &identity, sizeof Document), 0);
  EXPECT_TRUE(ModifiedFlag.MapModified);
  EXPECT_EQ(ModifiedFlag.ChangeCount, modified.ChangeCount);

  EXPECT_TRUE(WholeSetDone(SaveMapSet(map, (folder / "saved.isotiles").string())));
  for (std::string_view extension : kReadOrder) {
    const std::string name = "." + std::string(extension);
    EXPECT_EQ(FileContents(folder / ("copy" + name)), FileContents(folder / ("saved" + name)))
        << name;
  }

  // Read back over another map, by an Open and by the copy's own open:
  // both keep the painted square, and the doad's footprint is the set's own.
  const auto written = std::make_unique<MapData>(map);
  // Another size and altitude, so that whatever an open failed to replace would stand out against
  // the map written.
  StartNewMap(map, 62, 62, 40);
  OpenMapSet(map, (folder / "copy.isotiles").string(), Tool.CurrentAltitude);
  EXPECT_EQ(ReadTile(map, 7, 9).word, 0x80000001u);
  // None of the five files lists the painted squares, so the mark has to be found again from what
  // the files do hold.
  EXPECT_TRUE(map.painted.Has(7, 9));
  EXPECT_TRUE(map.grids.TileGrid == written->grids.TileGrid);
  // Started afresh, so that the copy's own open cannot pass on what the open before it had left in
  // memory.
  StartNewMap(map, 62, 62, 40);
  EXPECT_TRUE(
      WholeSetDone(OpenMapSetCopy(map, (folder / "copy.isotiles").string(), Tool.CurrentAltitude)));
  // The altitude range is recomputed from the cells.
  map.settings.MinAltitude = written->settings.MinAltitude;
  map.settings.MaxAltitude = written->settings.MaxAltitude;
  // With the two altitudes made equal, nothing else in the map may differ.
  EXPECT_EQ(FirstDifference(map, *written), std::nullopt);
}

// A set whose .terrain holds painted squares (one under a doad's footprint,
// one only its blocked flag changed) gives them back on Open, over a map
// with doads of its own, and a Save then writes every file byte for byte.
TEST_F(OpenSaveTest, ASetWithPaintedSquaresIsWrittenAgainByteForByteAfterOpen) {
  BuildSampleMap();
  const SquareTile squares[] = {{2, 3}, {11, 22}, {30, 40}};
  PaintSquareAt(map, squares[0], TileWord::Make(4, 64, false));
  PaintSquareAt(map, squares[1], TileWord::Make(5, 64, false));  // under the doad
  // Takes the tile that is already there and changes its blocked flag alone, the smallest
  // difference by which a square can still be known as painted.
  PaintSquareAt(map, squares[2], ReadTile(map, 30, 40).WithBlocked(true));
  UseSet(folder / "painted");
  ASSERT_TRUE(MapFileFailures(WriteMapFiles(map)).empty());
  const auto written = std::make_unique<MapData>(map);

  StartNewMap(map, 62, 62, 40);
  // At 32 to a square, the doad at (64, 96) stands on square (2, 3), the first of the painted
  // ones. A footprint left over from this map would show there.
  PlaceDoad(map, 1, 64, 96);
  ASSERT_TRUE(
      WholeSetDone(OpenMapSet(map, (folder / "painted.isotiles").string(), Tool.CurrentAltitude)));
  EXPECT_TRUE(map.grids.TileGrid == written->grids.TileGrid);
  for (const SquareTile square : squares) {
    EXPECT_TRUE(
        map.painted.Has(static_cast<int32_t>(square.column), static_cast<int32_t>(square.row)))
        << square.column << "," << square.row;
  }
  // Saved under another name, so that both sets lie on disk and can be compared file by file.
  ASSERT_TRUE(WholeSetDone(SaveMapSet(map, (folder / "again.isotiles").string())));
  for (std::string_view extension : kReadOrder) {
    const std::string name = "." + std::string(extension);
    EXPECT_EQ(FileContents(folder / ("painted" + name)), FileContents(folder / ("again" + name)))
        << name;
  }
}

}  // namespace
}  // namespace tesk
