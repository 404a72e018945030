// File > Recent Maps, the folders the open and save dialogs start in, and
// the map named on the command line, with settings kept in a file of the
// test's own across restarts of the editor.
#include "app/recent_maps.h"

#include <unistd.h>

#include <QMenu>
#include <QMenuBar>
#include <filesystem>
#include <fstream>

#include "app/command_line.h"
#include "app/document_map.h"
#include "app/resources.h"
#include "editor_window_fixture.h"
#include "objects/doads.h"
#include "platform/settings.h"

namespace tesk {
namespace {
namespace fs = std::filesystem;

class RecentMapsTest : public EditorWindowTest {
 protected:
  void SetUp() override {
    work = fs::temp_directory_path() /
           ("tesk_recent_" + std::to_string(getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(work);
    fs::create_directories(work);
    UseSettingsFile((work / "settings.ini").string());
    EditorWindowTest::SetUp();
  }
  void TearDown() override {
    EditorWindowTest::TearDown();
    UseSettingsFile("");
    fs::remove_all(work);
  }

  // The program ends and starts again; the settings file stays.
  static void Restart() {
    DestroyWindow(Shell.MainWindow);
    DispatchPendingMessages();
    ResetEditorToStartupState();
    PrepareEditor();
    Pass();
  }
  static QMenu* RecentMenu() {
    const QMenuBar* bar = Widget(Shell.MainWindow)->findChild<QMenuBar*>();
    for (QAction* item : bar->actions()[0]->menu()->actions()) {
      if (item->text() == "&Recent Maps") return item->menu();
    }
    ADD_FAILURE() << "no Recent Maps";
    return nullptr;
  }
  static QStringList RecentTexts() {
    QStringList texts;
    for (QAction* item : RecentMenu()->actions()) texts << item->text();
    return texts;
  }
  static void ChooseRecent(int index) {
    RecentMenu()->actions().at(index)->trigger();
    Pass();
  }
  void SaveAs(const fs::path& path) {
    fileDialogAnswer = path.string();
    ChooseMenu(kMenuSaveMapAs);
  }
  void Open(const fs::path& path) {
    fileDialogAnswer = path.string();
    ChooseMenu(kMenuOpenMap);
  }
  std::string Entry(int number, const char* name) const {
    return "&" + std::to_string(number) + " " + name + " (" + work.string() + ")";
  }
  static std::string Caption() { return Widget(Shell.MainWindow)->windowTitle().toStdString(); }

  fs::path work;
};

TEST_F(RecentMapsTest, OpenedAndSavedSetsAreListedNewestFirstAndKeptAcrossARestart) {
  EXPECT_FALSE(RecentMenu()->isEnabled());
  PlaceDoad(DocumentMap, 1, 64, 64);
  SaveAs(work / "a.isotiles");
  PlaceDoad(DocumentMap, 5, 128, 64);
  SaveAs(work / "b.isotiles");
  Open(work / "a.doads");  // any file of the set names it
  EXPECT_EQ(RecentMaps(), (std::vector<std::string>{(work / "a.isotiles").string(),
                                                    (work / "b.isotiles").string()}));
  EXPECT_EQ(RecentTexts(), QStringList({QString::fromStdString(Entry(1, "a.isotiles")),
                                        QString::fromStdString(Entry(2, "b.isotiles"))}));

  Restart();
  ASSERT_TRUE(RecentMenu()->isEnabled());
  EXPECT_EQ(RecentTexts().size(), 2);
  ChooseRecent(1);
  EXPECT_EQ(Caption(), "Tesk Map Editor v0.07 - " + (work / "b.isotiles").string());
  EXPECT_EQ(DoadList.LastIndex, 1);
  ChooseMenu(kMenuUndo);  // the map from before, as after the menu's Open
  EXPECT_EQ(DoadList.LastIndex, -1);
  ChooseMenu(kMenuRedo);
  EXPECT_EQ(RecentMaps().front(), (work / "b.isotiles").string());
  EXPECT_EQ(Bar(Shell.HorizontalScrollBar)->maximum(), 256 - 25 + 1);
  EXPECT_TRUE(messageBoxes.empty());
}

TEST_F(RecentMapsTest, TheListKeepsEachSetOnceAndTheNewestEight) {
  for (int i = 0; i < 10; ++i) {
    std::ofstream(work / ("m" + std::to_string(i) + ".isotiles")) << "x";
    NoteRecentMap((work / ("m" + std::to_string(i) + ".isotiles")).string());
  }
  NoteRecentMap((work / "m5.isotiles").string());
  NoteRecentMap((work / "none.isotiles").string());  // not there: not noted
  const std::vector<std::string> maps = RecentMaps();
  ASSERT_EQ(maps.size(), 8u);
  EXPECT_EQ(maps[0], (work / "m5.isotiles").string());
  EXPECT_EQ(maps[1], (work / "m9.isotiles").string());
  EXPECT_EQ(maps[2], (work / "m8.isotiles").string());
  EXPECT_EQ(maps[7], (work / "m2.isotiles").string());
  EXPECT_EQ(RecentTexts().size(), 8);
  EXPECT_EQ(RecentTexts().back().toStdString(), Entry(8, "m2.isotiles"));
}

TEST_F(RecentMapsTest, AMissingSetIsTakenOffTheListWithAMessage) {
  SaveAs(work / "gone.isotiles");
  SaveAs(work / "kept.isotiles");
  fs::remove(work / "gone.isotiles");
  const std::string caption = Caption();
  ChooseRecent(1);
  ASSERT_EQ(messageBoxes.size(), 1u);
  EXPECT_NE(messageBoxes[0].find((work / "gone.isotiles").string()), std::string::npos);
  EXPECT_NE(messageBoxes[0].find("taken off the Recent Maps list"), std::string::npos);
  EXPECT_EQ(RecentMaps(), std::vector<std::string>{(work / "kept.isotiles").string()});
  EXPECT_EQ(RecentTexts().size(), 1);
  EXPECT_EQ(Caption(), caption);  // nothing was opened
}

TEST_F(RecentMapsTest, DialogsStartInTheSetsFolderElseTheLastFolderElseHome) {
  std::vector<std::string> proposed;
  SetFileDialogHandler([&](const FileDialogRequest& request, std::string& path) {
    proposed.emplace_back(request.initialName);
    if (fileDialogAnswer.empty()) return false;
    path = fileDialogAnswer;
    return true;
  });
  const fs::path home = UserHomeFolder();
  ChooseMenu(kMenuOpenMap);  // cancelled
  fs::create_directories(work / "sub");
  SaveAs(work / "sub" / "m.isotiles");
  SaveAs(work / "sub" / "m.isotiles");
  ASSERT_EQ(proposed.size(), 3u);
  EXPECT_EQ(proposed[0], (home / "Untitled").string());
  EXPECT_EQ(proposed[1], (home / "New Map.isotiles").string());
  EXPECT_EQ(proposed[2], (work / "sub" / "m.isotiles").string());  // the set's folder

  Restart();
  fileDialogAnswer.clear();
  ChooseMenu(kMenuOpenMap);
  EXPECT_EQ(proposed.back(), (work / "sub" / "Untitled").string());  // the last folder
  fs::remove_all(work / "sub");
  ChooseMenu(kMenuOpenMap);
  EXPECT_EQ(proposed.back(), (home / "Untitled").string());  // it is gone: home
}

TEST_F(RecentMapsTest, ThePathArgumentOpensTheSetFromTheWorkingFolder) {
  // A folder beside the program, named relative to the working folder as a
  // user in that folder would name it.
  const fs::path relative = "tesk_argument_" + std::to_string(getpid());
  fs::remove_all(relative);
  fs::create_directories(relative);
  PlaceDoad(DocumentMap, 3, 96, 160);
  SaveAs(relative / "hills.isotiles");
  Restart();
  ASSERT_EQ(DoadList.LastIndex, -1);

  OpenCommandLineMap({(relative / "hills.doads").string()});
  const fs::path absolute = fs::absolute(relative);
  EXPECT_EQ(DoadList.LastIndex, 0);
  EXPECT_EQ(DoadList.records[0].kind, 3u);
  // The caption names the set by its .isotiles file.
  EXPECT_EQ(Caption(), "Tesk Map Editor v0.07 - " + (absolute / "hills.isotiles").string());
  EXPECT_EQ(RecentMaps().front(), (absolute / "hills.isotiles").string());
  EXPECT_TRUE(messageBoxes.empty());
  // An Open like the menu's: one step that Undo takes back, and Redo again.
  ChooseMenu(kMenuUndo);
  EXPECT_EQ(DoadList.LastIndex, -1);
  ChooseMenu(kMenuRedo);
  EXPECT_EQ(DoadList.LastIndex, 0);

  // A set that is not there: the message names its files, the map stays.
  OpenCommandLineMap({(relative / "none.isotiles").string()});
  ASSERT_EQ(messageBoxes.size(), 1u);
  EXPECT_NE(messageBoxes[0].find((absolute / "none.terrain").string()), std::string::npos);
  EXPECT_EQ(DoadList.LastIndex, 0);
  EXPECT_EQ(RecentMaps().size(), 1u);
  fs::remove_all(relative);
}

}  // namespace
}  // namespace tesk
