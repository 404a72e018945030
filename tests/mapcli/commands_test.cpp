// tesk-map check, info and new, and its command line: run as a program on
// sets written by the editor's writers (or cut and padded by hand).
#include <QJsonArray>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include "core/map_data.h"
#include "document/new_map.h"
#include "mapcli/mapcli_fixture.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "support/fixture_files.h"

namespace tesk {
namespace {

// Exit statuses the runs below must give: 1 when check finds a reason against the map, 2 when no
// usable map could be read, 64 for a wrong command line. One unreadable file among others is no 2:
// check then fails with 1 and info still ends with 0.
constexpr int kInvalid = 1, kUnreadable = 2, kUsage = 64;

// The rules a check run names, from its JSON output.
std::set<std::string> Rules(const QJsonObject& result) {
  // A set drops the order of the reasons and their number, so a rule reported twice counts once
  // and the cases can compare the whole result with ==.
  std::set<std::string> rules;
  for (const QJsonValue& reason : result["reasons"].toArray()) {
    rules.insert(reason["rule"].toString().toStdString());
  }
  return rules;
}

// Joins the messages of all reasons, one to a line, both to search for a phrase and to explain a
// failed comparison.
std::string Messages(const QJsonObject& result) {
  std::string text;
  for (const QJsonValue& reason : result["reasons"].toArray()) {
    text += reason["message"].toString().toStdString() + "\n";
  }
  return text;
}

// A map that passes every rule: the start-up 256 x 256 map with a tree, a
// resource field and player 1's start well apart.
void BuildValidMap(MapCliTest& test) {
  // The start-up state comes first and wipes what an earlier case did to the map, so this can be
  // called again in each round of a loop.
  test.StartFromStartupMap();
  PlaceDoad(test.map, 1, 32 * 10, 32 * 10);
  PlaceResource(test.map, 32 * 40 + 16, 32 * 40 + 16, 2500, 2500);
  // The start is at the centre of tile (20, 20), as 32 * 20 + 16 = 656. The tree at tile 10 and
  // the field at tile 40 stay clear of it, and the cases below measure their distances from this
  // tile.
  test.map.starts.PlayerStartTable[0] = PlayerStart{32 * 20 + 16, 32 * 20 + 16, 25000};
}

// Append mode keeps what the file holds, so only its length changes and its header no longer
// agrees with it.
void AppendBytes(const std::string& path, size_t count) {
  std::ofstream(path, std::ios::binary | std::ios::app) << std::string(count, '\0');
}

// Replaces the whole file. The words go out in the byte order of the machine, four bytes each, so
// the headers built with it are right only where that order is little-endian, as in the files.
void WriteWords(const std::string& path, const std::vector<uint32_t>& words) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(words.data()),
             static_cast<std::streamsize>(words.size() * 4));
}

class CommandsTest : public MapCliTest {};

// The manual page tesk-map(1) lists every command of --help with its
// options, each command's options of "COMMAND --help", and every exit
// status that --help names.
TEST_F(CommandsTest, TheManualPageListsWhatHelpSays) {
  // The macro has to be a string literal, since it is joined to the path at compile time. The page
  // is read from the source tree, not from an installed copy.
  std::ifstream in(TESK_SOURCE_DIR "/packaging/tesk-map.1.scd");
  ASSERT_TRUE(in);
  const std::string page{std::istreambuf_iterator<char>(in), {}};
  // The commands are looked for only above the description, so a mention further down does not
  // count as a synopsis. Without that heading find gives npos and the whole page is taken; without
  // the next one substr throws and the test fails.
  const std::string synopsis = page.substr(0, page.find("# DESCRIPTION"));
  const std::string statuses = page.substr(page.find("# EXIT STATUS"));

  const ToolRun help = Run({"--help"});
  ASSERT_EQ(help.exitCode, 0);
  // Cut before the paragraph on MAP, so that the indented lines after it are not counted as
  // commands further down.
  const std::string commands = help.out.substr(0, help.out.find("\nMAP is"));
  size_t listed = 0;
  for (const char* command : {"render", "check", "info", "new", "analyze", "diff", "dump"}) {
    SCOPED_TRACE(command);
    // Two spaces before the name and one after it match an entry of the list and not the same word
    // inside a sentence or a longer name.
    ASSERT_NE(commands.find(std::string("  ") + command + " "), std::string::npos);
    ++listed;
    EXPECT_NE(synopsis.find(std::string("*tesk-map ") + command + "*"), std::string::npos);
    const ToolRun options = Run({command, "--help"});
    ASSERT_EQ(options.exitCode, 0);
    // Each "--name" of the command's own options, as the page writes it.
    for (size_t at = options.out.find("  --"); at != std::string::npos;
         at = options.out.find("  --", at + 1)) {
      // The match starts at the two spaces, so the name begins at + 2 and runs to the first space,
      // "=", "<" or line end: "  --size <WxH>" gives "--size".
      const std::string name =
          options.out.substr(at + 2, options.out.find_first_of(" =<\n", at + 2) - at - 2);
      // These are general options and not the command's own, so the page need not list them for
      // it.
      if (name == "--help" || name == "--help-all" || name == "--version") continue;
      // The asterisks are the page's marks for bold. The closing one makes the whole name count,
      // so a longer option with the same beginning does not pass for it.
      EXPECT_NE(page.find("*" + name + "*"), std::string::npos) << name;
    }
  }
  // Every command --help lists is one of those above.
  size_t shown = 0;
  // Each match is a line indented by at least two spaces, and at + 3 is the character after them.
  // It is a space on a deeper, continued line, which adds 0, and a letter on a command's line,
  // which adds 1.
  for (size_t at = commands.find("\n  "); at != std::string::npos;
       at = commands.find("\n  ", at + 1)) {
    shown += commands[at + 3] != ' ';
  }
  // A command added to --help but not to the list above makes shown larger than listed. The new
  // name then has to be added there, which also has its options checked against the page.
  EXPECT_EQ(shown, listed) << commands;
  const std::string exits = help.out.substr(help.out.find("Exit status:"));
  for (const char* status : {"0 ", "1 ", "2 ", "3 ", "64 "}) {
    ASSERT_NE(exits.find(status), std::string::npos) << status;
    // Drops the space that ends each entry: "64 " becomes "64", which the page must hold as
    // "*64*".
    const std::string number(status, std::strlen(status) - 1);
    EXPECT_NE(statuses.find("*" + number + "*"), std::string::npos) << number;
  }
}

TEST_F(CommandsTest, HelpVersionAndWrongCommandLines) {
  const ToolRun help = Run({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  for (const char* text : {"Usage: tesk-map", "render MAP", "check MAP", "info MAP", "new OUT"}) {
    EXPECT_NE(help.out.find(text), std::string::npos) << text;
  }
  const ToolRun renderHelp = Run({"render", "--help"});
  EXPECT_EQ(renderHelp.exitCode, 0);
  EXPECT_NE(renderHelp.out.find("Usage: tesk-map render [options] MAP"), std::string::npos);
  EXPECT_NE(renderHelp.out.find("--no-objects"), std::string::npos);
  const ToolRun version = Run({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  // Compared as a whole, so this line has to change together with the program's version.
  EXPECT_EQ(version.out, "tesk-map 0.07\n");

  // Sizes fail in two ways. "128", "12x-4" and a number too big for 32 bits do not read as WxH at
  // all; 256x128, 128x127 and 0x64 do, but are too large, odd or too small. The limit of 254
  // belongs to new alone: check accepts the start-up map of 256 x 256.
  const struct {
    QStringList arguments;
    const char* error;
  } wrong[] = {
      {{}, "no command given"},
      {{"draw", "x"}, "unknown command \"draw\""},
      {{"check"}, "check takes one MAP"},
      {{"info", "a", "b"}, "info takes one MAP"},
      {{"check", "--frob", "x"}, "frob"},
      {{"render", "x", "--scale", "0"}, "--scale takes a number above 0"},
      {{"render", "x", "--scale", "many"}, "--scale takes a number above 0"},
      {{"new", "x", "--size", "128"}, "--size takes WxH"},
      {{"new", "x", "--size", "12x-4"}, "--size takes WxH"},
      {{"new", "x", "--size", "99999999999x2"}, "--size takes WxH"},
      {{"new", "x", "--size", "256x128"}, "--size takes even sides from 2 to 254 squares"},
      {{"new", "x", "--size", "128x127"}, "--size takes even sides from 2 to 254 squares"},
      {{"new", "x", "--size", "0x64"}, "--size takes even sides from 2 to 254 squares"},
      {{"new", "x", "--altitude", "high"}, "--altitude takes an unsigned number"},
  };
  for (const auto& w : wrong) {
    SCOPED_TRACE(w.arguments.join(' ').toStdString());
    const ToolRun run = Run(w.arguments);
    // No file named x is made here, so 64 instead of 2 also shows that the command line is judged
    // before any map is opened.
    EXPECT_EQ(run.exitCode, kUsage);
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find(w.error), std::string::npos) << run.err;
  }
}

TEST_F(CommandsTest, AValidMapPassesFromAnyFileOfItsSet) {
  BuildValidMap(*this);
  SaveSet("valid");
  // Any file of the set stands for all of it. The report repeats the file that was named, with its
  // full path, and does not turn it into the .isotiles name.
  for (const char* file : {"valid.isotiles", "valid.doads", "valid.players"}) {
    const ToolRun run = Run({"check", file});
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out, Path(file) + ": valid\n");
    EXPECT_TRUE(run.err.empty()) << run.err;
  }
  const ToolRun json = Run({"check", "valid.terrain", "--json"});
  EXPECT_EQ(json.exitCode, 0);
  const QJsonObject result = Json(json);
  EXPECT_TRUE(result["valid"].toBool());
  EXPECT_TRUE(result["reasons"].toArray().isEmpty());
  EXPECT_EQ(result["map"].toString().toStdString(), Path("valid.terrain"));
}

// Each map lacks one thing a valid map needs, or breaks one rule, and check
// names exactly that rule.
TEST_F(CommandsTest, EachBrokenRuleFailsCheckWithItsReason) {
  // The distances count from player 1's start at tile (20, 20): a field at column 24 is four tiles
  // away and still too near, and the doad at (21, 19) is one tile off on each axis. Edges are
  // tried at the first bad value, as 32 * 256 = 8192 is the first pixel below the map.
  const struct {
    const char* name;
    std::function<void(MapData&)> change;
    std::set<std::string> rules;
  } cases[] = {
      {"no resource field", [](MapData& map) { map.resources.LastIndex = -1; }, {"resources"}},
      {"no doad", [](MapData& map) { map.doads.LastIndex = -1; }, {"doads"}},
      {"no start position", [](MapData& map) { ResetPlayerStarts(map); }, {"start-points"}},
      {"odd width", [](MapData& map) { map.settings.MapWidth = 255; }, {"even-size"}},
      {"odd height", [](MapData& map) { map.settings.MapHeight = 125; }, {"even-size"}},
      {"start past the right edge",
       [](MapData& map) {
         // Column 256, one past the last column 255. Player 1's good start stays in place, so one
         // bad record is enough to fail the map.
         map.starts.PlayerStartTable[4] = {32 * 256 + 16, 80, 25000};
       },
       {"start-position"}},
      {"start above the map",
       [](MapData& map) {
         // Only y is outside; x = 80 lies in column 2. The record must count as set and misplaced,
         // not as unset.
         map.starts.PlayerStartTable[2] = {80, -20, 25000};
       },
       {"start-position"}},
      {"start whose block leaves the map",
       [](MapData& map) {
         // The start's own tile (1, 30) is on the map, but its block reaches two tiles to the
         // left, to column -1.
         map.starts.PlayerStartTable[1] = {32 * 1 + 16, 32 * 30 + 16, 25000};
       },
       {"start-position"}},
      {"start within four tiles of a resource field",
       [](MapData& map) { PlaceResource(map, 32 * 24 + 16, 32 * 20 + 16, 2500, 2500); },
       {"start-position"}},
      {"start on a doad's anchor",
       [](MapData& map) { PlaceDoad(map, 5, 32 * 21, 32 * 19); },
       {"start-position"}},
      {"start on ground a ramp blocks",
       [](MapData& map) {
         // The south-west ramp at (30, 30) blocks (34, 31), inside the
         // block of a start at (36, 33).
         PlaceDoad(map, 4, 32 * 30, 32 * 30);
         // Moves player 1's start instead of adding a second one. The block's corner is then (36 -
         // 2, 33 - 2) = (34, 31), the very tile the ramp blocks.
         map.starts.PlayerStartTable[0] = {32 * 36 + 16, 32 * 33 + 16, 25000};
       },
       {"start-position"}},
      {"doad of no known kind",
       [](MapData& map) { PlaceDoad(map, 7, 32 * 50, 32 * 50); },
       {"doad-kind"}},
      {"doad past the bottom edge",
       [](MapData& map) { PlaceDoad(map, 3, 32 * 50, 32 * 256); },
       {"doad-position"}},
      {"resource field left of the map",
       [](MapData& map) { PlaceResource(map, -16, 400, 2500, 2500); },
       {"resource-position"}},
  };
  // Every case starts from a fresh valid map and saves over the same set. The rules are compared
  // for equality, so a change that also breaks a second rule fails its case.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BuildValidMap(*this);
    c.change(map);
    SaveSet("broken");
    const ToolRun run = Run({"check", "broken.isotiles", "--json"});
    EXPECT_EQ(run.exitCode, kInvalid) << run.out << run.err;
    const QJsonObject result = Json(run);
    EXPECT_FALSE(result["valid"].toBool());
    EXPECT_EQ(Rules(result), c.rules) << Messages(result);
  }
}

TEST_F(CommandsTest, TheTextReportNamesEveryReason) {
  StartFromStartupMap();
  // The start-up map has no objects, which gives the first three reasons; the odd width adds the
  // fourth. The whole text is compared, so the order of the reasons is fixed as well as their
  // wording.
  map.settings.MapWidth = 127;
  SaveSet("bare");
  const ToolRun run = Run({"check", "bare.isotiles"});
  EXPECT_EQ(run.exitCode, kInvalid);
  EXPECT_EQ(run.out, Path("bare.isotiles") +
                         ": not valid\n"
                         "  resources: no resource field: each valid map must have at least 1 "
                         "resource.\n"
                         "  doads: no doad: each valid map must have at least 1 doad.\n"
                         "  start-points: no start position: each valid map must have at least "
                         "1 start point.\n"
                         "  even-size: the map is 127 x 256 squares: each valid map must have an "
                         "even size.\n");
}

// The files themselves: missing, cut, padded or past a capacity.
TEST_F(CommandsTest, FilesMissingOfTheWrongSizeOrPastACapacityFailCheck) {
  // The damage is done to the saved files, not to the map in memory. The lengths follow from a
  // header of 16 bytes: one doad of 12 bytes makes 28, and 12 more make 40. The resources are cut
  // after the header, one whole field of 16 bytes and 10 bytes of the second.
  const struct {
    const char* name;
    std::function<void(MapCliTest&)> damage;
    const char* file;
    std::set<std::string> rules;
    const char* says;
  } cases[] = {
      {"players missing",
       [](MapCliTest& t) { std::filesystem::remove(t.Path("set.players")); },
       "set.players",
       // the players of the start-up state are all unset
       {"files", "start-points"},
       "cannot be opened"},
      {"terrain missing",
       [](MapCliTest& t) { std::filesystem::remove(t.Path("set.terrain")); },
       "set.terrain",
       {"files"},
       "cannot be opened"},
      {"doads longer than its header says",
       [](MapCliTest& t) { AppendBytes(t.Path("set.doads"), 12); },
       "set.doads",
       {"files"},
       "holds 40 bytes; its header implies 28"},
      {"isotiles longer than its header says",
       [](MapCliTest& t) { AppendBytes(t.Path("set.isotiles"), 4); },
       "set.isotiles",
       {"files"},
       "holds 65556 bytes; its header implies 65552"},
      {"resources cut inside its second field",
       [](MapCliTest& t) { std::filesystem::resize_file(t.Path("set.resources"), 16 + 16 + 10); },
       "set.resources",
       {"files"},
       "ends after 1 of the 2 resource fields"},
      {"terrain cut inside its tile layer",
       [](MapCliTest& t) { std::filesystem::resize_file(t.Path("set.terrain"), 100000); },
       "set.terrain",
       {"files"},
       "bytes of the tile layer"},
      {"terrain wider than the grid",
       [](MapCliTest& t) {
         // The width is stored from byte 4 on, lowest byte first: 44 + 1 * 256 = 300. The file
         // keeps its length, so the width alone is what check can object to.
         std::string bytes = FileContents(t.Path("set.terrain"));
         bytes[4] = 44;  // width 300
         bytes[5] = 1;
         std::ofstream(t.Path("set.terrain"), std::ios::binary) << bytes;
       },
       "set.terrain",
       {"files"},
       "gives a width of 300 tiles"},
      {"more doads than the list holds",
       [](MapCliTest& t) {
         // The second word is the last index, not the count: 101 stands for 102 doads, one more
         // than fit. The records really follow, three words each, so the file is as long as its
         // header says and only the capacity is broken.
         std::vector<uint32_t> words = {16, 101, 12, 0};
         for (int i = 0; i < 102; ++i) words.insert(words.end(), {1, 320, 320});
         WriteWords(t.Path("set.doads"), words);
       },
       "set.doads",
       {"files"},
       "names 102 doads, more than the 101"},
      {"more players than the table holds",
       [](MapCliTest& t) {
         // Unlike in the doads file, the second word here is the count itself, 9, and nine records
         // of three words follow.
         std::vector<uint32_t> words = {16, 9, 12, 0};
         for (int i = 0; i < 9; ++i) words.insert(words.end(), {656, 656, 25000});
         WriteWords(t.Path("set.players"), words);
       },
       "set.players",
       {"files"},
       "names 9 player records, more than the 8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BuildValidMap(*this);
    // A second field, needed by the case that cuts the resources file: one field must survive
    // whole and one be cut.
    PlaceResource(map, 32 * 60 + 16, 32 * 60 + 16, 2500, 2500);
    SaveSet("set");
    c.damage(*this);
    // check is always given the .isotiles file, so the message has to name the damaged file of the
    // set and not the one on the command line.
    const ToolRun run = Run({"check", "set.isotiles", "--json"});
    EXPECT_EQ(run.exitCode, kInvalid) << run.err;
    const QJsonObject result = Json(run);
    EXPECT_EQ(Rules(result), c.rules) << Messages(result);
    const std::string messages = Messages(result);
    EXPECT_NE(messages.find(Path(c.file)), std::string::npos) << messages;
    EXPECT_NE(messages.find(c.says), std::string::npos) << messages;
  }
}

TEST_F(CommandsTest, AMapThatCannotBeReadExitsWithTwo) {
  std::filesystem::create_directories(folder / "folder.isotiles");
  // Each folder name stays short enough for common file systems, while the three together pass 600
  // characters and so the limit of 511.
  const std::filesystem::path deep =
      folder / std::string(200, 'a') / std::string(200, 'b') / std::string(200, 'c');
  std::filesystem::create_directories(deep);
  const std::filesystem::path longPath = deep / "long.isotiles";
  // The file has to exist, so that the length of its path is the reason given and not a missing
  // file.
  std::ofstream(longPath).close();
  // Sets of which no file counts as read: a note, a picture alone.
  std::ofstream(folder / "notes.txt") << "hills to the north\n";
  QImage(8, 8, QImage::Format_RGB32).save(QString::fromStdString(Path("picture.isotiles")), "PNG");
  // A named file that is missing is reported under its own name, as nothing.doads. notes.txt does
  // exist, so there the complaint is about the set's notes.isotiles.
  const struct {
    QStringList arguments;
    std::string error;
  } cases[] = {
      {{"check", "notes.txt"}, Path("notes.isotiles") + ": does not exist."},
      {{"info", "picture.isotiles", "--json"},
       Path("picture.isotiles") + ": its header gives a data offset of"},
      {{"render", "picture.isotiles"},
       Path("picture.isotiles") + ": no file of the map's set could be read"},
      {{"check", "nothing.isotiles"}, Path("nothing.isotiles") + ": no such file"},
      {{"check", "folder.isotiles", "--json"}, Path("folder.isotiles") + ": not a readable file"},
      {{"info", "nothing.doads"}, Path("nothing.doads") + ": no such file"},
      {{"render", "nothing.doads"}, Path("nothing.doads") + ": no such file"},
      // longer than the 511 characters of the editor's map path
      {{"check", QString::fromStdString(longPath.string())}, "longer than the 511"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    const ToolRun run = Run(c.arguments);
    EXPECT_EQ(run.exitCode, kUnreadable);
    // Even with --json nothing goes to standard output, so a caller has to look at the exit status
    // before parsing.
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
  }
}

TEST_F(CommandsTest, InfoGivesTheMapsNumbers) {
  StartFromStartupMap();
  StartNewMap(map, 126, 94, 64);
  // Raises a single cell from 64 to 70, so the lowest and highest altitude differ and info has to
  // look at the cells themselves.
  WriteCell(map, MapCell::Make(0, 70, 0, 1), 3, 7);  // one cell three levels up
  // Placed in the order 1, 3, 1, 9 to show that byKind groups the doads and sorts them by kind.
  // Kind 9 is unknown but still counts, which makes 4 in all.
  PlaceDoad(map, 1, 320, 320);
  PlaceDoad(map, 3, 640, 320);
  PlaceDoad(map, 1, 960, 320);
  PlaceDoad(map, 9, 1280, 320);
  // Pixels become tiles by whole division by 32: 400 gives column 12 and 208 gives row 6. The two
  // fields add up to 1000 + 2500 = 3500 of 5000.
  PlaceResource(map, 400, 208, 1000, 2500);
  PlaceResource(map, 1200, 1200, 2500, 2500);
  map.starts.PlayerStartTable[1] = PlayerStart{176, 208, 30000};
  SaveSet("facts");

  const ToolRun json = Run({"info", "facts.resources", "--json"});
  EXPECT_EQ(json.exitCode, 0) << json.err;
  EXPECT_TRUE(json.err.empty()) << json.err;
  const QJsonObject info = Json(json);
  EXPECT_EQ(info["size"]["width"].toInt(), 126);
  EXPECT_EQ(info["size"]["height"].toInt(), 94);
  EXPECT_EQ(info["isoSize"]["columns"].toInt(), 64);
  EXPECT_EQ(info["isoSize"]["rows"].toInt(), 256);
  EXPECT_EQ(info["altitude"]["min"].toInt(), 64);
  EXPECT_EQ(info["altitude"]["max"].toInt(), 70);
  EXPECT_EQ(info["doads"]["count"].toInt(), 4);
  const QJsonArray kinds = info["doads"]["byKind"].toArray();
  ASSERT_EQ(kinds.size(), 3);
  EXPECT_EQ(kinds[0].toObject(), (QJsonObject{{"kind", 1}, {"name", "Tree 1"}, {"count", 2}}));
  EXPECT_EQ(kinds[1].toObject(),
            (QJsonObject{{"kind", 3}, {"name", "Ramp 1 - South East"}, {"count", 1}}));
  EXPECT_EQ(kinds[2].toObject(),
            (QJsonObject{{"kind", 9}, {"name", "unknown kind"}, {"count", 1}}));
  const QJsonObject fields = info["resourceFields"].toObject();
  EXPECT_EQ(fields["count"].toInt(), 2);
  EXPECT_EQ(fields["totalAmount"].toInt(), 3500);
  EXPECT_EQ(fields["totalMaxAmount"].toInt(), 5000);
  EXPECT_EQ(fields["fields"][0].toObject(), (QJsonObject{{"x", 400},
                                                         {"y", 208},
                                                         {"column", 12},
                                                         {"row", 6},
                                                         {"amount", 1000},
                                                         {"maxAmount", 2500}}));
  const QJsonArray starts = info["startPositions"].toArray();
  // All eight records are listed, set or not. Index 1 is therefore player 2, and the assertion
  // guards the indexing below.
  ASSERT_EQ(starts.size(), 8);
  EXPECT_EQ(starts[1].toObject(), (QJsonObject{{"player", 2},
                                               {"name", "Player 02 - Blue"},
                                               {"set", true},
                                               {"x", 176},
                                               {"y", 208},
                                               {"column", 5},
                                               {"row", 6},
                                               {"startAmount", 30000}}));
  for (int i : {0, 2, 3, 4, 5, 6, 7}) {
    EXPECT_FALSE(starts[i]["set"].toBool()) << i;
    EXPECT_EQ(starts[i]["x"].toInt(), -1) << i;
  }

  const ToolRun text = Run({"info", "facts.isotiles"});
  EXPECT_EQ(text.exitCode, 0);
  // The line end is part of each text, so "doads: 4" cannot match a longer number. A start that is
  // not set still shows its amount.
  for (const char* line :
       {"size: 126 x 94 squares\n", "iso size: 64 x 256 cells\n", "altitude: 64 to 70\n",
        "doads: 4\n", "  kind 3 (Ramp 1 - South East): 1\n",
        "resource fields: 2, amount 3500 of 5000\n",
        "  tile (12, 6), map pixel (400, 208): 1000 of 2500\n", "start positions: 1 of 8\n",
        "  Player 02 - Blue: tile (5, 6), map pixel (176, 208), start amount "
        "30000\n",
        "  Player 08 - Magenta: none, start amount 25000\n"}) {
    EXPECT_NE(text.out.find(line), std::string::npos) << line << "\n" << text.out;
  }
}

TEST_F(CommandsTest, InfoWarnsOfFilesItCouldNotReadAndGoesOn) {
  BuildValidMap(*this);
  SaveSet("part");
  // Info treats the lost file as an empty list: the warning goes to the error output, the JSON
  // stays parseable with a count of 0, and the run succeeds.
  std::filesystem::remove(Path("part.resources"));
  const ToolRun run = Run({"info", "part.isotiles", "--json"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.err.find("warning: " + Path("part.resources") + ": cannot be opened"),
            std::string::npos)
      << run.err;
  const QJsonObject info = Json(run);
  EXPECT_EQ(info["resourceFields"]["count"].toInt(), 0);
}

// The set New Map makes of exactly this size and from this altitude entry in
// a freshly started editor, saved by its Save As: the same bytes in every
// file.
TEST_F(CommandsTest, NewWritesTheSetNewMapMakesOfExactlyTheSizeGiven) {
  // The first case gives no options and so pins the defaults, 128 x 128 at 64. The altitude is the
  // number as entered; the expected set and text pass it through NewMapAltitudeFromEntry, so the
  // program must apply the same conversion.
  const struct {
    QStringList options;
    uint32_t width, height, entryAltitude;
  } cases[] = {
      {{}, 128, 128, 64},
      {{"--size", "254x64", "--altitude", "300"}, 254, 64, 300},
      {{"--size", "2x126", "--altitude", "33"}, 2, 126, 33},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options.join(' ').toStdString());
    // Going back to the start-up state each round keeps the previous size and altitude out of the
    // expected bytes.
    StartFromStartupMap();
    StartNewMap(map, c.width, c.height, NewMapAltitudeFromEntry(c.entryAltitude));
    SaveSet("expected");
    // The name has no extension, and the message repeats it that way. From the second round on,
    // the run also has to replace the set of the round before.
    const ToolRun run = Run(QStringList{"new", "made"} + c.options);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, Path("made") + ": a new map of " + std::to_string(c.width) + " x " +
                           std::to_string(c.height) + " squares at altitude " +
                           std::to_string(NewMapAltitudeFromEntry(c.entryAltitude)) + "\n");
    for (const char* extension : {"terrain", "isotiles", "doads", "resources", "players"}) {
      SCOPED_TRACE(extension);
      const std::string made = FileContents(Path(std::string("made.") + extension));
      // Two empty strings would compare equal, so content is required first. The comparison sits
      // inside EXPECT_TRUE to keep binary data out of the failure text.
      EXPECT_FALSE(made.empty());
      EXPECT_TRUE(made == FileContents(Path(std::string("expected.") + extension)));
    }
  }
}

TEST_F(CommandsTest, ANewMapChecksValidButForItsObjects) {
  const ToolRun made = Run({"new", "fresh.isotiles", "--size", "192x192", "--altitude", "32"});
  ASSERT_EQ(made.exitCode, 0) << made.err;
  const ToolRun info = Run({"info", "fresh.isotiles", "--json"});
  const QJsonObject facts = Json(info);
  EXPECT_EQ(facts["size"]["width"].toInt(), 192);
  EXPECT_EQ(facts["size"]["height"].toInt(), 192);
  EXPECT_EQ(facts["altitude"]["min"].toInt(), 32);
  EXPECT_EQ(facts["altitude"]["max"].toInt(), 32);
  const ToolRun check = Run({"check", "fresh.isotiles", "--json"});
  EXPECT_EQ(check.exitCode, kInvalid);
  // Exactly the three rules about objects: size, altitude and the files themselves must give no
  // reason.
  EXPECT_EQ(Rules(Json(check)), (std::set<std::string>{"resources", "doads", "start-points"}));
}

// Needs a file system that tells letter case apart; elsewhere both names would mean the same
// files.
TEST_F(CommandsTest, NewWritesTheSetAsSpeltBesideOneThatDiffersInLetterCase) {
  ASSERT_EQ(Run({"new", "desert", "--size", "64x64"}).exitCode, 0);
  const std::string lower = FileContents(Path("desert.terrain"));
  const ToolRun run = Run({"new", "Desert", "--size", "128x128"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find(Path("Desert") + ": a new map of 128 x 128"), std::string::npos)
      << run.out;
  // The bytes were read before the second run, so this shows that the first set was left alone,
  // while the two info runs show that each spelling opens its own set.
  EXPECT_TRUE(FileContents(Path("desert.terrain")) == lower);
  const QJsonObject upper = Json(Run({"info", "Desert.isotiles", "--json"}));
  const QJsonObject original = Json(Run({"info", "desert.isotiles", "--json"}));
  EXPECT_EQ(upper["size"]["width"].toInt(), 128);
  EXPECT_EQ(original["size"]["width"].toInt(), 64);
}

TEST_F(CommandsTest, NewIntoAMissingFolderFailsAndWritesNothing) {
  const ToolRun run = Run({"new", "no/such/folder/map.isotiles"});
  // Here 1 means that the output could not be written. The message names the .terrain file
  // although .isotiles was given, and the topmost folder is checked because creating any part of
  // the path would leave it behind.
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.out.empty());
  EXPECT_NE(run.err.find(Path("no/such/folder/map.terrain")), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists(folder / "no"));
}

}  // namespace
}  // namespace tesk
