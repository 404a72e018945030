// Generated maps under every mode are their own mirror images: cell by cell,
// object by object, the walk map under Left-Right, and each start's reach,
// distances and resources under the others; they keep the validity rules,
// and the same options and seed make the same map on any number of threads.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "analysis/map_analysis.h"
#include "analysis/map_rules.h"
#include "generator/candidate_score.h"
#include "generator/map_generator.h"
#include "terrain/mirror.h"
#include "terrain/mirror_placement.h"
#include "tests/generator/symmetry_checks.h"

namespace tesk {
namespace {

// Each mode runs these seeds at two sizes, so one mode checks 40 maps and the five modes 200.
constexpr uint32_t kSeedsPerMode = 20;

// Puts the mode, size and seed into one failure label. The player count and candidates are fixed
// for each mode, so the label is enough to generate a failing map again.
std::string Where(const GeneratorOptions& options) {
  return std::string(MirrorModeKey(options.mode)) + " " + std::to_string(options.width) + "x" +
         std::to_string(options.height) + " seed " + std::to_string(options.seed);
}

struct ModeCase {
  MirrorMode mode;
  uint32_t players;
};

class GeneratedSymmetryTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(GeneratedSymmetryTest, EverySeedIsItsOwnImageAtBothSizes) {
  for (const uint32_t side : {64u, 128u}) {
    for (uint32_t seed = 1; seed <= kSeedsPerMode; ++seed) {
      GeneratorOptions options;
      options.mode = GetParam().mode;
      options.players = GetParam().players;
      options.width = options.height = side;
      options.seed = seed;
      options.candidates = 4;
      // Checked before generating, so a refused combination stops the test here with the refusal
      // text instead of a missing map.
      ASSERT_EQ(OptionsRefusal(options), "");
      const GeneratedMap generated = GenerateMap(options);
      // Must stay fatal: the next line dereferences the map, which is null when generation fails.
      ASSERT_NE(generated.map, nullptr) << Where(options) << ": " << generated.failure;
      const MapData& map = *generated.map;
      EXPECT_EQ(CellAsymmetry(map, options.mode), "") << Where(options);
      EXPECT_EQ(ObjectAsymmetry(map, options.mode), "") << Where(options);
      EXPECT_EQ(WalkMapAsymmetry(map, options.mode), "") << Where(options);
      MapAnalysis analysis;
      AnalyzeMap(map, analysis);
      // A start lost during generation could still leave a symmetric map, so the count is checked
      // apart from the images.
      EXPECT_EQ(analysis.starts.size(), options.players) << Where(options);
      EXPECT_TRUE(analysis.unreachableStarts.empty()) << Where(options);
      EXPECT_EQ(ImageFiguresDiffer(analysis, options.mode), "") << Where(options);
      // Each broken rule adds its own non-fatal failure, so one run lists all the problems of a
      // map and still goes on to the next seed.
      for (const MapProblem& problem : FindMapProblems(map)) {
        ADD_FAILURE() << Where(options) << ": " << problem.rule << ": " << problem.message;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, GeneratedSymmetryTest,
                         ::testing::Values(ModeCase{MirrorMode::kNone, 4},
                                           ModeCase{MirrorMode::kLeftRight, 4},
                                           ModeCase{MirrorMode::kTopBottom, 4},
                                           ModeCase{MirrorMode::kBoth, 4},
                                           ModeCase{MirrorMode::kPoint, 4}),
                         [](const auto& info) {
                           // GoogleTest accepts only letters, digits and underscores in a
                           // parameterised test's name, so the hyphens of the mode key have to go:
                           // "left-right" becomes "leftright".
                           std::string name(MirrorModeKey(info.param.mode));
                           name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                           return name;
                         });

TEST(GeneratedMapTest, TheSameSeedMakesTheSameMapOnAnyNumberOfThreads) {
  GeneratorOptions options;
  options.players = 8;
  options.mode = MirrorMode::kPoint;
  options.seed = 987654321;
  // The second argument is the thread count: one thread against five.
  const GeneratedMap alone = GenerateMap(options, 1);
  const GeneratedMap many = GenerateMap(options, 5);
  ASSERT_NE(alone.map, nullptr) << alone.failure;
  ASSERT_NE(many.map, nullptr) << many.failure;
  // The chosen candidate and its score must agree too, so the choice between candidates may not
  // depend on which thread finishes first.
  EXPECT_EQ(alone.candidate, many.candidate);
  EXPECT_EQ(alone.score, many.score);
  EXPECT_EQ(FirstDifference(*alone.map, *many.map), std::nullopt);
  // The next seed must give another map. Without this, a generator that ignored the seed would
  // pass the checks above.
  options.seed += 1;
  const GeneratedMap other = GenerateMap(options, 5);
  ASSERT_NE(other.map, nullptr) << other.failure;
  EXPECT_NE(FirstDifference(*alone.map, *other.map), std::nullopt);
}

TEST(GeneratedMapTest, TheFairestCandidateIsKept) {
  // With one candidate the first is kept; with more, one at most as unfair.
  GeneratorOptions options;
  options.mode = MirrorMode::kNone;
  options.players = 3;
  options.seed = 5;
  options.candidates = 1;
  const GeneratedMap one = GenerateMap(options);
  options.candidates = 16;
  const GeneratedMap sixteen = GenerateMap(options);
  ASSERT_NE(one.map, nullptr) << one.failure;
  ASSERT_NE(sixteen.map, nullptr) << sixteen.failure;
  // Candidates count from 0, so the only one is number 0.
  EXPECT_EQ(one.candidate, 0u);
  // A lower score is fairer. Equality is allowed because candidate 0 may also be the best of the
  // sixteen. The comparison relies on candidate 0 being the same map in both runs, whatever the
  // number of candidates.
  EXPECT_LE(sixteen.score, one.score);
}

TEST(GeneratedMapTest, TheChecksSeeOneBrokenImage) {
  GeneratorOptions options;
  options.seed = 3;
  const GeneratedMap generated = GenerateMap(options);
  ASSERT_NE(generated.map, nullptr) << generated.failure;
  // Each break is made on a fresh copy, so every check has to find its own fault and not one left
  // by the step before.
  MapData broken = *generated.map;
  // A field of the last pair moved off its image, a square blocked on one
  // side, a cell raised on one side.
  broken.resources.records[static_cast<size_t>(broken.resources.LastIndex)].x += 32;
  EXPECT_NE(ObjectAsymmetry(broken, options.mode), "");
  broken = *generated.map;
  const PlayerStart start = broken.starts.PlayerStartTable[0];
  // Dividing by 32 turns the start's pixel into its square: a start at x 656 is on square 20, and
  // the blocked square is 23. Only the tile changes, no cell or object.
  WriteTile(broken, ReadTile(broken, start.x / 32 + 3, start.y / 32).WithBlocked(true),
            start.x / 32 + 3, start.y / 32);
  EXPECT_NE(WalkMapAsymmetry(broken, options.mode), "");
  broken = *generated.map;
  WriteCell(broken, MapCell::Make(15, 64, 0, 1), 3, 10);
  EXPECT_NE(CellAsymmetry(broken, options.mode), "");
  // Less in player 1's own field (the first placed) makes its figures
  // differ from its image's.
  broken = *generated.map;
  // The analysis has to be made anew from the changed map, since the figures compared below come
  // from it and not from the map.
  broken.resources.records[0].amount = 1;
  MapAnalysis analysis;
  AnalyzeMap(broken, analysis);
  EXPECT_NE(ImageFiguresDiffer(analysis, options.mode), "");
}

// One options object is carried through all the cases, so each case depends on the fields set
// before it. Whole messages are compared, including the order of the modes that work.
TEST(GeneratorOptionsTest, RefusalsNameTheModesThatWork) {
  GeneratorOptions options;
  options.players = 6;
  options.mode = MirrorMode::kBoth;
  EXPECT_EQ(OptionsRefusal(options),
            "--symmetry both needs the players a multiple of 4; for 6 players at 128 x 128 these "
            "work: none, left-right, top-bottom, point");
  // Four players satisfy the player rule, so only the size can be refused: 126 leaves 2 when
  // divided by 4.
  options.players = 4;
  options.width = options.height = 126;
  options.mode = MirrorMode::kLeftRight;
  EXPECT_EQ(OptionsRefusal(options),
            "--symmetry left-right is not exact at this size: width 126 is not a multiple of 4; "
            "for 4 players at 126 x 126 these work: none, top-bottom");
  // The same 126 x 126 is accepted here, so the multiple of 4 in the case above is a rule of the
  // mode and not of every map.
  options.mode = MirrorMode::kTopBottom;
  EXPECT_EQ(OptionsRefusal(options), "");
  options.width = 127;
  EXPECT_NE(OptionsRefusal(options).find("--size takes even sides"), std::string::npos);
  // An even width again, so that the player count is the only thing left to refuse.
  options.width = 128;
  options.players = 9;
  EXPECT_EQ(OptionsRefusal(options), "--players takes 2 to 8; 9 is outside");
}

}  // namespace
}  // namespace tesk
