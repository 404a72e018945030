// Regenerating around a kept region: the selected cells, squares and
// objects and their images are exactly in every result, which is still its
// own image under the mode and keeps the validity rules; a selection whose
// images would overlap it keeps its own content where they meet.
#include "generator/kept_region.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/map_rules.h"
#include "generator/map_generator.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "terrain/brush.h"
#include "terrain/composition.h"
#include "tests/generator/symmetry_checks.h"

namespace tesk {
namespace {

constexpr uint32_t kSide = 128;

std::vector<uint8_t> CellMask(int32_t column0, int32_t column1, int32_t row0, int32_t row1) {
  std::vector<uint8_t> mask(static_cast<size_t>(kIsoCapacity), 0);
  for (int32_t row = row0; row <= row1; ++row) {
    for (int32_t column = column0; column <= column1; ++column) {
      mask[static_cast<size_t>(row * kIsoStride + column)] = 1;
    }
  }
  return mask;
}

// A generated map with a hill of its own, a tree, a field and player 1's
// start inside the selection (none of them mirrored), the other starts gone.
MapData SourceMap(MirrorMode mode) {
  GeneratorOptions options;
  options.mode = mode;
  options.width = options.height = kSide;
  options.seed = 77;
  options.candidates = 1;
  const GeneratedMap generated = GenerateMap(options);
  EXPECT_NE(generated.map, nullptr) << generated.failure;
  MapData map = *generated.map;
  map.doads = {};
  map.resources = {};
  map.starts = {};
  RaiseBrushAt(map, {12, 44}, 2, MapMirror{MirrorMode::kNone, {kSide, kSide}}, 64, 1);
  RecomputeAltitudeRange(map, 64);
  ComposeTerrain(map);
  PlaceDoad(map, 1, 32 * 34, 32 * 40);
  PlaceResource(map, 32 * 36 + 16, 32 * 46 + 16, 3000, 3000);
  // Player 1 at the first square of the selection where the site rule lets it.
  for (int32_t row = 26; row < 36 && !map.starts.PlayerStartTable[0].IsSet(); ++row) {
    for (int32_t column = 38; column < 52; ++column) {
      if (PlaceStartPositionFor(map, 1, column, row)) break;
    }
  }
  EXPECT_TRUE(map.starts.PlayerStartTable[0].IsSet());
  return map;
}

// The first part of the kept region the result does not hold as the kept
// map does, or where it differs from the source in the selection itself.
std::string KeptDifference(const MapData& result, const KeptRegion& kept, const MapData& source,
                           const std::vector<uint8_t>& selected) {
  for (int32_t row = 0; row < static_cast<int32_t>(result.settings.IsoRows); ++row) {
    for (int32_t column = 0; column < kIsoStride; ++column) {
      if (!kept.KeepsCell({column, row})) continue;
      const std::string at = std::to_string(column) + "," + std::to_string(row);
      if (ReadCell(result, column, row) != ReadCell(*kept.map, column, row)) return "cell " + at;
      if (selected[static_cast<size_t>(row * kIsoStride + column)] != 0 &&
          ReadCell(source, column, row) != ReadCell(*kept.map, column, row))
        return "selected cell " + at;
    }
  }
  for (int32_t row = 0; row < static_cast<int32_t>(kSide); ++row) {
    for (int32_t column = 0; column < static_cast<int32_t>(kSide); ++column) {
      if (kept.KeepsSquare({column, row}) &&
          ReadTile(result, column, row) != ReadTile(*kept.map, column, row))
        return "square " + std::to_string(column) + "," + std::to_string(row);
    }
  }
  const auto doads = result.doads.records.begin();
  for (int32_t d = 0; d <= kept.map->doads.LastIndex; ++d) {
    const DoadRecord& doad = kept.map->doads.records[static_cast<size_t>(d)];
    if (std::find(doads, doads + result.doads.LastIndex + 1, doad) ==
        doads + result.doads.LastIndex + 1)
      return "doad " + std::to_string(d);
  }
  const auto fields = result.resources.records.begin();
  for (int32_t f = 0; f <= kept.map->resources.LastIndex; ++f) {
    const ResourceRecord& field = kept.map->resources.records[static_cast<size_t>(f)];
    if (std::find(fields, fields + result.resources.LastIndex + 1, field) ==
        fields + result.resources.LastIndex + 1)
      return "field " + std::to_string(f);
  }
  for (size_t p = 0; p < kept.map->starts.PlayerStartTable.size(); ++p) {
    const PlayerStart& start = kept.map->starts.PlayerStartTable[p];
    if (start.IsSet() && result.starts.PlayerStartTable[p] != start)
      return "start of player " + std::to_string(p + 1);
  }
  return {};
}

class KeptRegionTest : public ::testing::TestWithParam<MirrorMode> {};

// A selection holding the source's own hill, tree, field and player 1's
// start, and one of open ground in the middle of the map where the
// generator's hills go.
struct Selection {
  std::vector<uint8_t> cells;
  int32_t objects;  // trees and fields each
};

TEST_P(KeptRegionTest, TheKeptRegionAndItsImagesAreInEveryResult) {
  const MirrorMode mode = GetParam();
  const MapData source = SourceMap(mode);
  EXPECT_NE(CellAsymmetry(source, mode), "") << "the selection's hill has no image in the source";
  const auto images = static_cast<int32_t>(MirrorImagesOf(mode).size());
  for (const Selection& selection :
       {Selection{CellMask(8, 13, 20, 50), images}, Selection{CellMask(10, 13, 50, 78), 0}}) {
    const KeptRegion kept = KeepSelection(source, selection.cells, mode);
    ASSERT_FALSE(kept.Empty());
    EXPECT_EQ(kept.map->doads.LastIndex + 1, selection.objects);
    EXPECT_EQ(kept.map->resources.LastIndex + 1, selection.objects);
    for (const uint64_t seed : {1u, 2u, 3u}) {
      GeneratorOptions options;
      options.mode = mode;
      options.width = options.height = kSide;
      options.seed = seed;
      options.hills = kHillsRange.greatest;  // the most edits that could reach the kept cells
      options.candidates = 4;
      const GeneratedMap generated = GenerateMap(options, 0, &kept);
      ASSERT_NE(generated.map, nullptr) << "seed " << seed << ": " << generated.failure;
      const MapData& map = *generated.map;
      EXPECT_EQ(KeptDifference(map, kept, source, selection.cells), "") << "seed " << seed;
      EXPECT_EQ(CellAsymmetry(map, mode), "") << "seed " << seed;
      EXPECT_EQ(ObjectAsymmetry(map, mode), "") << "seed " << seed;
      for (const MapProblem& problem : FindMapProblems(map)) {
        ADD_FAILURE() << "seed " << seed << ": " << problem.rule << ": " << problem.message;
      }
      const GeneratedMap again = GenerateMap(options, 1, &kept);
      ASSERT_NE(again.map, nullptr);
      EXPECT_EQ(FirstDifference(map, *again.map), std::nullopt) << "seed " << seed;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, KeptRegionTest,
                         ::testing::Values(MirrorMode::kLeftRight, MirrorMode::kPoint),
                         [](const auto& info) {
                           return info.param == MirrorMode::kPoint ? "point" : "leftright";
                         });

TEST(KeptRegionTest, WhereTheImagesMeetTheSelectionTheSelectionWins) {
  // A selection across the middle under Left-Right: its images fall partly
  // on itself, and there its own cells stay.
  const MapData source = SourceMap(MirrorMode::kLeftRight);
  const std::vector<uint8_t> selected = CellMask(14, 16, 54, 66);
  const KeptRegion kept = KeepSelection(source, selected, MirrorMode::kLeftRight);
  ASSERT_FALSE(kept.Empty());
  int32_t imagesOutside = 0;
  for (int32_t row = 54; row <= 66; ++row) {
    for (int32_t column = 0; column < kIsoStride; ++column) {
      const bool isSelected = selected[static_cast<size_t>(row * kIsoStride + column)] != 0;
      if (isSelected) {
        EXPECT_EQ(ReadCell(*kept.map, column, row), ReadCell(source, column, row));
      } else if (kept.KeepsCell({column, row})) {
        imagesOutside += 1;
      }
    }
  }
  EXPECT_GT(imagesOutside, 0);
  EXPECT_TRUE(KeepSelection(source, CellMask(0, -1, 0, -1), MirrorMode::kLeftRight).Empty());
}

}  // namespace
}  // namespace tesk
