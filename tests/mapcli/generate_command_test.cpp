// tesk-map generate: the set it writes passes check, the seed it prints makes
// the same files again, and a mode that does not fit is refused with the
// modes that do.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "mapcli/mapcli_fixture.h"

namespace tesk {
namespace {

constexpr int kUsage = 64;

// A file that cannot be opened gives an empty string and no error, so two missing files would
// compare as equal. Callers must check for empty results themselves.
std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class GenerateCommandTest : public MapCliTest {
 protected:
  // The five files of a set, as bytes.
  std::vector<std::string> SetBytes(const std::string& base) const {
    // The order is fixed, so two sets are compared file by file with one ==.
    std::vector<std::string> files;
    for (const char* ext : {".isotiles", ".terrain", ".doads", ".resources", ".players"}) {
      files.push_back(Bytes(Path(base + ext)));
    }
    return files;
  }
};

TEST_F(GenerateCommandTest, ThePrintedSeedMakesTheSameSetAndItPassesCheck) {
  // No --seed is given here, so the program chooses one and has to print it.
  const ToolRun first = Run({"generate", "first", "--players", "4", "--symmetry", "point"});
  ASSERT_EQ(first.exitCode, 0) << first.err;
  // The seed is printed as "seed N".
  const size_t at = first.out.find("seed ");
  ASSERT_NE(at, std::string::npos) << first.out;
  const size_t digits = at + 5;
  // In "seed 421\n" the digits start at 5 and the first other character is at 8, so 3 characters
  // are taken. If the digits end the output, the count is huge and substr stops at the end.
  const std::string seed =
      first.out.substr(digits, first.out.find_first_not_of("0123456789", digits) - digits);
  ASSERT_FALSE(seed.empty()) << first.out;
  // The players and the symmetry are repeated, since the seed is only one of the inputs the set is
  // made from.
  const ToolRun again = Run({"generate", "again", "--players", "4", "--symmetry", "point", "--seed",
                             QString::fromStdString(seed)});
  ASSERT_EQ(again.exitCode, 0) << again.err;
  EXPECT_EQ(SetBytes("first"), SetBytes("again"));
  // Rules out that the sets above were equal only because files were missing or empty.
  for (const std::string& file : SetBytes("first")) EXPECT_FALSE(file.empty());
  const ToolRun check = Run({"check", QString::fromStdString(Path("first.isotiles"))});
  EXPECT_EQ(check.exitCode, 0) << check.out << check.err;
}

TEST_F(GenerateCommandTest, JsonStatesTheChoiceAndTheFairness) {
  const ToolRun run = Run({"generate", "fair", "--seed", "77", "--players", "8", "--size",
                           "192x160", "--symmetry", "both", "--candidates", "5", "--json"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const QJsonObject result = Json(run);
  // The seed is text in the JSON. A number there is read as a double, which holds whole numbers
  // exactly only up to 2^53.
  EXPECT_EQ(result["seed"].toString(), "77");
  // The two sides differ, so a swap of width and height would show.
  EXPECT_EQ(result["width"].toInt(), 192);
  EXPECT_EQ(result["height"].toInt(), 160);
  EXPECT_EQ(result["candidates"].toInt(), 5);
  EXPECT_LT(result["chosen"].toInt(), 5);
  EXPECT_DOUBLE_EQ(result["fairness"]["nearestStartDistance"]["relativeSpread"].toDouble(), 0);
  const ToolRun analysis =
      Run({"analyze", QString::fromStdString(Path("fair.isotiles")), "--json"});
  ASSERT_EQ(analysis.exitCode, 0) << analysis.err;
  const QJsonObject figures = Json(analysis)["fairness"].toObject();
  // The players are counted from the written files by a second command, not taken from what
  // generate said of itself.
  EXPECT_EQ(figures["reachableSquares"]["players"].toInt(), 8);
  // Only the presence and the type are checked, as the symmetry is not expected to fix this value.
  EXPECT_TRUE(figures["resourceSafety"]["relativeSpread"].isDouble());
}

TEST_F(GenerateCommandTest, AModeThatDoesNotFitIsRefusedWithTheModesThatDo) {
  struct Case {
    QStringList arguments;
    const char* message;
  };
  // Options left out take their defaults, which the messages show: 128 x 128 squares and 4
  // players. For 130, 130 = 4 * 32 + 2, so point is refused while none and top-bottom remain.
  const Case cases[] = {
      {{"--players", "6", "--symmetry", "both"},
       "both needs the players a multiple of 4; for 6 players at 128 x 128 these work: none, "
       "left-right, top-bottom, point"},
      {{"--players", "3", "--symmetry", "left-right"},
       "left-right needs the players a multiple of 2; for 3 players at 128 x 128 these work: "
       "none"},
      {{"--size", "130x130", "--symmetry", "point"},
       "point is not exact at this size: width 130 is not a multiple of 4; for 4 players at 130 x "
       "130 these work: none, top-bottom"},
      {{"--size", "129x128"}, "--size takes even sides from 64 to 254 squares"},
      {{"--symmetry", "diagonal"}, "--symmetry takes none, left-right, top-bottom, both or point"},
  };
  for (const Case& c : cases) {
    const ToolRun run = Run(QStringList{"generate", "refused"} + c.arguments);
    EXPECT_EQ(run.exitCode, kUsage) << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // The refusal must come before anything is written.
    EXPECT_FALSE(std::filesystem::exists(Path("refused.isotiles")));
  }
}

}  // namespace
}  // namespace tesk
