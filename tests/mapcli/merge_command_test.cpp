// tesk-map merge run as a program on three sets written by the editor's
// writers: a clean merge is written and valid, a conflict is listed and
// drawn and leaves OUT unwritten until a side is taken.
#include <QJsonArray>
#include <filesystem>

#include "core/map_data.h"
#include "document/new_map.h"
#include "mapcli/merge_fixture.h"
#include "objects/doads.h"
#include "objects/resources.h"
#include "terrain/composition.h"
#include "terrain/terrain_editing.h"

namespace tesk {
namespace {

constexpr int kConflicts = 1, kTrouble = 2, kUsage = 64;

class MergeCommandTest : public MergeSetsTest {
 protected:
  // Base, then ours and theirs each with a hill at those cells.
  void WriteSets(IsoCellRef ourHill, IsoCellRef theirHill) {
    BuildBase();
    SaveSet("base");
    Hill(ourHill.column, ourHill.row);
    SaveSet("ours");
    BuildBase();
    Hill(theirHill.column, theirHill.row);
    SaveSet("theirs");
  }
  ToolRun Merge(QStringList options) const {
    return Run(QStringList{"merge", "base.isotiles", "ours.doads", "theirs.players"} + options);
  }
};

TEST_F(MergeCommandTest, SeparateHillsAreMergedIntoAValidSet) {
  WriteSets({2, 6}, {7, 40});
  const ToolRun run = Merge({"-o", "merged"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("no conflicts\n"), std::string::npos) << run.out;
  const ToolRun check = Run({"check", "merged.isotiles"});
  EXPECT_EQ(check.exitCode, 0) << check.out;
  const ToolRun diff = Run({"diff", "--json", "base.isotiles", "merged.isotiles"});
  // Both hills of nine cells, nothing else.
  EXPECT_EQ(Json(diff)["isoCells"].toArray().size(), 18) << diff.out;
  EXPECT_TRUE(Json(diff)["doads"].toArray().isEmpty());
}

TEST_F(MergeCommandTest, AConflictIsListedAndDrawnAndLeavesOutUnwrittenUntilASideIsTaken) {
  WriteSets({2, 6}, {3, 7});
  const ToolRun run = Merge({"-o", "merged", "--json", "--conflicts", "conflicts.png"});
  EXPECT_EQ(run.exitCode, kConflicts) << run.err;
  const QJsonObject result = Json(run);
  EXPECT_FALSE(result["written"].toBool());
  ASSERT_EQ(result["conflicts"].toArray().size(), 1);
  const QJsonObject conflict = result["conflicts"][0].toObject();
  EXPECT_EQ(conflict["kind"].toString(), "cells");
  ASSERT_FALSE(conflict["places"].toArray().isEmpty());
  EXPECT_FALSE(std::filesystem::exists(Path("merged.isotiles")));

  // The first conflicting cell's diamond is outlined in red at its left corner.
  const QJsonObject place = conflict["places"][0].toObject();
  const int column = place["column"].toInt(), row = place["row"].toInt();
  const QImage picture = ReadPicture("conflicts.png");
  ASSERT_FALSE(picture.isNull());
  const int x = 128 * column + 64 * (row & 1) + 2, y = 32 * row + 32;
  const QColor red = picture.pixelColor(x, y);
  EXPECT_TRUE(red.red() > 200 && red.green() < 64 && red.blue() < 64) << red.name().toStdString();

  const ToolRun ours = Merge({"-o", "merged", "--ours"});
  EXPECT_EQ(ours.exitCode, 0) << ours.err;
  EXPECT_NE(ours.out.find("conflicts: 1, each taken from ours\n"), std::string::npos) << ours.out;
  const ToolRun same = Run({"diff", "ours.isotiles", "merged.isotiles"});
  EXPECT_EQ(same.exitCode, 0) << same.out;
}

TEST_F(MergeCommandTest, WrongArgumentsAndSetsOfDifferentSizes) {
  WriteSets({2, 6}, {7, 40});
  EXPECT_EQ(Merge({}).exitCode, kUsage);
  EXPECT_EQ(Merge({"-o", "m", "--ours", "--theirs"}).exitCode, kUsage);
  StartFromStartupMap();
  StartNewMap(map, 64, 30, kGroundAltitude);
  SaveSet("theirs");
  const ToolRun run = Merge({"-o", "merged"});
  EXPECT_EQ(run.exitCode, kTrouble);
  EXPECT_NE(run.err.find("the maps are not of one size"), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists(Path("merged.isotiles")));
}

}  // namespace
}  // namespace tesk
