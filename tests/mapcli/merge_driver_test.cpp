// The git merge driver and mergetool of map sets, in real `git merge`s of
// two branches in a scratch repository.
#include <QCoreApplication>
#include <QJsonArray>
#include <QProcess>
#include <filesystem>
#include <fstream>

#include "document/new_map.h"
#include "mapcli/mapcli_fixture.h"
#include "objects/doads.h"
#include "objects/resources.h"
#include "terrain/composition.h"
#include "terrain/terrain_editing.h"

namespace tesk {
namespace {

constexpr uint32_t kGroundAltitude = 64;

class MergeDriverTest : public MapCliTest {
 protected:
  void SetUp() override {
    MapCliTest::SetUp();
    Git({"init", "-q", "-b", "main"});
    std::ofstream(folder / ".gitattributes")
        << "*.terrain merge=tesk-map\n*.isotiles merge=tesk-map\n*.doads merge=tesk-map\n"
           "*.resources merge=tesk-map\n*.players merge=tesk-map\n";
    Git({"config", "merge.tesk-map.name", "map sets"});
    Git({"config", "merge.tesk-map.driver",
         TESK_SOURCE_DIR "/scripts/map-mergedriver %O %A %B %P"});
    BuildBase();
    SaveSet("hill");
    Git({"add", "."});
    Git({"commit", "-q", "-m", "base"});
  }
  // A valid 40 x 30 map with a doad, a field and player 1's start.
  void BuildBase() {
    StartFromStartupMap();
    StartNewMap(map, 40, 30, kGroundAltitude);
    PlaceDoad(map, 1, 32 * 30, 32 * 25);
    PlaceResource(map, 32 * 30 + 16, 32 * 5 + 16, 2500, 2500);
    map.starts.PlayerStartTable[0] = PlayerStart{32 * 8 + 16, 32 * 24 + 16, 25000};
  }
  void Hill(int32_t column, int32_t row) {
    ASSERT_TRUE(RaiseHillAt(map, {column, row}, kGroundAltitude, kStartupTool.CurrentTileset));
    ComposeTerrain(map);
  }
  ToolRun Program(const QString& program, const QStringList& arguments) const {
    QProcess process;
    process.setWorkingDirectory(QString::fromStdString(folder.string()));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TESK_MAP", QCoreApplication::applicationDirPath() + "/tesk-map");
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    return ToolRun{process.exitCode(), process.readAllStandardOutput().toStdString(),
                   process.readAllStandardError().toStdString()};
  }
  ToolRun Git(const QStringList& arguments) const {
    return Program("git", QStringList{"-c", "user.name=Test", "-c", "user.email=test@example.org"} +
                              arguments);
  }
  // A branch from the base with the map's set (or only the files named)
  // committed on it.
  void CommitOnBranch(const QString& branch, const std::vector<std::string>& only = {}) {
    Git({"checkout", "-q", "-b", branch, "main"});
    if (only.empty()) {
      SaveSet("hill");
    } else {
      std::filesystem::create_directory(folder / "new");
      SaveSet("new/hill");
      for (const std::string& extension : only) {
        std::filesystem::copy_file(folder / ("new/hill." + extension),
                                   folder / ("hill." + extension),
                                   std::filesystem::copy_options::overwrite_existing);
      }
      std::filesystem::remove_all(folder / "new");
    }
    EXPECT_EQ(Git({"commit", "-q", "-a", "-m", branch}).exitCode, 0);
  }
};

TEST_F(MergeDriverTest, TwoSeparateHillsAreMergedIntoOneValidSet) {
  Hill(2, 6);
  CommitOnBranch("ours");
  BuildBase();
  Hill(7, 40);
  CommitOnBranch("theirs");
  Git({"checkout", "-q", "ours"});
  const ToolRun merge = Git({"merge", "-q", "--no-edit", "theirs"});
  ASSERT_EQ(merge.exitCode, 0) << merge.err;
  EXPECT_EQ(Run({"check", "hill.isotiles"}).exitCode, 0);
  ASSERT_EQ(Git({"show", "main:hill.isotiles"}).exitCode, 0);
  Program("sh", {"-c",
                 "mkdir base && for e in terrain isotiles doads resources players; do git "
                 "show main:hill.$e > base/hill.$e; done"});
  const QJsonObject diff = Json(Run({"diff", "--json", "base/hill.isotiles", "hill.isotiles"}));
  EXPECT_EQ(diff["isoCells"].toArray().size(), 18) << "both hills";
}

TEST_F(MergeDriverTest, OneSideEditingOnlyTheCellsAndTheOtherOnlyTheDoadsGiveOneMergedSet) {
  Hill(2, 6);
  CommitOnBranch("ours", {"isotiles"});
  BuildBase();
  PlaceDoad(map, 5, 32 * 20, 32 * 10);
  CommitOnBranch("theirs", {"doads"});
  Git({"checkout", "-q", "ours"});
  ASSERT_EQ(Git({"merge", "-q", "--no-edit", "theirs"}).exitCode, 0);
  // The set in the work tree is the one tesk-map merge makes of the three.
  Program("sh", {"-c",
                 "for s in main ours theirs; do mkdir $s; for e in terrain isotiles doads "
                 "resources players; do git show $s:hill.$e > $s/hill.$e; done; done"});
  const ToolRun merged =
      Run({"merge", "main/hill.isotiles", "ours/hill.isotiles", "theirs/hill.isotiles", "-o", "m"});
  ASSERT_EQ(merged.exitCode, 0) << merged.out << merged.err;
  EXPECT_EQ(Run({"diff", "m.isotiles", "hill.isotiles"}).exitCode, 0);
  EXPECT_EQ(Run({"check", "hill.isotiles"}).exitCode, 0);
}

TEST_F(MergeDriverTest, AConflictIsReportedAndTheSetLeftForTheMergetool) {
  Hill(2, 6);
  CommitOnBranch("ours");
  BuildBase();
  Hill(3, 7);
  CommitOnBranch("theirs");
  Git({"checkout", "-q", "ours"});
  const ToolRun merge = Git({"merge", "--no-edit", "theirs"});
  EXPECT_EQ(merge.exitCode, 1);
  EXPECT_NE(merge.err.find("the map set hill has conflicts"), std::string::npos) << merge.err;
  EXPECT_NE(Git({"diff", "--name-only", "--diff-filter=U"}).out.find("hill.isotiles"),
            std::string::npos);

  const QString mergetool = TESK_SOURCE_DIR "/scripts/map-mergetool";
  const ToolRun listed = Program(mergetool, {"hill.isotiles"});
  EXPECT_EQ(listed.exitCode, 1) << listed.err;
  EXPECT_NE(listed.out.find("cells: both sides changed the iso cells"), std::string::npos)
      << listed.out;
  EXPECT_TRUE(std::filesystem::exists(folder / "hill.conflicts.png"));

  const ToolRun taken = Program(mergetool, {"--theirs", "hill.isotiles"});
  EXPECT_EQ(taken.exitCode, 0) << taken.err;
  std::filesystem::remove(folder / "hill.conflicts.png");
  EXPECT_EQ(Git({"commit", "-q", "--no-edit"}).exitCode, 0);
  EXPECT_EQ(Git({"diff", "--quiet", "theirs", "HEAD", "--", "hill.isotiles"}).exitCode, 0);
}

}  // namespace
}  // namespace tesk
