// The git merge driver and mergetool of map sets, in real `git merge`s,
// rebases and cherry-picks of branches in a scratch repository.
#include <QCoreApplication>
#include <QJsonArray>
#include <QProcess>
#include <filesystem>
#include <fstream>

#include "document/new_map.h"
#include "mapcli/merge_fixture.h"
#include "objects/doads.h"
#include "objects/resources.h"
#include "terrain/composition.h"
#include "terrain/terrain_editing.h"

namespace tesk {
namespace {

class MergeDriverTest : public MergeSetsTest {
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
    Git({"tag", "base"});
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
  // The map's set committed on the current branch.
  void CommitSet(const QString& message) {
    SaveSet("hill");
    EXPECT_EQ(Git({"commit", "-q", "-a", "-m", message}).exitCode, 0);
  }
  // The set at a revision written into a folder named by the revision.
  std::string Export(const std::string& revision) {
    const std::string folderName = "at-" + std::to_string(exports++);
    std::filesystem::create_directory(folder / folderName);
    for (const char* extension : {"terrain", "isotiles", "doads", "resources", "players"}) {
      const ToolRun shown = Git({"show", QString::fromStdString(revision + ":hill." + extension)});
      EXPECT_EQ(shown.exitCode, 0) << revision << shown.err;
      std::ofstream(folder / folderName / (std::string("hill.") + extension), std::ios::binary)
          << shown.out;
    }
    return folderName + "/hill.isotiles";
  }
  // How many iso cells differ between the sets at two revisions.
  qsizetype CellsChanged(const std::string& from, const std::string& to) {
    const QString a = QString::fromStdString(Export(from)), b = QString::fromStdString(Export(to));
    return Json(Run({"diff", "--json", a, b}))["isoCells"].toArray().size();
  }
  // Three separate hills: main's upstream commit, and the two commits of
  // the branch topic, each changing the set.
  void CommitUpstreamAndTopic() {
    Hill(2, 6);
    CommitOnBranch("topic");
    Hill(5, 20);
    CommitSet("second hill");
    BuildBase();
    Hill(7, 40);
    Git({"checkout", "-q", "main"});
    CommitSet("upstream");
  }
  int exports = 0;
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

// Each pick of a rebase and of a cherry-pick of several commits merges the
// set from the commit being picked and its parent: every commit made has
// the hills of upstream and of the topic commits picked so far.
TEST_F(MergeDriverTest, RebaseAndCherryPickOfSeveralCommitsMergeEachPickedSet) {
  CommitUpstreamAndTopic();
  const std::vector<QStringList> operations = {{"rebase", "main"}, {"cherry-pick", "main..topic"}};
  for (const QStringList& operation : operations) {
    Git({"checkout", "-q", "-B", "result", operation[0] == "rebase" ? "topic" : "main"});
    const ToolRun run = Git(operation);
    ASSERT_EQ(run.exitCode, 0) << operation.join(' ').toStdString() << run.err;
    EXPECT_EQ(Run({"check", "hill.isotiles"}).exitCode, 0);
    EXPECT_EQ(CellsChanged("base", "main"), 9);
    EXPECT_EQ(CellsChanged("base", "result~1"), 18) << "upstream's and the first topic hill";
    EXPECT_EQ(CellsChanged("base", "result"), 27) << "all three hills";
    EXPECT_EQ(Git({"rev-list", "--count", "main..result"}).out, "2\n");
  }
}

// A cherry-pick of one commit, which git names nowhere the driver can see:
// the driver finds the commit by the change of the file, and merges the
// picked commit's change of the set (the second hill, not the first).
TEST_F(MergeDriverTest, ACherryPickOfOneCommitMergesThePickedChangeOfTheSet) {
  CommitUpstreamAndTopic();
  const ToolRun pick = Git({"cherry-pick", "topic"});
  ASSERT_EQ(pick.exitCode, 0) << pick.err;
  EXPECT_EQ(Run({"check", "hill.isotiles"}).exitCode, 0);
  EXPECT_EQ(CellsChanged("main~1", "main"), 9);
  EXPECT_EQ(CellsChanged("topic~1", "topic"), CellsChanged("main~1", "main"));
  EXPECT_EQ(CellsChanged("base", "main"), 18) << "upstream's hill and the picked one";
}

// Two commits that made the same change of the cells but not of the doads:
// the driver cannot tell which one a cherry-pick picks, so it merges
// neither and leaves the set for the mergetool, which finds the commit in
// CHERRY_PICK_HEAD.
TEST_F(MergeDriverTest, ACherryPickOfAChangeTwoCommitsMadeWithOtherSetsIsLeftInConflict) {
  CommitUpstreamAndTopic();
  Git({"checkout", "-q", "-b", "other", "topic~1"});
  BuildBase();
  Hill(2, 6);
  Hill(5, 20);
  PlaceDoad(map, 5, 32 * 20, 32 * 10);
  CommitSet("second hill and a doad");
  Git({"checkout", "-q", "main"});
  const ToolRun pick = Git({"cherry-pick", "other"});
  EXPECT_EQ(pick.exitCode, 1);
  EXPECT_NE(pick.err.find("commits that made this change with other sets"), std::string::npos)
      << pick.err;
  EXPECT_NE(pick.err.find("cannot tell which commit is being merged"), std::string::npos);
  EXPECT_NE(Git({"diff", "--name-only", "--diff-filter=U"}).out.find("hill.isotiles"),
            std::string::npos);

  const ToolRun taken =
      Program(TESK_SOURCE_DIR "/scripts/map-mergetool", {"--ours", "hill.isotiles"});
  ASSERT_EQ(taken.exitCode, 0) << taken.err;
  EXPECT_EQ(Git({"-c", "core.editor=true", "cherry-pick", "--continue"}).exitCode, 0);
  EXPECT_EQ(CellsChanged("base", "main"), 18);
  const std::string picked = Export("main");
  EXPECT_EQ(Json(Run({"diff", "--json", QString::fromStdString(Export("other~1")),
                      QString::fromStdString(picked)}))["doads"]
                .toArray()
                .size(),
            1)
      << "the picked doad";
}

// A rule broken only by one side's start and the other's field, files that
// git takes each from its side: the driver, merging the cells both changed,
// merges the whole set and reports the rule.
TEST_F(MergeDriverTest, ARuleBrokenByFilesGitMergesAloneIsReportedWithTheCells) {
  Hill(2, 6);
  map.starts.PlayerStartTable[1] = PlayerStart{32 * 20 + 16, 32 * 12 + 16, 25000};
  CommitOnBranch("ours");
  BuildBase();
  Hill(7, 40);
  PlaceResource(map, 32 * 23 + 16, 32 * 12 + 16, 2500, 2500);
  CommitOnBranch("theirs");
  EXPECT_EQ(Run({"check", "hill.isotiles"}).exitCode, 0);
  Git({"checkout", "-q", "ours"});
  EXPECT_EQ(Run({"check", "hill.isotiles"}).exitCode, 0);
  const ToolRun merge = Git({"merge", "--no-edit", "theirs"});
  EXPECT_EQ(merge.exitCode, 1);
  EXPECT_NE(merge.err.find("the map set hill has conflicts"), std::string::npos) << merge.err;
  EXPECT_NE(merge.err.find("(placed by ours)"), std::string::npos) << merge.err;
  EXPECT_NE(merge.err.find("(placed by theirs)"), std::string::npos) << merge.err;
}

}  // namespace
}  // namespace tesk
