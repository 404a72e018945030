// tesk-map analyze, diff and dump, and the git difftool script, run as
// programs on sets written by the editor's writers.
#include <QCoreApplication>
#include <QJsonArray>
#include <QProcess>
#include <climits>
#include <filesystem>
#include <fstream>

#include "core/map_data.h"
#include "document/new_map.h"
#include "mapcli/mapcli_fixture.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "region/map_resize.h"
#include "terrain/composition.h"
#include "terrain/terrain_editing.h"

namespace tesk {
namespace {

// Exit codes beside 0: the sets differ, a set or file could not be read, and wrong arguments.
constexpr int kDiffer = 1, kUnreadable = 2, kUsage = 64;
// The base altitude of the maps built here: New Map leaves the editor
// raising hills from it.
constexpr uint32_t kGroundAltitude = 64;

// A 30 x 20 map with the single hill of the sample map (its top a level up
// at (3..9, 4) and around), player 1's start on the hill, player 2's on the
// ground at (20, 10) and player 3's at (25, 15), a resource field at
// (15, 10), and with `ramp` the south-east ramp that leads up the hill.
void BuildHillMap(MapCliTest& test, bool ramp) {
  // Starting over lets one test call this several times and get the same hill without its earlier
  // edits. The ASSERT below returns only from this helper, not from the test that called it.
  test.StartFromStartupMap();
  MapData& map = test.map;
  StartNewMap(map, 30, 20, kGroundAltitude);
  ASSERT_TRUE(RaiseHillAt(map, {1, 4}, kGroundAltitude, kStartupTool.CurrentTileset));
  // The raise changes iso cells; the squares are composed from them here, before anything is
  // placed or saved.
  ComposeTerrain(map);
  // Objects are placed in map pixels, 32 to a square: (7, 4) becomes (224, 128), the square's
  // corner. The field and the starts add 16 to sit at a centre, so column 15 gives 496.
  if (ramp) PlaceDoad(map, 3, 32 * 7, 32 * 4);
  PlaceResource(map, 32 * 15 + 16, 32 * 10 + 16, 2500, 2500);
  const std::pair<int32_t, int32_t> starts[] = {{5, 4}, {20, 10}, {25, 15}};
  for (size_t i = 0; i < 3; ++i) {
    // Index i holds player i + 1. The table is written directly, and the players from 4 on are
    // left without a start.
    map.starts.PlayerStartTable[i] =
        PlayerStart{32 * starts[i].first + 16, 32 * starts[i].second + 16, 25000};
  }
}

// Looks the player up by number, not by place in the array. When there is none, the empty object
// returned reads as false and 0 in later checks, so it is the failure added here that makes the
// test fail.
const QJsonObject StartOf(const QJsonObject& analysis, int player) {
  for (const QJsonValue& start : analysis["starts"].toArray()) {
    if (start["player"].toInt() == player) return start.toObject();
  }
  ADD_FAILURE() << "no start of player " << player;
  return {};
}

// The route is listed under the start it leaves from, so (1, 2) and (2, 1) are separate entries.
// If the start itself is missing, both helpers report a failure.
const QJsonObject RouteOf(const QJsonObject& analysis, int from, int to) {
  for (const QJsonValue& route : StartOf(analysis, from)["routes"].toArray()) {
    if (route["player"].toInt() == to) return route.toObject();
  }
  ADD_FAILURE() << "no route from " << from << " to " << to;
  return {};
}

class AnalysisCommandsTest : public MapCliTest {
 protected:
  // Reads the scan line as 16-bit pixels, so the picture must be in a 16-bit format, and x and y
  // must lie inside it, as nothing is checked here.
  uint16_t PixelAt(const QImage& picture, int x, int y) const {
    return reinterpret_cast<const uint16_t*>(picture.constScanLine(y))[x];
  }
  // Red is the top five bits and green the middle six, each shifted up to the 8-bit scale: 0xFFFF
  // gives red 31 << 3 = 248 and green 63 << 2 = 252.
  static int Red(uint16_t p) { return (p >> 11) << 3; }
  static int Green(uint16_t p) { return ((p >> 5) & 0x3F) << 2; }
};

TEST_F(AnalysisCommandsTest, AnalyzeWithoutTheRampLeavesTheHillApart) {
  BuildHillMap(*this, false);
  const std::string set = SaveSet("hill");
  const ToolRun run = Run({"analyze", QString::fromStdString(set), "--json"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const QJsonObject result = Json(run);
  EXPECT_EQ(result["map"].toString().toStdString(), set);
  ASSERT_EQ(result["starts"].toArray().size(), 3);
  // Checked once leaving the hill and once climbing it, since a route is reported for each
  // direction.
  EXPECT_FALSE(RouteOf(result, 1, 2)["reachable"].toBool());
  EXPECT_FALSE(RouteOf(result, 3, 1)["reachable"].toBool());
  // On the open ground: five diagonal steps, and the narrowest place on the
  // way is as wide as the map is high (20 squares down each column).
  const QJsonObject ground = RouteOf(result, 2, 3);
  EXPECT_TRUE(ground["reachable"].toBool());
  // Five diagonal steps making 7.0 count 1.4 each, not the square root of two, which would give
  // about 7.07. The path counts both ends, hence 6 squares.
  EXPECT_DOUBLE_EQ(ground["distance"].toDouble(), 7.0);
  EXPECT_EQ(ground["pathSquares"].toInt(), 6);
  EXPECT_EQ(ground["narrowestPassage"]["width"].toInt(), 20);
  // The columns on the way are equally wide, and the tie is reported at the first of them, player
  // 2's own column 20.
  EXPECT_EQ(ground["narrowestPassage"]["column"].toInt(), 20);
  const QJsonArray apart = result["unreachableStarts"].toArray();
  // Players 2 and 3 reach each other, so only player 1 is listed, although neither of them can
  // reach the hill.
  ASSERT_EQ(apart.size(), 1);
  EXPECT_EQ(apart[0]["player"].toInt(), 1);
  EXPECT_EQ(apart[0]["name"].toString(), "Player 01 - Yellow");
  // The field beside (16, 10) is 4 squares from player 2; player 1 has none.
  EXPECT_EQ(StartOf(result, 2)["resourceFields"]["within16"]["amount"].toInt(), 2500);
  EXPECT_EQ(StartOf(result, 1)["resourceFields"]["reachable"]["fields"].toInt(), 0);
  // A field counts as reachable as soon as one start reaches it, here from the ground, even though
  // player 1 cannot.
  EXPECT_TRUE(result["unreachableResourceFields"].toArray().isEmpty());
  const QJsonObject fairness = result["fairness"].toObject();
  EXPECT_EQ(fairness["resourceAmountWithin64"]["leastPlayer"].toInt(), 1);
  // Player 1 reaches no field and so has 0, player 2 has 2500, and the spread is the difference.
  EXPECT_DOUBLE_EQ(fairness["resourceAmountWithin64"]["spread"].toDouble(), 2500);
  // Only starts that reach another one have a nearest distance, so player 1 is left out of the
  // count.
  EXPECT_EQ(fairness["nearestStartDistance"]["players"].toInt(), 2);
  const int hilltop = StartOf(result, 1)["reachableSquares"].toInt();
  // Loose bounds for the hilltop, 11 to 39 squares, set it apart from the 600 squares of the whole
  // map without fixing the exact count.
  EXPECT_GT(hilltop, 10);
  EXPECT_LT(hilltop, 40);
  EXPECT_DOUBLE_EQ(fairness["reachableSquares"]["least"].toDouble(), hilltop);

  const ToolRun text = Run({"analyze", QString::fromStdString(set)});
  ASSERT_EQ(text.exitCode, 0) << text.err;
  // The text form must carry the values checked in the JSON above. Each expected line but the last
  // check of words ends in its line break, so extra text after it would not match.
  for (const char* line :
       {"Player 01 - Yellow: start at tile (5, 4), map pixel (176, 144)\n",
        "  to Player 02 - Blue: not reachable\n",
        "  to Player 03 - Red: 7.0 squares, narrowest passage 20 squares at tile (20, 10)\n",
        "  resource fields within 16 squares: 1, amount 2500\n",
        "starts no other start reaches: Player 01 - Yellow\n",
        "  resource amount within 64 squares: 0 (Player 01 - Yellow) to 2500 (Player 02 - Blue), "
        "spread 2500\n"}) {
    EXPECT_NE(text.out.find(line), std::string::npos) << line << "\n" << text.out;
  }
}

TEST_F(AnalysisCommandsTest, AnalyzeWithTheRampAndItsPicture) {
  BuildHillMap(*this, true);
  const std::string set = SaveSet("ramp");
  const ToolRun run = Run({"analyze", QString::fromStdString(set), "--json", "-o", "reach.png"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const QJsonObject result = Json(run);
  const QJsonObject up = RouteOf(result, 2, 1);
  ASSERT_TRUE(up["reachable"].toBool());
  // The ramp joins hill and ground, and the way up must cost as much as the way down.
  EXPECT_DOUBLE_EQ(RouteOf(result, 1, 2)["distance"].toDouble(), up["distance"].toDouble());
  EXPECT_TRUE(result["unreachableStarts"].toArray().isEmpty());
  // Both starts now stand in one connected region, so they count the same squares.
  EXPECT_EQ(StartOf(result, 1)["reachableSquares"], StartOf(result, 2)["reachableSquares"]);

  // The same map without the analysis drawn over it gives the untinted pixels to compare with.
  ASSERT_EQ(Run({"render", QString::fromStdString(set), "-o", "plain.png"}).exitCode, 0);
  const QImage reach = ReadPicture("reach.png");
  const QImage plain = ReadPicture("plain.png");
  ASSERT_EQ(reach.size(), QSize(30 * 32, 20 * 32));
  // The path from player 2 to player 3 runs through the centre of (22, 12).
  EXPECT_EQ(PixelAt(reach, 22 * 32 + 16, 12 * 32 + 16), 0xFFFF);
  // The corner (29, 19) is player 3's (Red) by walking distance: tinted red.
  const uint16_t before = PixelAt(plain, 29 * 32 + 8, 19 * 32 + 8);
  const uint16_t after = PixelAt(reach, 29 * 32 + 8, 19 * 32 + 8);
  // Red may stay equal, as a tint towards red cannot lower it but rounding to five bits may hide a
  // rise; green has to fall.
  EXPECT_GE(Red(after), Red(before));
  EXPECT_LT(Green(after), Green(before));
}

TEST_F(AnalysisCommandsTest, DiffOfASetWithItselfIsEmpty) {
  BuildHillMap(*this, true);
  const std::string set = SaveSet("same");
  // Any file of a set names the whole set, so the .players file stands for the same map. The
  // header repeats each argument as it was given.
  const ToolRun text = Run({"diff", QString::fromStdString(set), Path("same.players").c_str()});
  EXPECT_EQ(text.exitCode, 0) << text.err;
  EXPECT_EQ(text.out, "A: " + set + "\nB: " + Path("same.players") + "\nno changes\n");
  const ToolRun run =
      Run({"diff", QString::fromStdString(set), QString::fromStdString(set), "--json"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const QJsonObject result = Json(run);
  EXPECT_TRUE(result["same"].toBool());
  EXPECT_FALSE(result["size"]["changed"].toBool());
  for (const char* list : {"isoCells", "squares", "doads", "resourceFields", "startPositions"}) {
    EXPECT_TRUE(result[list].toArray().isEmpty()) << list;
  }
}

TEST_F(AnalysisCommandsTest, DiffOfAResizeIsOneChangeAndTheContentAtItsMove) {
  BuildHillMap(*this, true);
  const QString before = QString::fromStdString(SaveSet("before"));
  struct Case {
    uint32_t width, height;
    ResizeAnchor anchor;
  };
  // Shrunk about the centre, grown from the bottom right: each matched at
  // the anchor's move, with nothing else changed.
  for (const Case& c : {Case{26, 16, {1, 1}}, Case{40, 28, {2, 2}}}) {
    // The round before has resized the map, so each case starts from the 30 x 20 one that "before"
    // was saved from.
    BuildHillMap(*this, true);
    const ResizePlan plan = PlanMapResize(map, c.width, c.height, c.anchor);
    ResizeMap(map, plan);
    const QString after = QString::fromStdString(SaveSet("resized"));
    const QJsonObject result = Json(Run({"diff", before, after, "--json"}));
    ASSERT_TRUE(result["resize"].isObject()) << c.width;
    EXPECT_EQ(result["resize"]["a"]["width"].toInt(), 30);
    EXPECT_EQ(result["resize"]["b"]["width"].toInt(), static_cast<int>(c.width));
    EXPECT_EQ(result["resize"]["b"]["height"].toInt(), static_cast<int>(c.height));
    // The expected move comes from the plan that made the resize, so the diff has to find from the
    // two sets alone what the plan decided.
    EXPECT_EQ(result["resize"]["shift"]["columns"].toInt(), plan.shift.column) << c.width;
    EXPECT_EQ(result["resize"]["shift"]["rows"].toInt(), plan.shift.row) << c.width;
    // The size is reported as changed even though the lists stay empty: the resize accounts for
    // the whole difference.
    EXPECT_TRUE(result["size"]["changed"].toBool());
    for (const char* list : {"isoCells", "squares", "doads", "resourceFields", "startPositions"}) {
      EXPECT_TRUE(result[list].toArray().isEmpty()) << list << " " << c.width;
    }
  }

  // Then one hill raised on the shrunk map: the resize line and its nine
  // cells, no square and none of the squares the shrinking dropped.
  BuildHillMap(*this, true);
  ResizeMap(map, PlanMapResize(map, 26, 16, {1, 1}));
  ASSERT_TRUE(RaiseHillAt(map, {3, 10}, kGroundAltitude, kStartupTool.CurrentTileset));
  ComposeTerrain(map);
  const ToolRun text = Run({"diff", before, QString::fromStdString(SaveSet("edited"))});
  EXPECT_EQ(text.exitCode, kDiffer);
  // Skips the two header lines: finds "B: ", then the end of that line, and keeps what follows.
  const std::string lines = text.out.substr(text.out.find("\n", text.out.find("B: ")) + 1);
  EXPECT_TRUE(lines.starts_with("resize: 30 x 20 -> 26 x 16 squares, content moved by (")) << lines;
  EXPECT_NE(lines.find("iso cells: 9 changed\n"), std::string::npos) << lines;
  // The colon matters, because the resize line itself contains "squares," and would match the bare
  // word.
  EXPECT_EQ(lines.find("squares:"), std::string::npos) << lines;
}

// analyze --mirror lists what breaks the symmetry under the mode, as text
// and as JSON; a mode the map's size rules out, or an unknown one, is a
// usage error.
TEST_F(AnalysisCommandsTest, AnalyzeWithAMirrorListsWhatBreaksTheSymmetry) {
  StartFromStartupMap();
  // The width is a multiple of 4, as the Left-Right mode needs; the 30 of the hill map would be
  // refused.
  StartNewMap(map, 32, 20, kGroundAltitude);
  map.starts.PlayerStartTable[0] = PlayerStart{32 * 5 + 16, 32 * 10 + 16, 25000};
  // Columns 5 and 26 are images of each other on 32 columns: 31 - 5 = 26, in the same row.
  map.starts.PlayerStartTable[1] = PlayerStart{32 * 26 + 16, 32 * 10 + 16, 25000};
  const QString symmetric = QString::fromStdString(SaveSet("symmetric"));
  // A single tree on the left half with nothing opposite it makes exactly one break.
  PlaceDoad(map, 1, 32 * 3, 32 * 4);
  const QString tree = QString::fromStdString(SaveSet("tree"));

  // The mode is given in three spellings in this test, lower, mixed and upper case, and is printed
  // as Left-Right each time.
  const ToolRun same = Run({"analyze", symmetric, "--mirror", "left-right"});
  EXPECT_EQ(same.exitCode, 0) << same.err;
  EXPECT_NE(same.out.find("symmetry under Left-Right: 0 breaks\n"), std::string::npos) << same.out;
  const ToolRun text = Run({"analyze", tree, "--mirror", "Left-Right"});
  EXPECT_NE(text.out.find("symmetry under Left-Right: 1 break\n"
                          "  doad 0 at 3,4 has no Left-Right image\n"),
            std::string::npos)
      << text.out;
  const QJsonObject symmetry =
      Json(Run({"analyze", tree, "--mirror", "LEFT-RIGHT", "--json"}))["symmetry"].toObject();
  EXPECT_EQ(symmetry["mode"].toString(), "Left-Right");
  EXPECT_EQ(symmetry["count"].toInt(), 1);
  const QJsonArray breaks = symmetry["breaks"].toArray();
  ASSERT_EQ(breaks.size(), 1);
  EXPECT_EQ(breaks[0]["part"].toString(), "doad");
  EXPECT_EQ(breaks[0]["column"].toInt(), 3);
  EXPECT_EQ(breaks[0]["row"].toInt(), 4);
  // Without --mirror the key is absent, not present with a count of 0.
  EXPECT_FALSE(Json(Run({"analyze", tree, "--json"})).contains("symmetry"));

  BuildHillMap(*this, false);  // 30 squares wide
  const ToolRun narrow =
      Run({"analyze", QString::fromStdString(SaveSet("narrow")), "--mirror", "Left-Right"});
  EXPECT_EQ(narrow.exitCode, kUsage);
  EXPECT_NE(narrow.err.find("Left-Right does not fit the map: width 30 is not a multiple of 4"),
            std::string::npos)
      << narrow.err;
  // Uses the 32-wide set, whose size fits the modes tried above, so that the unknown name is what
  // gets refused.
  EXPECT_EQ(Run({"analyze", tree, "--mirror", "sideways"}).exitCode, kUsage);
}

TEST_F(AnalysisCommandsTest, DiffListsExactlyTheChangeMade) {
  BuildHillMap(*this, false);
  const QString before = QString::fromStdString(SaveSet("before"));
  // The hill is built without its ramp, so this tree is the map's first doad and must be listed
  // with index 0.
  PlaceDoad(map, 1, 32 * 20, 32 * 5);
  // Only the amount changes; the second number of the pair stays, which gives "2500 of 2500 ->
  // 1000 of 2500" below.
  map.resources.records[0].amount = 1000;
  const QString after = QString::fromStdString(SaveSet("after"));

  const ToolRun run = Run({"diff", before, after, "--json", "-o", "diff.png"});
  EXPECT_EQ(run.exitCode, kDiffer) << run.err;
  const QJsonObject result = Json(run);
  EXPECT_FALSE(result["same"].toBool());
  for (const char* list : {"isoCells", "squares", "startPositions"}) {
    EXPECT_TRUE(result[list].toArray().isEmpty()) << list;
  }
  const QJsonArray doads = result["doads"].toArray();
  ASSERT_EQ(doads.size(), 1);
  EXPECT_EQ(doads[0]["change"].toString(), "added");
  EXPECT_EQ(doads[0]["index"].toInt(), 0);
  EXPECT_EQ(doads[0]["kind"].toInt(), 1);
  EXPECT_EQ(doads[0]["name"].toString(), "Tree 1");
  EXPECT_EQ(doads[0]["column"].toInt(), 20);
  EXPECT_EQ(doads[0]["row"].toInt(), 5);
  const QJsonArray fields = result["resourceFields"].toArray();
  ASSERT_EQ(fields.size(), 1);
  EXPECT_EQ(fields[0]["change"].toString(), "changed");
  EXPECT_EQ(fields[0]["a"]["amount"].toInt(), 2500);
  EXPECT_EQ(fields[0]["b"]["amount"].toInt(), 1000);

  const ToolRun text = Run({"diff", before, after});
  EXPECT_EQ(text.exitCode, kDiffer);
  // Compared to the end of the output, so a further section after the resource fields would fail
  // too. Without "doads:" in the text, substr throws and the test fails.
  EXPECT_EQ(text.out.substr(text.out.find("doads:")),
            "doads: 0 removed, 1 added\n"
            "  + doad 0: kind 1 (Tree 1) at tile (20, 5), map pixel (640, 160)\n"
            "resource fields: 0 removed, 0 added, 1 changed\n"
            "  ~ field 0 at tile (15, 10), map pixel (496, 336): amount 2500 of 2500 -> 1000 of "
            "2500\n");

  // B's picture with the tree's drawing box outlined in cyan: its top edge
  // runs along y 56 from x 580.
  const QImage picture = ReadPicture("diff.png");
  ASSERT_EQ(picture.size(), QSize(30 * 32, 20 * 32));
  // Packs red 0, green 224 and blue 232 into 5, 6 and 5 bits: 56 << 5 is 1792, plus 29 gives
  // 0x071D.
  const uint16_t cyan = ((0 >> 3) << 11) | ((224 >> 2) << 5) | (232 >> 3);
  EXPECT_EQ(PixelAt(picture, 580 + 64, 56), cyan);

  // A hill raised: its nine cells, and no square apart from them.
  BuildHillMap(*this, false);
  ASSERT_TRUE(RaiseHillAt(map, {4, 12}, kGroundAltitude, kStartupTool.CurrentTileset));
  ComposeTerrain(map);
  const QJsonObject hill =
      Json(Run({"diff", before, QString::fromStdString(SaveSet("hill")), "--json"}));
  EXPECT_EQ(hill["isoCells"].toArray().size(), 9);
  // The squares composed anew from the changed cells are left out, since the cells already explain
  // them.
  EXPECT_TRUE(hill["squares"].toArray().isEmpty());
  EXPECT_TRUE(hill["doads"].toArray().isEmpty());
}

// Squares painted in the sets' .terrain files are opened with their words:
// a repainted square is listed, and so is a square painted where a changed
// cell lies (which a composition alone would account for).
TEST_F(AnalysisCommandsTest, DiffListsThePaintedSquaresThatChanged) {
  BuildHillMap(*this, false);
  PaintSquareAt(map, {26, 17}, TileWord::Make(4, 0, false));
  const QString before = QString::fromStdString(SaveSet("before"));
  // The same square gets slot 4 in one set and slot 5 in the other, far from the hill, so no
  // changed cell can account for it.
  PaintSquareAt(map, {26, 17}, TileWord::Make(5, 0, false));
  ASSERT_TRUE(RaiseHillAt(map, {4, 12}, kGroundAltitude, kStartupTool.CurrentTileset));
  ComposeTerrain(map);
  // Painted after the composition, so that slot 6 lies on top of the freshly composed hill when
  // the set is saved.
  PaintSquareAt(map, {17, 12}, TileWord::Make(6, 0, false));
  const QString after = QString::fromStdString(SaveSet("after"));

  const QJsonObject result = Json(Run({"diff", before, after, "--json"}));
  EXPECT_EQ(result["isoCells"].toArray().size(), 9);
  const QJsonArray squares = result["squares"].toArray();
  ASSERT_EQ(squares.size(), 2);
  // The list follows the map and not the order of painting: (17, 12) was painted last but comes
  // first.
  EXPECT_EQ(squares[0]["column"].toInt(), 17);
  EXPECT_EQ(squares[0]["row"].toInt(), 12);
  EXPECT_EQ(squares[0]["b"]["slot"].toInt(), 6);
  EXPECT_EQ(squares[1]["column"].toInt(), 26);
  EXPECT_EQ(squares[1]["row"].toInt(), 17);
  EXPECT_EQ(squares[1]["a"]["slot"].toInt(), 4);
  EXPECT_EQ(squares[1]["b"]["slot"].toInt(), 5);

  // Painted squares alone are no difference: a set that has them still equals itself.
  const ToolRun same = Run({"diff", before, before});
  EXPECT_EQ(same.exitCode, 0) << same.out;
}

TEST_F(AnalysisCommandsTest, DiffDrawsObjectsAtTheEndsOfThe32BitRangeClipped) {
  // Doads, fields and starts at both ends of the range, none of them on the
  // map: each outline lies outside the picture, whose pixels stay those of
  // A's terrain (in the sanitizer build an overflow stops the program).
  BuildHillMap(*this, false);
  const QString before = QString::fromStdString(SaveSet("before"));
  // Indexes 3 and 4 are players 4 and 5, which BuildHillMap leaves without a start, so the three
  // ordinary starts stay as they were.
  map.starts.PlayerStartTable[3] = PlayerStart{INT32_MIN, INT32_MAX, 25000};
  map.starts.PlayerStartTable[4] = PlayerStart{INT32_MAX, INT32_MIN, 25000};
  const int32_t ends[][2] = {
      {INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MAX}, {INT32_MIN, INT32_MAX}};
  for (const auto& [x, y] : ends) {
    // The records are written directly, with LastIndex raised first so that it names the slot
    // being filled. This puts the exact end values into the saved set.
    const int32_t doad = ++map.doads.LastIndex;
    map.doads.records[static_cast<size_t>(doad)] = DoadRecord{3, x, y, 1};
    ResourceListState& fields = map.resources;
    fields.records[static_cast<size_t>(++fields.LastIndex)].x = x;
    fields.records[static_cast<size_t>(fields.LastIndex)].y = y;
  }
  const QString after = QString::fromStdString(SaveSet("after"));
  const ToolRun run = Run({"diff", before, after, "-o", "diff.png"});
  EXPECT_EQ(run.exitCode, kDiffer) << run.err;
  EXPECT_EQ(run.err, "");
  const ToolRun same = Run({"diff", before, before, "-o", "same.png"});
  EXPECT_EQ(same.exitCode, 0) << same.err;
  // The diff of "before" with itself has nothing to outline, so its picture is the plain terrain,
  // and equality shows that no outline left a pixel.
  EXPECT_EQ(ReadPicture("diff.png"), ReadPicture("same.png"));
}

TEST_F(AnalysisCommandsTest, DiffNeedsTwoReadableSets) {
  BuildHillMap(*this, false);
  const QString set = QString::fromStdString(SaveSet("one"));
  // One set is a usage error, while two names of which one does not exist count as unreadable; the
  // two cases must keep separate exit codes.
  const ToolRun one = Run({"diff", set});
  EXPECT_EQ(one.exitCode, kUsage);
  EXPECT_NE(one.err.find("diff takes A B"), std::string::npos) << one.err;
  const ToolRun missing = Run({"diff", set, "gone.isotiles"});
  EXPECT_EQ(missing.exitCode, kUnreadable);
  EXPECT_NE(missing.err.find("gone.isotiles: no such file"), std::string::npos) << missing.err;
}

// Each file read alone, as git hands textconv one file under a name of its
// own, without the rest of the set.
TEST_F(AnalysisCommandsTest, DumpPrintsOneFileOfASetAsLines) {
  BuildHillMap(*this, true);
  // Read from the composed map, so the expected line follows whatever slot the composition chose
  // for the hilltop.
  const uint32_t topSlot = ReadTile(map, 5, 4).TileSlot();
  SaveSet("dump");
  std::filesystem::create_directory(folder / "alone");
  // The hilltop square is expected at altitude 66, while the cell that makes it keeps its base of
  // 64. Player 04 shows how a player without a start is printed.
  const struct {
    const char* extension;
    std::vector<std::string> lines;
  } cases[] = {
      {"terrain",
       {"terrain: 30 x 20 squares",
        "square (5, 4): slot " + std::to_string(topSlot) + ", altitude 66, walkable"}},
      {"isotiles", {"cell (1, 4): corners 15, altitude 64, lower tile set 0, upper tile set 1"}},
      {"doads",
       {"doads: 1", "doad 0: kind 3 (Ramp 1 - South East) at tile (7, 4), map pixel (224, 128)"}},
      {"resources",
       {"resource fields: 1",
        "field 0: at tile (15, 10), map pixel (496, 336), amount 2500 of 2500"}},
      {"players",
       {"Player 02 - Blue: start at tile (20, 10), map pixel (656, 336), start amount 25000",
        "Player 04 - White: no start, start amount 25000"}},
  };
  for (const auto& c : cases) {
    const std::filesystem::path alone =
        folder / "alone" / (std::string("x1y2z3_dump.") + c.extension);
    std::filesystem::copy_file(Path(std::string("dump.") + c.extension), alone);
    const ToolRun run = Run({"dump", QString::fromStdString(alone.string())});
    ASSERT_EQ(run.exitCode, 0) << c.extension << ": " << run.err;
    EXPECT_TRUE(run.err.empty()) << run.err;
    for (const std::string& line : c.lines) {
      // The line break is part of the search, so a printed line that goes on after the expected
      // text does not match.
      EXPECT_NE(run.out.find(line + "\n"), std::string::npos) << c.extension << ": " << line;
    }
  }
  const ToolRun squares = Run({"dump", Path("dump.terrain").c_str()});
  // One header line and one for each square of the full 256 x 256 grid, 65537 in all, although the
  // map itself is 30 x 20.
  EXPECT_EQ(std::count(squares.out.begin(), squares.out.end(), '\n'), 1 + 256 * 256);

  const ToolRun other = Run({"dump", Path("dump.png").c_str()});
  // The extension is judged first: this file was not written either, yet the answer is a usage
  // error and not an unreadable file.
  EXPECT_EQ(other.exitCode, kUsage);
  const ToolRun missing = Run({"dump", Path("gone.doads").c_str()});
  EXPECT_EQ(missing.exitCode, kUnreadable);
}

// The README's recipe: a repository with two revisions of a set, compared
// by the difftool script, and the work tree against the last revision.
TEST_F(AnalysisCommandsTest, TheDifftoolScriptComparesTwoRevisionsOfASet) {
  // Runs git in the test's folder and waits up to 30 seconds. The checks are EXPECTs, so a failed
  // command is reported but the test goes on.
  auto git = [this](const QStringList& arguments) {
    QProcess process;
    process.setWorkingDirectory(QString::fromStdString(folder.string()));
    // The identity is passed on the command line, so that commit works on a machine where none is
    // configured; -c has to come before the subcommand.
    process.start("git", QStringList{"-c", "user.name=Test", "-c", "user.email=test@example.org"} +
                             arguments);
    EXPECT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  };
  git({"init", "-q"});
  std::filesystem::create_directory(folder / "maps");
  BuildHillMap(*this, false);
  SaveSet("maps/hill");
  git({"add", "maps"});
  git({"commit", "-q", "-m", "hill"});
  // The ramp goes where BuildHillMap puts it, so the second commit equals a hill map built with
  // its ramp.
  PlaceDoad(map, 3, 32 * 7, 32 * 4);
  SaveSet("maps/hill");
  git({"commit", "-q", "-a", "-m", "ramp"});
  StartFromStartupMap();
  BuildHillMap(*this, true);
  // Moves player 3 one square to the right. As the rest equals the last commit, this is all the
  // work tree adds to it.
  map.starts.PlayerStartTable[2].x += 32;
  SaveSet("maps/hill");

  auto difftool = [this](const QStringList& arguments) {
    QProcess process;
    // Started inside maps, so the tests name files relative to that folder, while the output names
    // them from the top of the repository.
    process.setWorkingDirectory(QString::fromStdString((folder / "maps").string()));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Points the script at the tesk-map that lies beside this test program.
    environment.insert("TESK_MAP", QCoreApplication::applicationDirPath() + "/tesk-map");
    process.setProcessEnvironment(environment);
    process.start(TESK_SOURCE_DIR "/scripts/map-difftool", arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    return ToolRun{process.exitCode(), process.readAllStandardOutput().toStdString(),
                   process.readAllStandardError().toStdString()};
  };
  const ToolRun revisions = difftool({"HEAD~1", "HEAD", "hill.isotiles"});
  EXPECT_EQ(revisions.exitCode, kDiffer) << revisions.err;
  EXPECT_NE(revisions.out.find("  + doad 0: kind 3 (Ramp 1 - South East) at tile (7, 4)"),
            std::string::npos)
      << revisions.out;
  // The moved start exists only in the work tree, so it must not show up between two commits.
  EXPECT_EQ(revisions.out.find("start positions"), std::string::npos) << revisions.out;
  // The sides are named by revision and path, not by the export folder.
  EXPECT_TRUE(
      revisions.out.starts_with("A: HEAD~1:maps/hill.isotiles\nB: HEAD:maps/hill.isotiles\n"))
      << revisions.out;

  // With a single revision the other side is the work tree. The .doads file stands for the whole
  // set, so the start kept in the .players file is found as well.
  const ToolRun workTree = difftool({"--json", "HEAD", "hill.doads"});
  EXPECT_EQ(workTree.exitCode, kDiffer) << workTree.err;
  const QJsonObject result = Json(workTree);
  ASSERT_EQ(result["startPositions"].toArray().size(), 1);
  EXPECT_EQ(result["startPositions"][0]["player"].toInt(), 3);
  EXPECT_TRUE(result["doads"].toArray().isEmpty());
  EXPECT_EQ(result["a"].toString(), "HEAD:maps/hill.isotiles");
  // The work tree's side has no revision in front of its path.
  EXPECT_EQ(result["b"].toString(), "maps/hill.isotiles");

  const ToolRun same = difftool({"HEAD", "HEAD", "hill.isotiles"});
  EXPECT_EQ(same.exitCode, 0) << same.err;
  const ToolRun none = difftool({"HEAD", "nothing.isotiles"});
  // A set the revision does not hold gives the same exit code as a missing file given to tesk-map.
  EXPECT_EQ(none.exitCode, kUnreadable);
  EXPECT_NE(none.err.find("no file of the set maps/nothing at HEAD"), std::string::npos)
      << none.err;

  const ToolRun help = difftool({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_TRUE(help.out.starts_with("usage: map-difftool")) << help.out;
  EXPECT_EQ(help.err, "");
  const ToolRun wrong = difftool({"--colour", "HEAD", "hill.isotiles"});
  // The script answers an unknown option with the same code as kUsage and keeps its standard
  // output empty.
  EXPECT_EQ(wrong.exitCode, 64);
  EXPECT_EQ(wrong.out, "");
}

}  // namespace
}  // namespace tesk
