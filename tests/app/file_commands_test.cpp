// The open, save and save-as commands: the dialogs they show, the names
// they propose, the caption, and what the user is told when files fail.
#include "app/file_commands.h"

#include <unistd.h>

#include <array>
#include <functional>

#include "../document/map_files_fixture.h"
#include "app/document_edits.h"
#include "app/document_map.h"
#include "app/editor_edits.h"
#include "app/startup_state.h"
#include "core/editor_state.h"
#include "document/map_file_set.h"
#include "document/modified_flag.h"
#include "document/new_map.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "platform/file_set.h"

namespace tesk {
namespace {

// Index i here is also index i in the arrays SetContents returns. This is not the order in which
// files are written, which is terrain, doads, resources, isotiles, players; the failed-write test
// keeps its own list for that.
constexpr std::array<std::string_view, 5> kExtensions = {"terrain", "isotiles", "doads",
                                                         "resources", "players"};

// Each test sets dialogAnswer to the path the next file dialog returns, runs a command, then looks
// at what was recorded in dialogs, captions, messages and debug. An empty dialogAnswer stands for
// a cancelled dialog. The answer stays set between commands, so a later OpenMap or SaveMapAs in
// the same test gets the same path again unless the test changes it.
class FileCommandsTest : public MapFilesTest {
 protected:
  FileCommandsTest() : MapFilesTest(DocumentMap) {}
  void ResetToStartup() override { ResetEditorToStartupState(); }
  // Saves a small map as the set base in the folder, then starts afresh.
  void SaveSampleSet(const std::string& base) {
    BuildStartupMap();
    PlaceDoad(DocumentMap, 3, 320, 640);
    PlaceResource(DocumentMap, 400, 208, 2500, 2500);
    // Index 1 is player 2. The table is filled directly, and the amount 1000 is what the open test
    // reads back from the .players file.
    PlayerStarts.PlayerStartTable[1] = PlayerStart{80, 80, 1000};
    UseSet(folder / base);
    WriteMapFiles(DocumentMap);
    // Without this reset a test could find the sample objects still in memory and pass although
    // nothing was read. The debug text is cleared for a similar reason: tests compare its
    // beginning with the output of their own command.
    ResetEditorToStartupState();
    debug.clear();
  }
  std::string Path(const std::string& name) const { return (folder / name).string(); }
  // Reads all five files as bytes, so that comparing two results checks a whole set at once, as
  // after a failed save or a copy.
  std::array<std::string, 5> SetContents(const std::string& base) const {
    std::array<std::string, 5> all;
    for (size_t i = 0; i < kExtensions.size(); ++i) {
      all[i] = FileContents(folder / (base + "." + std::string(kExtensions[i])));
    }
    return all;
  }
};

TEST_F(FileCommandsTest, OpenShowsTheOpenDialogReadsTheSetAndNamesItInTheCaption) {
  SaveSampleSet("sample");
  dialogAnswer = Path("sample.isotiles");
  OpenMap();

  ASSERT_EQ(dialogs.size(), 1u);
  const DialogCall& call = dialogs[0];
  EXPECT_EQ(call.kind, FileDialogKind::kOpen);
  EXPECT_EQ(call.title, "Open Tesk Map");
  using Filter = std::pair<std::string, std::string>;
  EXPECT_EQ(call.filters, (std::vector<Filter>{{"Tesk Map Files (*.isotiles)", "*.isotiles"},
                                               {"All Files (*.*)", "*.*"}}));
  EXPECT_EQ(call.selectedFilter, 1u);
  // The untitled map's bare name, in the home folder (no folder is kept).
  EXPECT_EQ(call.initialName, (std::filesystem::path(UserHomeFolder()) / "Untitled").string());
  EXPECT_EQ(call.defaultExtension, "isotiles");

  EXPECT_EQ(captions, std::vector<std::string>{"Tesk Map Editor v0.07 - " + dialogAnswer});
  EXPECT_EQ(Document.UntitledFlag, 0u);
  EXPECT_EQ(DoadList.LastIndex, 0);
  EXPECT_EQ(PlayerStarts.PlayerStartTable[1].startAmount, 1000u);
  // The number is the offset of the file name in the path: the folder's length plus one for the
  // slash. With a folder of 10 characters it is 11. The .terrain path follows at once because that
  // file is read first.
  EXPECT_TRUE(debug.starts_with("Value:" + std::to_string(folder.string().size() + 1) +
                                Path("sample.terrain")));
  EXPECT_TRUE(messages.empty());

  // The next dialog proposes the path with the extension the readers used last.
  dialogAnswer.clear();
  OpenMap();
  ASSERT_EQ(dialogs.size(), 2u);
  // Reading replaces the extension in the shared path buffer file by file, and .players comes
  // last, so the open dialog proposes that one. The save dialog proposes .isotiles instead.
  EXPECT_EQ(dialogs[1].initialName, Path("sample.players"));
  // The second dialog was cancelled by the empty answer, so no caption was added to the first one.
  EXPECT_EQ(captions.size(), 1u);
}

TEST_F(FileCommandsTest, CancelledOpenChangesNothing) {
  BuildStartupMap();
  PlaceDoad(DocumentMap, 1, 32, 32);
  // dialogAnswer was not set, so the dialog counts as cancelled. The doad placed before must still
  // be there: LastIndex is the index of the last record, 0 for one doad and -1 for an empty list.
  OpenMap();
  EXPECT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(Document.UntitledFlag, 1u);
  EXPECT_EQ(MapPathText(), "Untitled");
  EXPECT_EQ(DoadList.LastIndex, 0);
  EXPECT_TRUE(captions.empty());
  EXPECT_TRUE(debug.empty());
}

TEST_F(FileCommandsTest, ChoosingTheDoadsFileOfASetReadsTheSameFiveFiles) {
  SaveSampleSet("sample");
  dialogAnswer = Path("sample.isotiles");
  OpenMap();
  // A copy is needed because the reset and the second open both overwrite the global Grids.
  const MapGrids viaIsoTiles = Grids;
  const std::string debugViaIsoTiles = debug;

  ResetEditorToStartupState();
  debug.clear();
  dialogAnswer = Path("sample.doads");
  OpenMap();
  EXPECT_TRUE(Grids.TerrainGrid == viaIsoTiles.TerrainGrid);
  EXPECT_TRUE(Grids.TileGrid == viaIsoTiles.TileGrid);
  EXPECT_EQ(debug, debugViaIsoTiles);  // the same five paths, read in the same order
  // The caption names the set by its .isotiles file, as the dialogs show it.
  EXPECT_EQ(captions.back(), "Tesk Map Editor v0.07 - " + Path("sample.isotiles"));
}

TEST_F(FileCommandsTest, FirstSaveAsksForANameAndTheNextOneWritesWithoutADialog) {
  BuildStartupMap();
  dialogAnswer = Path("first.isotiles");
  // The map is still untitled, so SaveMap goes through the save dialog. Once a name is chosen
  // UntitledFlag becomes 0, and the second SaveMap below writes straight to that set.
  SaveMap();
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].kind, FileDialogKind::kSave);
  EXPECT_EQ(dialogs[0].title, "Save As ---  Map");
  EXPECT_EQ(dialogs[0].initialName,
            (std::filesystem::path(UserHomeFolder()) / "New Map.isotiles").string());
  EXPECT_EQ(dialogs[0].defaultExtension, "isotiles");
  EXPECT_EQ(Document.UntitledFlag, 0u);
  // Two offsets are logged: where the file name starts and where the extension starts. "isotiles"
  // has 8 characters, so the path's size minus 8 is the position just after the dot. With a folder
  // of 10 characters, "first.isotiles" makes a path of 25, giving 11 and 17.
  const std::string offsets = "Value:" + std::to_string(folder.string().size() + 1) +
                              "Value:" + std::to_string(dialogAnswer.size() - 8);
  EXPECT_TRUE(debug.starts_with(offsets + Path("first.terrain"))) << debug;
  // The second word is the list's LastIndex, so an empty list is stored as -1, which reads as
  // 0xFFFFFFFF. One doad makes it 0, two make it 1, and each doad adds three words: kind, x and y.
  EXPECT_EQ(FileContents(folder / "first.doads"), Words({16, 0xFFFFFFFFu, 12, 0}));
  EXPECT_EQ(captions, std::vector<std::string>{"Tesk Map Editor v0.07 - " + dialogAnswer});

  PlaceDoad(DocumentMap, 5, 64, 64);
  SaveMap();
  EXPECT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(FileContents(folder / "first.doads"), Words({16, 0, 12, 0, 5, 64, 64}));
  EXPECT_TRUE(messages.empty());
}

TEST_F(FileCommandsTest, CancelledSaveKeepsTheProposedNameAndWritesNothing) {
  BuildStartupMap();
  SaveMap();
  EXPECT_EQ(dialogs.size(), 1u);
  // The proposed name is put in the path buffer before the dialog is answered and stays there
  // after a cancel. UntitledFlag, not the buffer, is what tells that the map has no file yet.
  EXPECT_EQ(MapPathText(), "New Map.isotiles");
  EXPECT_EQ(Document.UntitledFlag, 1u);
  EXPECT_EQ(FilesInFolder(), 0u);
}

TEST_F(FileCommandsTest, AfterOpenSaveWritesTheOpenedSetAndNewMapAsksAgain) {
  SaveSampleSet("sample");
  dialogAnswer = Path("sample.isotiles");
  OpenMap();
  PlaceDoad(DocumentMap, 1, 96, 96);
  SaveMap();
  EXPECT_EQ(dialogs.size(), 1u);  // only the open dialog
  // Record 0 is the sample's doad and record 1 the one just placed, so the save wrote the opened
  // map with its edit.
  EXPECT_EQ(FileContents(folder / "sample.doads"), Words({16, 1, 12, 0, 3, 320, 640, 1, 96, 96}));

  // A new map keeps the old path in the buffer but counts as untitled, so SaveMap asks before it
  // writes over the set opened earlier and merely proposes that set's name.
  StartNewMap(62, 62, 64);
  dialogAnswer.clear();
  SaveMap();
  ASSERT_EQ(dialogs.size(), 2u);
  EXPECT_EQ(dialogs[1].kind, FileDialogKind::kSave);
  EXPECT_EQ(dialogs[1].initialName, Path("sample.isotiles"));
  EXPECT_EQ(captions.size(), 1u);  // still the opened file's name
}

TEST_F(FileCommandsTest, SaveAsToAnotherNameNamesTheNewSetInTheCaption) {
  SaveSampleSet("sample");
  dialogAnswer = Path("sample.isotiles");
  OpenMap();
  dialogAnswer = Path("copy.isotiles");
  SaveMapAs();
  EXPECT_EQ(dialogs[1].initialName, Path("sample.isotiles"));
  EXPECT_EQ(captions,
            (std::vector<std::string>{"Tesk Map Editor v0.07 - " + Path("sample.isotiles"),
                                      "Tesk Map Editor v0.07 - " + Path("copy.isotiles")}));
  // Nothing was edited between opening and saving, so reading a set and writing it again must give
  // the same bytes in all five files.
  EXPECT_EQ(SetContents("copy"), SetContents("sample"));
}

TEST_F(FileCommandsTest, ANameWithoutExtensionGetsTheFiveExtensionsBehindADot) {
  BuildStartupMap();
  PlaceDoad(DocumentMap, 4, 64, 64);
  dialogAnswer = Path("plain");
  SaveMapAs();
  for (std::string_view ext : kExtensions) {
    EXPECT_TRUE(std::filesystem::exists(folder / ("plain." + std::string(ext)))) << ext;
  }
  EXPECT_EQ(FilesInFolder(), 5u);

  ResetEditorToStartupState();
  // dialogAnswer is still the bare "plain", so this checks that opening adds the extensions in the
  // same way as saving. The doad found afterwards comes from the file, since the reset emptied the
  // list.
  OpenMap();
  EXPECT_EQ(DoadList.LastIndex, 0);
  EXPECT_EQ(captions.back(), "Tesk Map Editor v0.07 - " + Path("plain.isotiles"));
}

TEST_F(FileCommandsTest, PathsLongerThanMapPathAreRefusedAndTold) {
  BuildStartupMap();
  // 600 characters exceed the limit of 511 by themselves, whatever the length of the test folder.
  dialogAnswer = Path(std::string(600, 'x') + ".isotiles");
  SaveMapAs();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("longer than the 511 characters"), std::string::npos);
  EXPECT_EQ(MapPathText(), "New Map.isotiles");
  EXPECT_EQ(Document.UntitledFlag, 1u);

  // The same long answer is given to the open dialog, which must refuse it too: a second message,
  // and the map stays untitled.
  OpenMap();
  EXPECT_EQ(messages.size(), 2u);
  EXPECT_EQ(captions, std::vector<std::string>{"Tesk Map Editor v0.07 - Untitled"});
  EXPECT_EQ(Document.UntitledFlag, 1u);
}

TEST_F(FileCommandsTest, AnExtensionThatDoesNotFitFailsTheSaveAndStaysInTheBuffer) {
  // A real folder whose set name puts the extension at offset 503: "terrain",
  // "isotiles", "doads" and "players" fit in 511 characters, "resources"
  // does not.
  std::filesystem::path deep = folder;
  while (deep.string().size() < 440) deep /= std::string(60, 'd');
  std::filesystem::create_directories(deep);
  // Folder, slash and name together make 502 characters, the dot is at index 502 and the extension
  // starts at 503. "isotiles" then ends at exactly 511 characters and "resources" would need 512.
  const std::string base = deep.string() + "/" + std::string(501 - deep.string().size(), 'n');
  ASSERT_EQ(base.size() + 1, 503u);
  BuildStartupMap();
  dialogAnswer = base + ".isotiles";
  SaveMapAs();

  EXPECT_LE(MapPathText().size(), 511u);
  EXPECT_NE(debug.find(base + ".resources\r\nSave Error1"), std::string::npos);
  for (std::string_view ext : kExtensions) {
    // Four of the five names would fit, yet none of the files may appear: a set is written whole
    // or not at all.
    EXPECT_FALSE(std::filesystem::exists(base + "." + std::string(ext))) << ext;
  }
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find(base + ".resources: cannot be created: the name is longer"),
            std::string::npos);
  // The message names the file that failed and leaves out .terrain, whose name fits.
  EXPECT_EQ(messages[0].find(".terrain"), std::string::npos);
}

TEST_F(FileCommandsTest, FailedWriteLeavesEveryPreviousFileByteIdentical) {
  struct Case {
    const char* where;
    // Counted over the whole save, not per file, so the number chooses both the file in which
    // writing breaks and the place inside it.
    int64_t bytesBeforeFailure;
    size_t firstFailedFile;  // in writing order: terrain, doads, resources, isotiles, players
  };
  // The sizes of the first two files written. The doads file holds two records when the save runs,
  // the sample's and the one placed in the loop, which makes 16 + 24 = 40 bytes. The resources
  // case therefore fails after 262160 + 40 + 20 = 262220 bytes, in the third file.
  const int64_t terrain = 262160, doads = 16 + 2 * 12;
  for (const Case& c : {Case{"terrain header", 4, 0}, Case{"terrain grid", 100000, 0},
                        Case{"resources records", terrain + doads + 20, 2},
                        Case{"last player record", terrain + doads + 16 + 16 + 65552 + 100, 4}}) {
    // The cases share one fixture, so the editor and the recorded messages must start afresh each
    // time. The count of exactly one message below depends on it.
    ResetEditorToStartupState();
    messages.clear();
    SaveSampleSet("kept");
    const std::array<std::string, 5> before = SetContents("kept");
    dialogAnswer = Path("kept.isotiles");
    OpenMap();
    // These edits make the map in memory differ from the saved set, so old files that were wrongly
    // replaced would show in the comparison.
    PlaceDoad(DocumentMap, 5, 64, 64);
    PlaceResource(DocumentMap, 80, 80, 1, 2);
    Tool.CurrentPlayer = 3;
    PlaceStartPosition(30, 30);
    // Set only now, because SaveSampleSet writes files as well. It is lifted with -1 right after
    // the save, or the next case could not write its sample set.
    FailFileWritesAfter(c.bytesBeforeFailure);
    SaveMap();
    FailFileWritesAfter(-1);

    EXPECT_EQ(SetContents("kept"), before) << c.where;
    EXPECT_EQ(FilesInFolder(), 5u) << c.where;    // no temporary file left
    EXPECT_EQ(DoadList.LastIndex, 1) << c.where;  // the map in memory is whole
    ASSERT_EQ(messages.size(), 1u) << c.where;
    EXPECT_TRUE(messages[0].starts_with("The map was not saved. No file on disk was changed"));
    const std::array<std::string_view, 5> order = {"terrain", "doads", "resources", "isotiles",
                                                   "players"};
    for (size_t i = 0; i < order.size(); ++i) {
      const bool named =
          messages[0].find(Path("kept." + std::string(order[i])) + ": ") != std::string::npos;
      // Files finished before the failure are not named, the failing one and those after it are.
      // For a first failure at index 2 that means resources, isotiles and players, but not terrain
      // and doads.
      EXPECT_EQ(named, i >= c.firstFailedFile) << c.where << " " << order[i];
    }
    // Error3 marks a file that was created but could not be written; files that cannot be created
    // log Error1, as the tests with a blocked name show.
    EXPECT_NE(debug.find("\r\nSave Error3"), std::string::npos) << c.where;
  }
}

TEST_F(FileCommandsTest, OneFileThatCannotBeCreatedKeepsTheWholeOldSet) {
  SaveSampleSet("m");
  const std::array<std::string, 5> before = SetContents("m");
  dialogAnswer = Path("m.isotiles");
  OpenMap();
  std::filesystem::remove(folder / "m.players");
  std::filesystem::create_directory(folder / "m.players");  // in the way of the new file
  PlaceDoad(DocumentMap, 1, 32, 32);
  SaveMap();
  for (size_t i = 0; i < 4; ++i) {  // all but .players, the last of kExtensions
    EXPECT_EQ(FileContents(folder / ("m." + std::string(kExtensions[i]))), before[i]) << i;
  }
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].starts_with("The map was not saved. No file on disk was changed"));
  EXPECT_NE(messages[0].find(Path("m.players") + ": cannot be created"), std::string::npos);
  EXPECT_EQ(messages[0].find("m.doads"), std::string::npos);
  EXPECT_EQ(FilesInFolder(), 5u);
}

TEST_F(FileCommandsTest, SavingWhereNothingCanBeCreatedLosesNothingAndSaysSo) {
  WriteTestFile(folder / "blocker", "a file, not a folder");
  BuildStartupMap();
  PlaceDoad(DocumentMap, 3, 320, 640);
  // "blocker" is a plain file, so no path below it can be created and all five files fail in the
  // same way.
  dialogAnswer = Path("blocker/map.isotiles");
  SaveMapAs();

  EXPECT_EQ(FileContents(folder / "blocker"), "a file, not a folder");
  EXPECT_EQ(DoadList.LastIndex, 0);
  size_t errors = 0;
  // Counts the log entries by searching on from one character past the last hit. Five of them show
  // that the save tries every file instead of stopping at the first failure, so the message can
  // name them all.
  for (size_t at = debug.find("\r\nSave Error1"); at != std::string::npos;
       at = debug.find("\r\nSave Error1", at + 1)) {
    ++errors;
  }
  EXPECT_EQ(errors, 5u);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messageCaptions[0], "Tesk Map Editor v0.07");
  for (std::string_view ext : kExtensions) {
    EXPECT_NE(messages[0].find(Path("blocker/map." + std::string(ext)) + ": cannot be created"),
              std::string::npos)
        << ext;
  }
}

TEST_F(FileCommandsTest, SavingIntoAFolderWithoutWritePermissionKeepsTheOldSet) {
  // The superuser is not held back by permission bits, so the save would succeed and the test
  // would fail for no fault of the code.
  if (::geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
  std::filesystem::create_directories(folder / "locked");
  SaveSampleSet("locked/map");
  const std::array<std::string, 5> before = SetContents("locked/map");
  dialogAnswer = Path("locked/map.isotiles");
  OpenMap();
  PlaceDoad(DocumentMap, 1, 32, 32);
  // Only the folder loses its write permission; the five files keep theirs. The save must still
  // fail, because it needs to create new files in the folder before it replaces the old ones.
  std::filesystem::permissions(
      folder / "locked", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  SaveMap();
  // Given back at once, since entries of a folder without write permission cannot be deleted when
  // the test folder is cleared away.
  std::filesystem::permissions(folder / "locked", std::filesystem::perms::owner_all);
  EXPECT_EQ(SetContents("locked/map"), before);
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(FileCommandsTest, OpenWithMissingFilesTellsTheUserOnceAfterTheCommand) {
  SaveSampleSet("partial");
  std::filesystem::remove(folder / "partial.players");
  std::filesystem::remove(folder / "partial.resources");
  // The amount 5 differs from the sample's 2500, so the checks below can tell the resource kept in
  // memory from one read from a file.
  PlaceResource(DocumentMap, 16, 16, 5, 5);
  dialogAnswer = Path("partial.isotiles");
  OpenMap();
  // An open that finds part of the set still counts as an open: the map takes the set's name, and
  // both missing files are reported in a single message.
  EXPECT_EQ(Document.UntitledFlag, 0u);
  EXPECT_EQ(ResourceList.LastIndex, 0);  // kept: its file is missing
  EXPECT_EQ(ResourceList.records[0].amount, 5u);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find(Path("partial.resources") + ": cannot be opened"), std::string::npos);
  EXPECT_NE(messages[0].find(Path("partial.players") + ": cannot be opened"), std::string::npos);
  EXPECT_EQ(messages[0].find("partial.doads"), std::string::npos);
}

TEST_F(FileCommandsTest, SaveAsAsksBeforeItReplacesAnotherSetAndNamesIt) {
  const struct {
    const char* name;
    // Runs after the edits and after dialogAnswer was set to the "old" set, so a case that does
    // nothing saves over "old" and the others can choose another target.
    std::function<void()> before;  // with "old" saved, the map "mine" open
    bool asked;
  } cases[] = {
      {"another set", [] {}, true},
      {"one file of another set",
       [this] {
         // Leaves .players alone in the folder: one file of a set is enough for the question to be
         // asked.
         for (const std::string_view ext : kExtensions) {
           if (ext != "players") std::filesystem::remove(folder / ("old." + std::string(ext)));
         }
       },
       true},
      {"a name no file has", [this] { dialogAnswer = Path("new.isotiles"); }, false},
      {"the map's own set", [this] { dialogAnswer = Path("mine.isotiles"); }, false},
      // After New Map the dialog proposes the name of the set opened before.
      {"the set open before New Map",
       [this] {
         // "mine" is no longer the current map's own set after this, so saving under that name
         // must ask, unlike in the case above.
         StartNewMap(62, 62, 40);
         dialogAnswer = Path("mine.isotiles");
       },
       true},
  };
  for (const auto& c : cases) {
    for (const QuestionButton answer : {QuestionButton::kNo, QuestionButton::kYes}) {
      // Emptied for each answer, not only for each case. Otherwise the files written as "new" in
      // the first round would exist in the second, and the question would be asked there.
      std::filesystem::remove_all(folder);
      std::filesystem::create_directories(folder);
      ResetEditorToStartupState();
      SaveSampleSet("old");
      SaveSampleSet("mine");
      dialogAnswer = Path("mine.isotiles");
      OpenMap();
      // A map that differs from the saved ones in every file.
      Map.MapWidth = 94;
      WriteCell(DocumentMap, MapCell::Make(15, 66, 0, 1), 5, 5);
      PlaceDoad(DocumentMap, 5, 64, 64);
      PlaceResource(DocumentMap, 80, 80, 1, 2);
      PlayerStarts.PlayerStartTable[6] = PlayerStart{48, 48, 3};
      dialogAnswer = Path("old.isotiles");
      c.before();
      // Cuts off ".isotiles", 9 characters with the dot, to get the path that all five files
      // share.
      const std::string target = dialogAnswer.substr(0, dialogAnswer.size() - 9);
      std::array<std::string, 5> before;
      for (size_t i = 0; i < kExtensions.size(); ++i) {
        // Read after c.before(), so files that the case removed, or that do not exist yet, are
        // recorded in that state.
        before[i] = FileContents(target + "." + std::string(kExtensions[i]));
      }
      questions.asked.clear();
      questions.answer = [answer](const Question&) { return answer; };

      const bool saved = SaveMapAs();
      const std::string what =
          std::string(c.name) + (answer == QuestionButton::kYes ? ", Yes" : ", No");
      ASSERT_EQ(questions.asked.size(), c.asked ? 1u : 0u) << what;
      // Without a question the save goes ahead whatever the prepared answer is; with one it
      // depends on Yes.
      const bool replaced = !c.asked || answer == QuestionButton::kYes;
      EXPECT_EQ(saved, replaced) << what;
      if (c.asked) {
        const std::string base = target.substr(target.find_last_of('/') + 1);
        EXPECT_EQ(questions.asked[0], "A map named \u201c" + base +
                                          "\u201d already exists in \u201c" + folder.string() +
                                          "\u201d. Replace it?")
            << what;
      }
      for (size_t i = 0; i < kExtensions.size(); ++i) {
        const std::string file = target + "." + std::string(kExtensions[i]);
        // Holds for each file by itself: after No all five are as before, including those that
        // were missing, and after a save all five differ. A partly replaced set fails in either
        // case.
        EXPECT_EQ(FileContents(file) == before[i], !replaced) << what << ": " << file;
      }
    }
  }
}

TEST_F(FileCommandsTest, NamesThatDifferInLetterCaseAreDifferentSets) {
  SaveSampleSet("b");
  const std::array<std::string, 5> lower = SetContents("b");
  BuildStartupMap();
  PlaceDoad(DocumentMap, 5, 64, 64);
  // Relies on a file system that tells upper from lower case. There "B" is a free name, so no
  // question is asked and the folder ends up with two sets of five files.
  dialogAnswer = Path("B.isotiles");
  EXPECT_TRUE(SaveMapAs());
  EXPECT_TRUE(questions.asked.empty());
  EXPECT_EQ(SetContents("b"), lower);
  EXPECT_EQ(FileContents(folder / "B.doads"), Words({16, 0, 12, 0, 5, 64, 64}));
  EXPECT_EQ(FilesInFolder(), 10u);

  ResetEditorToStartupState();
  OpenMap();
  EXPECT_EQ(DoadList.records[0].kind, 5u);  // B's doad, not b's
  dialogAnswer = Path("b.isotiles");
  OpenMap();
  EXPECT_EQ(DoadList.records[0].kind, 3u);
}

TEST_F(FileCommandsTest, AnOpenThatReadsNoFileLeavesWhereSaveWrites) {
  SaveSampleSet("kept");
  WriteTestFile(folder / "notes.txt", "no map\n");
  // The failed open is tried once with a set open and once with an untitled map. The named round
  // comes first, and its save is what the check after the loop finds in kept.doads, since the
  // second round's save is cancelled.
  for (const bool named : {true, false}) {
    ResetEditorToStartupState();
    dialogs.clear();
    captions.clear();
    messages.clear();
    if (named) {
      dialogAnswer = Path("kept.isotiles");
      OpenMap();
    }
    PlaceDoad(DocumentMap, 4, 160, 160);
    // Marks the map as changed, which shows as the "*" at the end of the caption. The failed open
    // must keep this mark along with the name.
    SetMapModified();
    dialogAnswer = Path("notes.txt");
    OpenMap();
    ASSERT_EQ(messages.size(), 1u) << named;
    EXPECT_NE(messages[0].find(Path("notes.terrain") + ": does not exist."), std::string::npos)
        << messages[0];
    EXPECT_EQ(captions.back(), named ? "Tesk Map Editor v0.07 - " + Path("kept.isotiles") + "*"
                                     : "Tesk Map Editor v0.07 - Untitled*");
    // The map in memory is untouched: the sample's doad and the placed one in the named round,
    // only the placed one in the other.
    EXPECT_EQ(DoadList.LastIndex, named ? 1 : 0);

    // Save writes where it wrote before: the opened set, or asks for a name.
    dialogAnswer.clear();
    const size_t dialogsBefore = dialogs.size();
    SaveMap();
    EXPECT_EQ(dialogs.size(), dialogsBefore + (named ? 0u : 1u)) << named;
    EXPECT_FALSE(std::filesystem::exists(folder / "notes.terrain"));
  }
  EXPECT_EQ(FileContents(folder / "kept.doads"), Words({16, 1, 12, 0, 3, 320, 640, 4, 160, 160}));
}

// Refuses the third rename of a commit (.resources) and the first putting
// back of an old file (.terrain): a save that fails and cannot be undone.
int renamesBeforeFailure = 0, restoresBeforeFailure = 0;
// Each counter is the number of steps let through before one is refused. The value is tested
// before it is decreased, so a count of 2 gives 2, 1, 0: two renames pass and the third is
// refused. After that the counter is negative and later steps pass again, so exactly one step of
// each kind fails.
bool RefuseARenameAndARestore(FileSetStep step) {
  if (step == FileSetStep::kRename) return renamesBeforeFailure-- != 0;
  if (step == FileSetStep::kRestore) return restoresBeforeFailure-- != 0;
  return true;
}

TEST_F(FileCommandsTest, ASaveThatCannotBeUndoneIsUndoneByTheNextOpenAndBothSaySo) {
  SaveSampleSet("set");
  const auto before = SetContents("set");
  dialogAnswer = Path("set.isotiles");
  OpenMap();
  // The map counts as untitled after this, so SaveMap below goes through the dialog, where
  // dialogAnswer still names the "set" files.
  StartNewMap(126, 94, 32);  // a map that differs in every file
  PlaceDoad(DocumentMap, 5, 64, 64);
  renamesBeforeFailure = 2;
  restoresBeforeFailure = 0;
  SetFileSetStepHook(RefuseARenameAndARestore);
  SaveMap();
  // Removed before the next open, so that undoing the save runs without interference.
  SetFileSetStepHook(nullptr);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].starts_with("The map was saved only in part:")) << messages[0];
  // A step refused by the hook is reported as an input/output error, once for the rename and once
  // for the file that could not be put back.
  const std::string io = SystemError(EIO);
  EXPECT_NE(
      messages[0].find(Path("set.resources") + ": could not replace the file on disk: " + io +
                       "; the files replaced before it could not all be put back (" + io + ")."),
      std::string::npos)
      << messages[0];
  EXPECT_NE(SetContents("set")[0], before[0]);  // .terrain, not put back
  // The journal has to outlive the failed save: it is what lets the next open find the
  // half-replaced set and undo it.
  EXPECT_TRUE(std::filesystem::exists(folder / ".set.journal"));

  messages.clear();
  OpenMap();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0],
            "The last save of this map was interrupted while it replaced the files and could not "
            "be finished. It has been undone: the map is as it was before that save.");
  EXPECT_EQ(SetContents("set"), before);
  // Five files again means that the journal and the other helper files are gone once the old set
  // is back.
  EXPECT_EQ(FilesInFolder(), 5u);
  EXPECT_EQ(DoadList.LastIndex, 0);  // the map read is the old one
}

}  // namespace
}  // namespace tesk
