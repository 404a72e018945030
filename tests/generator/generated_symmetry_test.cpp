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

namespace tesk {
namespace {

constexpr uint32_t kSeedsPerMode = 20;

std::string Where(const GeneratorOptions& options) {
  return std::string(MirrorModeKey(options.mode)) + " " + std::to_string(options.width) + "x" +
         std::to_string(options.height) + " seed " + std::to_string(options.seed);
}

// The first cell whose image does not hold the cell's word seen in the mirror.
std::string CellAsymmetry(const MapData& map, MirrorMode mode) {
  const MapExtent extent{map.settings.MapWidth, map.settings.MapHeight};
  for (int32_t row = 0; row < static_cast<int32_t>(map.settings.IsoRows); ++row) {
    for (int32_t column = 0; column < static_cast<int32_t>(map.settings.IsoColumns); ++column) {
      const PixelPoint corner = IsoCellToMap(column, row);
      // Cells whose diamond centre lies in the map; the others are not shown.
      if (corner.x + 64 >= static_cast<int32_t>(32 * extent.width) ||
          corner.y + 32 >= static_cast<int32_t>(32 * extent.height))
        continue;
      for (const MirrorImage image : MirrorImagesOf(mode)) {
        const std::optional<IsoCellRef> other = MirrorCell({column, row}, image, extent);
        if (!other)
          return "cell " + std::to_string(column) + "," + std::to_string(row) + " has no image";
        if (ReadCell(map, other->column, other->row) !=
            MirrorCellWord(ReadCell(map, column, row), image)) {
          return "cell " + std::to_string(column) + "," + std::to_string(row) + " and its " +
                 MirrorImageName(image) + " image";
        }
      }
    }
  }
  return {};
}

SquarePlace SquareOfPixel(int32_t x, int32_t y) {
  return {x / 32, y / 32};
}

std::string ObjectAsymmetry(const MapData& map, MirrorMode mode) {
  const MapExtent extent{map.settings.MapWidth, map.settings.MapHeight};
  const std::span<const MirrorImage> images = MirrorImagesOf(mode);
  for (int32_t d = 0; d <= map.doads.LastIndex; ++d) {
    const DoadRecord& doad = map.doads.records[static_cast<size_t>(d)];
    for (const MirrorImage image : images) {
      const SquarePlace place = MirrorSquare(SquareOfPixel(doad.x, doad.y), image, extent);
      const uint32_t kind = MirrorDoadKind(doad.kind, image);
      const auto begin = map.doads.records.begin();
      if (std::none_of(begin, begin + map.doads.LastIndex + 1, [&](const DoadRecord& r) {
            return r.kind == kind && r.x == 32 * place.column && r.y == 32 * place.row;
          })) {
        return "doad " + std::to_string(d) + " has no " + MirrorImageName(image) + " image";
      }
    }
  }
  for (int32_t f = 0; f <= map.resources.LastIndex; ++f) {
    const ResourceRecord& field = map.resources.records[static_cast<size_t>(f)];
    for (const MirrorImage image : images) {
      const SquarePlace place = MirrorSquare(SquareOfPixel(field.x, field.y), image, extent);
      const auto begin = map.resources.records.begin();
      if (std::none_of(begin, begin + map.resources.LastIndex + 1, [&](const ResourceRecord& r) {
            return r.amount == field.amount && r.x == 32 * place.column + 16 &&
                   r.y == 32 * place.row + 16;
          })) {
        return "field " + std::to_string(f) + " has no " + MirrorImageName(image) + " image";
      }
    }
  }
  for (uint32_t player = 1; player <= kPlayerCount; ++player) {
    const PlayerStart& start = map.starts.PlayerStartTable[player - 1];
    if (!start.IsSet()) continue;
    for (size_t i = 0; i < images.size(); ++i) {
      const SquarePlace place = MirrorSquare(SquareOfPixel(start.x, start.y), images[i], extent);
      const PlayerStart& paired = map.starts.PlayerStartTable[MirrorPlayer(player, i) - 1];
      if (paired.x != 32 * place.column + 16 || paired.y != 32 * place.row + 16) {
        return "start " + std::to_string(player) + " has no " + MirrorImageName(images[i]) +
               " image";
      }
    }
  }
  return {};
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
      ASSERT_EQ(OptionsRefusal(options), "");
      const GeneratedMap generated = GenerateMap(options);
      ASSERT_NE(generated.map, nullptr) << Where(options) << ": " << generated.failure;
      const MapData& map = *generated.map;
      EXPECT_EQ(CellAsymmetry(map, options.mode), "") << Where(options);
      EXPECT_EQ(ObjectAsymmetry(map, options.mode), "") << Where(options);
      EXPECT_EQ(WalkMapAsymmetry(map, options.mode), "") << Where(options);
      MapAnalysis analysis;
      AnalyzeMap(map, analysis);
      EXPECT_EQ(analysis.starts.size(), options.players) << Where(options);
      EXPECT_TRUE(analysis.unreachableStarts.empty()) << Where(options);
      EXPECT_EQ(ImageFiguresDiffer(analysis, options.mode), "") << Where(options);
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
                           std::string name(MirrorModeKey(info.param.mode));
                           name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                           return name;
                         });

TEST(GeneratedMapTest, TheSameSeedMakesTheSameMapOnAnyNumberOfThreads) {
  GeneratorOptions options;
  options.players = 8;
  options.mode = MirrorMode::kPoint;
  options.seed = 987654321;
  const GeneratedMap alone = GenerateMap(options, 1);
  const GeneratedMap many = GenerateMap(options, 5);
  ASSERT_NE(alone.map, nullptr) << alone.failure;
  ASSERT_NE(many.map, nullptr) << many.failure;
  EXPECT_EQ(alone.candidate, many.candidate);
  EXPECT_EQ(alone.score, many.score);
  EXPECT_EQ(FirstDifference(*alone.map, *many.map), std::nullopt);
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
  EXPECT_EQ(one.candidate, 0u);
  EXPECT_LE(sixteen.score, one.score);
}

TEST(GeneratedMapTest, TheChecksSeeOneBrokenImage) {
  GeneratorOptions options;
  options.seed = 3;
  const GeneratedMap generated = GenerateMap(options);
  ASSERT_NE(generated.map, nullptr) << generated.failure;
  MapData broken = *generated.map;
  // A field of the last pair moved off its image, a square blocked on one
  // side, a cell raised on one side.
  broken.resources.records[static_cast<size_t>(broken.resources.LastIndex)].x += 32;
  EXPECT_NE(ObjectAsymmetry(broken, options.mode), "");
  broken = *generated.map;
  const PlayerStart start = broken.starts.PlayerStartTable[0];
  WriteTile(broken, ReadTile(broken, start.x / 32 + 3, start.y / 32).WithBlocked(true),
            start.x / 32 + 3, start.y / 32);
  EXPECT_NE(WalkMapAsymmetry(broken, options.mode), "");
  broken = *generated.map;
  WriteCell(broken, MapCell::Make(15, 64, 0, 1), 3, 10);
  EXPECT_NE(CellAsymmetry(broken, options.mode), "");
  // Less in player 1's own field (the first placed) makes its figures
  // differ from its image's.
  broken = *generated.map;
  broken.resources.records[0].amount = 1;
  MapAnalysis analysis;
  AnalyzeMap(broken, analysis);
  EXPECT_NE(ImageFiguresDiffer(analysis, options.mode), "");
}

TEST(GeneratorOptionsTest, RefusalsNameTheModesThatWork) {
  GeneratorOptions options;
  options.players = 6;
  options.mode = MirrorMode::kBoth;
  EXPECT_EQ(OptionsRefusal(options),
            "--symmetry both needs the players a multiple of 4; for 6 players at 128 x 128 these "
            "work: none, left-right, top-bottom, point");
  options.players = 4;
  options.width = options.height = 126;
  options.mode = MirrorMode::kLeftRight;
  EXPECT_EQ(OptionsRefusal(options),
            "--symmetry left-right is not exact at this size: width 126 is not a multiple of 4; "
            "for 4 players at 126 x 126 these work: none, top-bottom");
  options.mode = MirrorMode::kTopBottom;
  EXPECT_EQ(OptionsRefusal(options), "");
  options.width = 127;
  EXPECT_NE(OptionsRefusal(options).find("--size takes even sides"), std::string::npos);
  options.width = 128;
  options.players = 9;
  EXPECT_EQ(OptionsRefusal(options), "--players takes 2 to 8; 9 is outside");
}

}  // namespace
}  // namespace tesk
