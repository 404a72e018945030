// The ways the editor once lost a designer's work, each as the designer
// meets it in the running editor (real widgets, real boxes, QTest events):
// Exit, the close box, New Map and Open with unsaved changes; Save As onto
// another set; names that differ in letter case; an Open that reads no file;
// a PNG under a map file's name.
#include <QMessageBox>
#include <QPushButton>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "app/document_map.h"
#include "app/resources.h"
#include "document/map_file_set.h"
#include "document/map_file_writers.h"
#include "document/modified_flag.h"
#include "editor_window_fixture.h"
#include "support/fixture_files.h"
#include "support/set_bytes.h"
#include "terrain/mirror.h"

namespace tesk {
namespace {
namespace fs = std::filesystem;

// Saves, edits, opens and closes maps in a temporary folder of the test's own, then compares the
// files on disk, the caption and the modified flag with the map in memory. Most tests first call
// SaveAs, which gives the map a name and an unmodified start, then edit it and run a menu command.
// A modal box holds up the command that opens it, so its answer is registered before that command.
// Tests that need the real question box uninstall the QuestionRecorder first; the others read what
// it recorded.
class NoWorkLostTest : public EditorWindowTest {
 protected:
  void SetUp() override {
    EditorWindowTest::SetUp();
    // In a parameterised test the name holds a slash, as in
    // "TheQuestionAppearsAndEachAnswerDoesWhatItSays/ExitSave", so the path gains a level and
    // create_directories has to make both. Anything an earlier run left is removed first, because
    // FilesInFolder counts every entry.
    folder = fs::temp_directory_path() /
             ("tesk_no_work_lost_" +
              std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override {
    EditorWindowTest::TearDown();
    fs::remove_all(folder);
  }

  std::string Path(const std::string& name) const { return (folder / name).string(); }
  SetBytes OnDisk(const std::string& base) const {
    SetBytes bytes;
    // The index ties each file to its place in kMapSetReadOrder. Encoded lists its files by hand
    // as terrain, isotiles, doads, resources, players; the two orders have to agree, or
    // Differences would compare unlike files.
    for (size_t i = 0; i < bytes.size(); ++i) {
      bytes[i] = FileContents(folder / (base + "." + std::string(kMapSetReadOrder[i])));
    }
    return bytes;
  }
  // The files Save would write for the map in memory.
  static SetBytes Encoded() {
    const auto text = [](const std::vector<uint8_t>& b) { return std::string(b.begin(), b.end()); };
    return {text(EncodeTerrainFile(DocumentMap)), text(EncodeIsoTilesFile(DocumentMap)),
            text(EncodeDoadsFile(DocumentMap)), text(EncodeResourcesFile(DocumentMap)),
            text(EncodePlayersFile(DocumentMap))};
  }
  size_t FilesInFolder() const {
    // The empty braces become a default directory_iterator, which is the end of the range.
    // Directories count as entries too.
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder), {}));
  }
  static std::string Caption() { return Widget(Shell.MainWindow)->windowTitle().toStdString(); }

  // The map saved under a name through Save As, so that Save needs no dialog.
  void SaveAs(const std::string& name) {
    fileDialogAnswer = Path(name);
    ChooseMenu(kMenuSaveMapAs);
    // With no answer left, a later file dialog counts as cancelled, so a test that needs a path
    // has to set one again.
    fileDialogAnswer.clear();
  }
  // Key 8 held for a frame over (x, y): a hill.
  static void RaiseHillAt(int x, int y) {
    // The mouse goes first, because the hill rises where it stands. The Pass after the release
    // ends the stroke, so each call is an undo step of its own.
    MoveMouse(x, y);
    PressKey(Qt::Key_8);
    Pass();
    ReleaseKey(Qt::Key_8);
    Pass();
  }

  static void ClickInNewMapDialog(const QString& text) {
    // Call this before the command that opens the dialog. The text is captured by value because
    // the click comes after this function has returned.
    WhenModalShows(
        [text](QDialog& dialog) {
          for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            if (button->text() == text) QTest::mouseClick(button, Qt::LeftButton);
          }
        },
        "New Map Parameters");
  }

  // Clicks a button of the next question box, keeping its text.
  void AnswerNextQuestion(QMessageBox::StandardButton button) {
    WhenModalShows(
        [this, button](QDialog& dialog) {
          // A failed ASSERT here leaves only this handler, not the test. The text is stored before
          // the button is looked up, so the question is kept even if that button is absent.
          auto* box = qobject_cast<QMessageBox*>(&dialog);
          ASSERT_NE(box, nullptr);
          shownQuestions.push_back(box->text().toStdString());
          ASSERT_NE(box->button(button), nullptr);
          QTest::mouseClick(box->button(button), Qt::LeftButton);
        },
        "Tesk Map Editor v0.07");
  }

  fs::path folder;
  std::vector<std::string> shownQuestions;
};

// The four commands that drop the map, each with the three answers.
enum class Drop { kExit, kCloseBox, kNewMap, kOpen };
struct DropCase {
  Drop drop;
  QMessageBox::StandardButton answer;
};

// Builds the suffix of the test's name: kNewMap with Discard gives "NewMapDiscard". kDrops is
// indexed by the value of Drop, so both lists must keep the same order, and each name must be
// unique and free of spaces.
std::string DropCaseName(const ::testing::TestParamInfo<DropCase>& info) {
  static constexpr const char* kDrops[] = {"Exit", "CloseBox", "NewMap", "Open"};
  const char* answer = info.param.answer == QMessageBox::Save      ? "Save"
                       : info.param.answer == QMessageBox::Discard ? "Discard"
                                                                   : "Cancel";
  return std::string(kDrops[static_cast<int>(info.param.drop)]) + answer;
}

class UnsavedChangesTest : public NoWorkLostTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(UnsavedChangesTest, TheQuestionAppearsAndEachAnswerDoesWhatItSays) {
  const auto [drop, answer] = GetParam();
  QuestionRecorder::Uninstall();  // the real box
  SaveAs("work.isotiles");
  const SetBytes saved = OnDisk("work");
  EXPECT_EQ(Caption(), "Tesk Map Editor v0.07 - " + Path("work.isotiles"));
  RaiseHillAt(300, 250);
  EXPECT_EQ(Caption(), "Tesk Map Editor v0.07 - " + Path("work.isotiles") + "*");
  const SetBytes edited = Encoded();
  // If the hill left the encoded files unchanged, the comparison at the end could not tell Save
  // from Discard.
  ASSERT_NE(Differences(edited, saved), "");

  AnswerNextQuestion(answer);
  bool wentOn = false;
  switch (drop) {
    case Drop::kExit:
      PostMenuCommand(kMenuExit);
      // RunLoopPass returns false once the editor has quit, so the result is turned round.
      wentOn = !RunLoopPass();
      break;
    case Drop::kCloseBox:
      Widget(Shell.MainWindow)->close();
      wentOn = !WindowExists(Shell.MainWindow);
      break;
    case Drop::kNewMap: {
      // After Cancel no New Map dialog may come, so no click is prepared for it. Otherwise two
      // handlers wait at once, and the window title tells which box each one answers.
      if (answer != QMessageBox::Cancel) ClickInNewMapDialog("Create new map");
      ChooseMenu(kMenuNewMap);
      // A width of 126 is the sign that the new map was made; after Cancel the old map has to show
      // another width.
      wentOn = Map.MapWidth == 126;
      break;
    }
    case Drop::kOpen:
      ChooseMenu(kMenuOpenMap);
      // No path is set, so the Open dialog is cancelled and reaching it is what counts. The
      // earlier SaveAs left kSave as the last kind, so a refused Open does not pass for one that
      // went on.
      wentOn = !fileDialogKinds.empty() && fileDialogKinds.back() == FileDialogKind::kOpen;
      break;
  }

  // An ASSERT, because the first element is read next.
  ASSERT_EQ(shownQuestions.size(), 1u);
  const char* moment = drop == Drop::kNewMap ? "starting a new map"
                       : drop == Drop::kOpen ? "opening another map"
                                             : "closing";
  EXPECT_EQ(shownQuestions[0], "Save the changes to the map \u201cwork.isotiles\u201d before " +
                                   std::string(moment) + "?");
  EXPECT_EQ(wentOn, answer != QMessageBox::Cancel);
  // Only Save may change the disk: Discard and Cancel both have to leave the bytes of the first
  // save.
  EXPECT_EQ(Differences(OnDisk("work"), answer == QMessageBox::Save ? edited : saved), "");
  EXPECT_EQ(FilesInFolder(), 5u);
  if (answer == QMessageBox::Cancel) {
    EXPECT_TRUE(IsMapModified());
    EXPECT_EQ(Differences(Encoded(), edited), "");
    EXPECT_EQ(Caption(), "Tesk Map Editor v0.07 - " + Path("work.isotiles") + "*");
  }
}

INSTANTIATE_TEST_SUITE_P(EveryCommandAndAnswer, UnsavedChangesTest,
                         ::testing::Values(DropCase{Drop::kExit, QMessageBox::Save},
                                           DropCase{Drop::kExit, QMessageBox::Discard},
                                           DropCase{Drop::kExit, QMessageBox::Cancel},
                                           DropCase{Drop::kCloseBox, QMessageBox::Save},
                                           DropCase{Drop::kCloseBox, QMessageBox::Discard},
                                           DropCase{Drop::kCloseBox, QMessageBox::Cancel},
                                           DropCase{Drop::kNewMap, QMessageBox::Save},
                                           DropCase{Drop::kNewMap, QMessageBox::Discard},
                                           DropCase{Drop::kNewMap, QMessageBox::Cancel},
                                           DropCase{Drop::kOpen, QMessageBox::Save},
                                           DropCase{Drop::kOpen, QMessageBox::Discard},
                                           DropCase{Drop::kOpen, QMessageBox::Cancel}),
                         DropCaseName);

TEST_F(NoWorkLostTest, NothingAsksWithoutUnsavedChanges) {
  SaveAs("clean.isotiles");
  // Only the New Map dialog gets an answer. A question about changes would land in the recorder,
  // which is still installed and is checked at the end.
  ClickInNewMapDialog("Cancel");
  ChooseMenu(kMenuNewMap);
  ChooseMenu(kMenuOpenMap);
  // Placing nothing is no change: a right click in Select mode.
  Click(Qt::RightButton, 300, 300);
  Pass();
  PostMenuCommand(kMenuExit);
  EXPECT_FALSE(RunLoopPass());
  EXPECT_TRUE(questions.asked.empty());
}

TEST_F(NoWorkLostTest, EveryKindOfEditMarksTheMapAndEditsThatChangeNothingDoNot) {
  const struct {
    const char* name;
    std::function<void()> act;
    bool changes;
  } cases[] = {
      {"a drag painted along with a letter held",
       [] {
         PressKey(Qt::Key_E);
         QTest::mousePress(ViewWidget(), Qt::LeftButton, {}, QPoint(40, 40));
         Pass();
         // A move is caused by no button but carries the left one as held, which is how Qt reports
         // a drag.
         QMouseEvent move(QEvent::MouseMove, QPointF(200, 40),
                          ViewWidget()->mapToGlobal(QPointF(200, 40)), Qt::NoButton, Qt::LeftButton,
                          Qt::NoModifier);
         QApplication::sendEvent(ViewWidget(), &move);
         Pass();
         QTest::mouseRelease(ViewWidget(), Qt::LeftButton, {}, QPoint(200, 40));
         Pass();
         ReleaseKey(Qt::Key_E);
         Pass();
       },
       true},
      {"a start placed with its mirror image",
       [] {
         Tool.EditMode = kPlayersMode;
         Tool.Mirror = static_cast<uint32_t>(MirrorMode::kLeftRight);
         Click(Qt::RightButton, 300, 300);
         Pass();
       },
       true},
      {"a hill stroke with a brush of 3",
       [] {
         Tool.BrushSize = 3;
         RaiseHillAt(400, 300);
       },
       true},
      {"a click without a letter",
       [] {
         Click(Qt::LeftButton, 300, 300);
         Pass();
       },
       false},
  };
  // The cases set the mode, the mirror and the brush size directly, so these three are put back
  // after each case; otherwise the brush of 3 or the mirror would carry over into the next.
  const ToolState chosen = Tool;
  for (const auto& c : cases) {
    SaveAs("marks.isotiles");
    // Without a clean start, a mark left by the case before would pass for this one's.
    ASSERT_FALSE(IsMapModified()) << c.name;
    c.act();
    EXPECT_EQ(IsMapModified(), c.changes) << c.name;
    EXPECT_EQ(Caption().ends_with("*"), c.changes) << c.name;
    Tool.EditMode = chosen.EditMode;
    Tool.Mirror = chosen.Mirror;
    Tool.BrushSize = chosen.BrushSize;
  }
}

TEST_F(NoWorkLostTest, UndoAndRedoShowTheMapAsSavedExactlyWhenItIs) {
  SaveAs("undo.isotiles");
  const std::string name = "Tesk Map Editor v0.07 - " + Path("undo.isotiles");
  RaiseHillAt(300, 250);
  RaiseHillAt(500, 350);
  // Call the saved map 0 and the hills 1 and 2. Two undos go from 2 to 1 and then 0, which is as
  // saved; redo gives 1, and Save makes 1 the saved state. Now undo to 0 counts as modified, redo
  // to 1 does not, and redo to 2 does again. The last redo finds nothing and must leave the mark
  // alone.
  const struct {
    uint32_t command;
    bool modified;
  } steps[] = {
      {kMenuUndo, true},     {kMenuUndo, false}, {kMenuRedo, true},
      {kMenuSaveMap, false}, {kMenuUndo, true},  {kMenuRedo, false},
      {kMenuRedo, true},     {kMenuRedo, true},  // nothing left to redo
  };
  for (const auto& step : steps) {
    ChooseMenu(step.command);
    EXPECT_EQ(IsMapModified(), step.modified) << step.command;
    EXPECT_EQ(Caption(), name + (step.modified ? "*" : "")) << step.command;
  }
  PostMenuCommand(kMenuExit);
  EXPECT_FALSE(RunLoopPass());
  EXPECT_EQ(questions.asked.size(), 1u);
}

TEST_F(NoWorkLostTest, SaveGoesOnOnlyWhenEveryFileWasWritten) {
  QuestionRecorder::Uninstall();
  // Untitled: Save runs Save As, whose dialog is cancelled.
  RaiseHillAt(300, 250);
  AnswerNextQuestion(QMessageBox::Save);
  PostMenuCommand(kMenuExit);
  // True means the editor is still running: a cancelled Save As has to stop the exit as well.
  EXPECT_TRUE(RunLoopPass());
  EXPECT_EQ(fileDialogKinds, std::vector<FileDialogKind>{FileDialogKind::kSave});
  // Named, but a file cannot be written.
  SaveAs("full.isotiles");
  RaiseHillAt(500, 300);
  // A directory under the file's name cannot be opened for writing, whatever rights the user has.
  // The file must go first, since a directory cannot be made over it.
  fs::remove(folder / "full.players");
  fs::create_directory(folder / "full.players");
  AnswerNextQuestion(QMessageBox::Save);
  PostMenuCommand(kMenuExit);
  EXPECT_TRUE(RunLoopPass());
  EXPECT_TRUE(WindowExists(Shell.MainWindow));
  ASSERT_EQ(messageBoxes.size(), 1u);
  EXPECT_NE(messageBoxes[0].find(Path("full.players") + ": cannot be created"), std::string::npos);
  // A set with one file missing does not count as saved, so the changes stay marked.
  EXPECT_TRUE(IsMapModified());
}

TEST_F(NoWorkLostTest, SaveAsOntoAnotherSetAsksNamingItAndNoKeepsIt) {
  QuestionRecorder::Uninstall();
  SaveAs("desert.isotiles");
  const SetBytes desert = OnDisk("desert");
  // After New Map the save dialog proposes the set that was open.
  ClickInNewMapDialog("Create new map");
  ChooseMenu(kMenuNewMap);
  RaiseHillAt(400, 300);
  // No comes first, while the disk still holds the old set; Yes then replaces it. The handler is
  // registered anew on each turn, as each turn opens its own box.
  for (const auto button : {QMessageBox::No, QMessageBox::Yes}) {
    std::string details;
    WhenModalShows(
        [&](QDialog& dialog) {
          auto* box = qobject_cast<QMessageBox*>(&dialog);
          shownQuestions.push_back(box->text().toStdString());
          details = box->informativeText().toStdString();
          // No is the default, so pressing Enter by habit does not replace the set.
          EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
          QTest::mouseClick(box->button(button), Qt::LeftButton);
        },
        "Tesk Map Editor v0.07");
    fileDialogAnswer = Path("desert.isotiles");
    ChooseMenu(kMenuSaveMapAs);
    EXPECT_EQ(Differences(OnDisk("desert"), desert).empty(), button == QMessageBox::No);
    EXPECT_EQ(details,
              "Saving replaces its files desert.terrain, desert.isotiles, desert.doads, "
              "desert.resources, desert.players.");
  }
  EXPECT_EQ(shownQuestions,
            std::vector<std::string>(2, "A map named \u201cdesert\u201d already exists in \u201c" +
                                            folder.string() + "\u201d. Replace it?"));
  EXPECT_EQ(Caption(), "Tesk Map Editor v0.07 - " + Path("desert.isotiles"));
}

TEST_F(NoWorkLostTest, ANameThatDiffersInLetterCaseWritesItsOwnSet) {
  SaveAs("b.isotiles");
  const SetBytes lower = OnDisk("b");
  RaiseHillAt(400, 300);
  SaveAs("B.isotiles");
  // The recorder is still installed, so an empty list shows that "B" was not taken for the
  // existing "b".
  EXPECT_TRUE(questions.asked.empty());
  EXPECT_EQ(Differences(OnDisk("b"), lower), "");
  EXPECT_EQ(Differences(OnDisk("B"), Encoded()), "");
  // Five files for each name. This needs a file system that tells b.terrain from B.terrain.
  EXPECT_EQ(FilesInFolder(), 10u);
  EXPECT_EQ(Caption(), "Tesk Map Editor v0.07 - " + Path("B.isotiles"));
}

TEST_F(NoWorkLostTest, OpeningANoteChangesNeitherTheMapNorTheCaptionNorWhereSaveWrites) {
  // The stream is a temporary and closes at the end of this statement, so the note is complete on
  // disk before Open reads it.
  std::ofstream(folder / "notes.txt") << "hills in the north\n";
  RaiseHillAt(400, 300);
  const SetBytes edited = Encoded();
  const std::string caption = Caption();
  fileDialogAnswer = Path("notes.txt");
  ChooseMenu(kMenuOpenMap);  // the recorder discards the changes, as before
  ASSERT_EQ(messageBoxes.size(), 1u);
  EXPECT_NE(messageBoxes[0].find("No file of this map could be read as a map file"),
            std::string::npos);
  EXPECT_NE(messageBoxes[0].find(Path("notes.players") + ": does not exist."), std::string::npos);
  // The question was answered with Discard, yet the edited map has to stay, because nothing was
  // read to replace it.
  EXPECT_EQ(Differences(Encoded(), edited), "");
  EXPECT_EQ(Caption(), caption);
  EXPECT_EQ(caption, "Tesk Map Editor v0.07 - Untitled*");
  // The next Save asks for a name, and writes no notes.* files.
  fileDialogAnswer.clear();
  ChooseMenu(kMenuSaveMap);
  EXPECT_EQ(fileDialogKinds.back(), FileDialogKind::kSave);
  // The one file is notes.txt itself.
  EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(NoWorkLostTest, APngUnderTheIsoTilesNameIsNamedAndTheMapCountsAsChanged) {
  SaveAs("hills.isotiles");
  // Only the isotiles file is overwritten; the other four of the set stay as saved, so Open still
  // has map files to read.
  QImage(64, 64, QImage::Format_RGB32).save(QString::fromStdString(Path("hills.isotiles")), "PNG");
  fileDialogAnswer = Path("hills.isotiles");
  ChooseMenu(kMenuOpenMap);
  ASSERT_EQ(messageBoxes.size(), 1u);
  EXPECT_NE(messageBoxes[0].find(Path("hills.isotiles") + ": its header gives a data offset"),
            std::string::npos)
      << messageBoxes[0];
  EXPECT_NE(messageBoxes[0].find("what its header names was taken: 13 x 0 iso cells."),
            std::string::npos);
  // The star appears without any edit, because the map in memory no longer matches the file on
  // disk. Exit therefore has to ask.
  EXPECT_EQ(Caption(), "Tesk Map Editor v0.07 - " + Path("hills.isotiles") + "*");
  PostMenuCommand(kMenuExit);
  EXPECT_FALSE(RunLoopPass());
  EXPECT_EQ(questions.asked.size(), 1u);  // answered Discard
}

}  // namespace
}  // namespace tesk
