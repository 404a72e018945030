// A map edited in a mirror stays mirrored: after a random run of mirrored
// hill brushes, painted lines, doads, resource fields and starts on an even
// map, every iso cell equals its image with the corners mirrored, every
// object with a mirrored kind has its image and every start its partner's.
// The composed squares are not compared: the art draws a raised level
// lifted, with its faces below, so the squares are not symmetric top to
// bottom.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "core/map_data.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "terrain/brush.h"
#include "terrain/composition.h"
#include "terrain/mirror.h"
#include "terrain/mirror_placement.h"
#include "terrain/square_strokes.h"
#include "terrain/terrain_editing.h"

namespace tesk {
namespace {

// Both sides are multiples of 4, so each mode is exact here and MirrorCell has a result for the
// cells compared below.
constexpr MapExtent kExtent{128, 128};

class MirroredEditsTest : public ::testing::TestWithParam<MirrorMode> {
 protected:
  void SetUp() override {
    map.settings.MapWidth = kExtent.width;
    map.settings.MapHeight = kExtent.height;
    FillNewTerrain(map, 64);
    RecomputeAltitudeRange(map, 64);
    ComposeTerrain(map);
  }
  MapMirror Mirror() const { return {GetParam(), kExtent}; }

  // Whether the brush edit and its images stay clear of the map's edges,
  // where the single-cell rule refuses cells -1 (and 0 when lowering) that
  // it takes at the far edges.
  bool ClearOfTheEdges(IsoCellRef centre, uint32_t size) const {
    // Gives columns 1 to 30 and rows 1 to 125. Rows mirror as 126 - row, so the row range is its
    // own image; columns mirror as 31 - column on even rows but 30 - column on odd ones, so column
    // 30 of an odd row faces the refused column 0. That is why the footprints of the images are
    // tested too, not just those around the centre.
    const int32_t lastColumn = static_cast<int32_t>(kExtent.width / 4) - 2;
    const int32_t lastRow = static_cast<int32_t>(kExtent.height) - 3;
    const auto places = BrushPlacesAround(centre, size, Mirror());
    for (const IsoCellRef place : places.Cells()) {
      for (const HillFootprintCell& part : HillFootprint(place.column, place.row)) {
        // One footprint cell out of range rejects the whole edit, as a brush applied on one side
        // only would break the symmetry.
        if (part.cell.column < 1 || part.cell.column > lastColumn || part.cell.row < 1 ||
            part.cell.row > lastRow) {
          return false;
        }
      }
    }
    return true;
  }

  // Hill edits are made only clear of the map's edges unless `atTheEdges`:
  // there the single-cell rule refuses some images, and the mirrored edit
  // is then left out whole.
  void RandomRun(uint32_t seed, int edits, bool atTheEdges = false) {
    std::mt19937 random(seed);
    const auto pick = [&](int32_t low, int32_t high) {
      return low + static_cast<int32_t>(random() % static_cast<uint32_t>(high - low + 1));
    };
    const int32_t width = static_cast<int32_t>(kExtent.width);
    const int32_t height = static_cast<int32_t>(kExtent.height);
    for (int i = 0; i < edits; ++i) {
      const int kind = pick(0, 99);
      if (kind < 50) {
        const uint32_t size = static_cast<uint32_t>(pick(1, 4));
        const IsoCellRef centre = atTheEdges
                                      ? IsoCellRef{pick(-1, width / 4), pick(-1, height)}
                                      : IsoCellRef{pick(0, width / 4 - 1), pick(0, height - 2)};
        if (!atTheEdges && !ClearOfTheEdges(centre, size)) continue;
        const uint32_t altitude = static_cast<uint32_t>(60 + 2 * pick(0, 4));
        const uint32_t tileset = static_cast<uint32_t>(pick(0, 1));
        const BrushEdit wrote = pick(0, 2) == 0
                                    ? LowerBrushAt(map, centre, size, Mirror(), altitude, tileset)
                                    : RaiseBrushAt(map, centre, size, Mirror(), altitude, tileset);
        if (wrote.written) ComposeTerrain(map);
        brushEditsMade += wrote.written ? 1 : 0;
        edgeRefusals += wrote.refusedCell ? 1 : 0;
      } else if (kind < 60) {
        PaintSquaresAlong(map, {pick(0, 32 * width - 1), pick(0, 32 * height - 1)},
                          {pick(0, 32 * width - 1), pick(0, 32 * height - 1)},
                          TileWord{static_cast<uint32_t>(pick(2, 8))}, Mirror());
      } else if (kind < 75) {
        PlaceDoadMirrored(map, kDoadKindsInListOrder[static_cast<size_t>(pick(0, 3))],
                          {pick(0, width - 6), pick(0, height - 5)}, Mirror());
      } else if (kind < 85) {
        PlaceResourceMirrored(map, {pick(0, width - 1), pick(0, height - 1)}, 2500, Mirror());
      } else {
        PlaceStartMirrored(map, static_cast<uint32_t>(pick(1, 8)),
                           {pick(0, width - 1), pick(0, height - 1)}, Mirror());
      }
    }
  }

  // Every iso cell whose image lies in the grid equals it with the corners
  // mirrored; returns the number of cells compared.
  int ExpectCellsMirrored() const {
    int compared = 0;
    for (int32_t row = 0; row < kTileSide; ++row) {
      for (int32_t column = 0; column < kIsoStride; ++column) {
        const MapCell cell = ReadCell(map, column, row);
        for (const MirrorImage image : MirrorImagesOf(GetParam())) {
          const IsoCellRef mirrored = *MirrorCell({column, row}, image, kExtent);
          if (mirrored.column < 0 || mirrored.column >= kIsoStride || mirrored.row < 0 ||
              mirrored.row >= kTileSide) {
            continue;
          }
          EXPECT_EQ(ReadCell(map, mirrored.column, mirrored.row), MirrorCellWord(cell, image))
              << "cell " << column << "," << row << " under " << MirrorImageName(image);
          if (ReadCell(map, mirrored.column, mirrored.row) != MirrorCellWord(cell, image)) {
            return compared;
          }
          ++compared;
        }
      }
    }
    return compared;
  }

  MapData map;
  int brushEditsMade = 0;
  int edgeRefusals = 0;
};

bool HasDoad(const MapData& map, uint32_t kind, SquarePlace anchor) {
  for (int32_t i = 0; i <= map.doads.LastIndex; ++i) {
    const DoadRecord& doad = map.doads.records[static_cast<size_t>(i)];
    if (doad.kind == kind && doad.x == 32 * anchor.column && doad.y == 32 * anchor.row) return true;
  }
  return false;
}

bool HasResource(const MapData& map, SquarePlace square) {
  for (int32_t i = 0; i <= map.resources.LastIndex; ++i) {
    const ResourceRecord& field = map.resources.records[static_cast<size_t>(i)];
    if (field.x == 32 * square.column + 16 && field.y == 32 * square.row + 16) return true;
  }
  return false;
}

// Where a doad's image stands, by the rule its kind's picture gives: a tree
// on the image of its anchor tile, a ramp's 5 x 4 tiles onto their image.
SquarePlace DoadImageAnchor(uint32_t kind, SquarePlace anchor, MirrorImage image) {
  // The anchor is a ramp's leftmost column, and a flip makes it the rightmost, so the image's
  // anchor is 4 columns back: 10 goes to 117 and then to 113. The row needs no such step, because
  // ramps have no image in a flip from top to bottom and the caller skips those.
  const bool ramp = kind == 3 || kind == 4;
  const SquarePlace mirrored = MirrorSquare(anchor, image, kExtent);
  return ramp ? SquarePlace{mirrored.column - 4, mirrored.row} : mirrored;
}

TEST_P(MirroredEditsTest, ARandomRunOfMirroredEditsLeavesAMirroredMap) {
  RandomRun(17 + static_cast<uint32_t>(GetParam()), 400);
  const std::span<const MirrorImage> images = MirrorImagesOf(GetParam());

  const int cellsCompared = ExpectCellsMirrored();
  int cellsRaised = 0;
  for (int32_t row = 0; row < kTileSide; ++row) {
    for (int32_t column = 0; column < kIsoStride; ++column) {
      const MapCell cell = ReadCell(map, column, row);
      cellsRaised += cell.Corners() != 0 || cell.Altitude() != 64 ? 1 : 0;
    }
  }
  EXPECT_GT(cellsCompared, 32 * 127);
  EXPECT_GT(brushEditsMade, 20);
  EXPECT_GT(cellsRaised, 200);

  int doadsWithImages = 0;
  for (int32_t i = 0; i <= map.doads.LastIndex; ++i) {
    const DoadRecord& doad = map.doads.records[static_cast<size_t>(i)];
    const SquarePlace anchor{doad.x / 32, doad.y / 32};
    for (const MirrorImage image : images.subspan(1)) {
      const uint32_t kind = MirrorDoadKind(doad.kind, image);
      if (kind == 0) continue;
      EXPECT_TRUE(HasDoad(map, kind, DoadImageAnchor(doad.kind, anchor, image)))
          << "doad " << i << " of kind " << doad.kind << " under " << MirrorImageName(image);
      ++doadsWithImages;
    }
  }
  EXPECT_GT(doadsWithImages, 5);

  for (int32_t i = 0; i <= map.resources.LastIndex; ++i) {
    const ResourceRecord& field = map.resources.records[static_cast<size_t>(i)];
    for (const MirrorImage image : images) {
      EXPECT_TRUE(HasResource(map, MirrorSquare({field.x / 32, field.y / 32}, image, kExtent)));
    }
  }
  EXPECT_GE(map.resources.LastIndex, 4);

  int startsSet = 0;
  for (uint32_t player = 1; player <= kPlayerCount; ++player) {
    const PlayerStart& start = map.starts.PlayerStartTable[player - 1];
    if (!start.IsSet()) continue;
    ++startsSet;
    for (size_t i = 0; i < images.size(); ++i) {
      const PlayerStart& partner = map.starts.PlayerStartTable[MirrorPlayer(player, i) - 1];
      const SquarePlace square = MirrorSquare({start.x / 32, start.y / 32}, images[i], kExtent);
      EXPECT_EQ(partner.x, 32 * square.column + 16) << "player " << player << " image " << i;
      EXPECT_EQ(partner.y, 32 * square.row + 16) << "player " << player << " image " << i;
    }
  }
  EXPECT_GE(startsSet, 2);
}

// Hill edits anywhere, also where the map's edges refuse an image: the edit
// of a cell is then left out with all its images, so the map stays a mirror
// image, and the refusal is reported.
TEST_P(MirroredEditsTest, HillEditsAtTheEdgesAreMadeWithEveryImageOrNotAtAll) {
  RandomRun(91 + static_cast<uint32_t>(GetParam()), 400, true);
  EXPECT_GT(ExpectCellsMirrored(), 32 * 127);
  EXPECT_GT(brushEditsMade, 20);
  EXPECT_GT(edgeRefusals, 0);
}

// A raise on the last row of a 128-high map has its Top-Bottom image past
// the top edge: nothing is written and the refusal names the image.
TEST(MirroredHillEditTest, ARaiseWhoseImageIsPastTheEdgeIsLeftOutAndSaysWhy) {
  MapData map;
  map.settings.MapWidth = kExtent.width;
  map.settings.MapHeight = kExtent.height;
  FillNewTerrain(map, 64);
  RecomputeAltitudeRange(map, 64);
  const MapGrids before = map.grids;
  const BrushEdit edit = RaiseBrushAt(map, {10, 126}, 1, {MirrorMode::kTopBottom, kExtent}, 64, 1);
  EXPECT_FALSE(edit.written);
  EXPECT_TRUE(map.grids.TerrainGrid == before.TerrainGrid);
  EXPECT_STREQ(BrushRefusalText(edit, true).c_str(),
               "Raise refused at cell 10,126: its Top-Bottom image cannot take the hill");
  // Without the mirror the same raise is made.
  EXPECT_TRUE(RaiseBrushAt(map, {10, 126}, 1, {MirrorMode::kNone, kExtent}, 64, 1).written);
}

// An edit the rule refuses at every cell writes nothing and says so; one
// that writes somewhere says nothing, also in a stroke of several edits.
TEST(MirroredHillEditTest, AnEditThatWritesNothingSaysWhy) {
  MapData map;
  map.settings.MapWidth = kExtent.width;
  map.settings.MapHeight = kExtent.height;
  FillNewTerrain(map, 64);
  RecomputeAltitudeRange(map, 64);
  const MapMirror none{MirrorMode::kNone, kExtent};
  // Two levels above the flat ground no hill can stand.
  const BrushEdit tooHigh = RaiseBrushAt(map, {20, 30}, 1, none, 68, 1);
  EXPECT_FALSE(tooHigh.written);
  EXPECT_STREQ(BrushRefusalText(tooHigh, true).c_str(),
               "Raise changes nothing: cell 20,30 cannot take a hill at altitude 68");
  const BrushEdit lowered = LowerBrushAt(map, {20, 30}, 1, none, 60, 1);
  EXPECT_STREQ(BrushRefusalText(lowered, false).c_str(),
               "Lower changes nothing: cell 20,30 cannot be lowered at altitude 60");
  BrushEdit stroke = tooHigh;
  stroke.Add(RaiseBrushAt(map, {20, 30}, 1, none, 64, 1));
  EXPECT_TRUE(stroke.written);
  EXPECT_TRUE(BrushRefusalText(stroke, true).empty());
}

// kNone is left out, since it has no image to compare. Test names may not contain a hyphen, so the
// two hyphenated mode names are replaced.
INSTANTIATE_TEST_SUITE_P(EveryMode, MirroredEditsTest,
                         ::testing::Values(MirrorMode::kLeftRight, MirrorMode::kTopBottom,
                                           MirrorMode::kBoth, MirrorMode::kPoint),
                         [](const ::testing::TestParamInfo<MirrorMode>& info) {
                           const std::string name =
                               kMirrorModeNames[static_cast<size_t>(info.param)];
                           return name == "Left-Right"   ? "LeftRight"
                                  : name == "Top-Bottom" ? "TopBottom"
                                                         : name;
                         });

// Where no kind shows a doad's image, only the others are placed, and the
// status bar text says which.
class MirroredDoadsTest : public ::testing::Test {
 protected:
  MapData map;
};

// A ramp's image under Top-Bottom or Point would face north, as no ramp
// does: under Both and Top-Bottom it is refused, and placed alone when
// asked to be.
TEST_F(MirroredDoadsTest, ARampWhoseImageWouldFaceNorthIsRefusedOrPlacedAlone) {
  map.settings.MapWidth = 128;
  map.settings.MapHeight = 128;
  const MapMirror both{MirrorMode::kBoth, kExtent};
  const DoadMirrorResult refused = PlaceDoadMirrored(map, 3, {10, 20}, both);
  EXPECT_TRUE(refused.Refused());
  EXPECT_EQ(map.doads.LastIndex, -1);
  EXPECT_EQ(MissingMirrorKindText(3, refused, MirrorMode::kBoth),
            "Ramp refused: its Top-Bottom image would face north, as no ramp does (Shift with the "
            "click places it alone)");
  const DoadMirrorResult alone = PlaceDoadMirrored(map, 3, {10, 20}, both, true);
  EXPECT_FALSE(alone.Refused());
  ASSERT_EQ(map.doads.LastIndex, 0);
  EXPECT_TRUE(HasDoad(map, 3, {10, 20}));
  EXPECT_EQ(MissingMirrorKindText(3, alone, MirrorMode::kBoth),
            "Ramp 1 - South East placed alone: its images would face north, as no ramp does");

  const MapMirror topBottom{MirrorMode::kTopBottom, kExtent};
  EXPECT_TRUE(PlaceDoadMirrored(map, 4, {30, 40}, topBottom).Refused());
  EXPECT_EQ(map.doads.LastIndex, 0);
  // Under Left-Right the ramp has its image, Shift or not.
  const MapMirror leftRight{MirrorMode::kLeftRight, kExtent};
  EXPECT_EQ(PlaceDoadMirrored(map, 3, {10, 60}, leftRight, true).count, 2u);
  EXPECT_TRUE(HasDoad(map, 4, {113, 60}));
  EXPECT_EQ(MissingMirrorKindText(1, PlaceDoadMirrored(map, 1, {5, 5}, topBottom),
                                  MirrorMode::kTopBottom),
            "");
  EXPECT_TRUE(HasDoad(map, 1, {5, 122}));
}

TEST_F(MirroredDoadsTest, APlacementAndItsImagesGoTogetherOrNotAtAll) {
  map.settings.MapWidth = 128;
  map.settings.MapHeight = 128;
  FillNewTerrain(map, 64);
  RecomputeAltitudeRange(map, 64);
  ComposeTerrain(map);
  const MapMirror both{MirrorMode::kBoth, kExtent};
  // Three places left in the doad list: four trees do not fit.
  for (int32_t i = 0; i < kDoadCapacity - 3; ++i) PlaceDoad(map, 1, 0, 0);
  PlaceDoadMirrored(map, 1, {20, 20}, both);
  EXPECT_EQ(map.doads.LastIndex, kDoadCapacity - 4);
  // A ramp whose Left-Right image would be anchored left of the map is not
  // placed either, and the status bar says why.
  const MapMirror leftRight{MirrorMode::kLeftRight, kExtent};
  const DoadMirrorResult pastTheEdge = PlaceDoadMirrored(map, 3, {125, 20}, leftRight);
  EXPECT_EQ(map.doads.LastIndex, kDoadCapacity - 4);
  EXPECT_EQ(MissingMirrorKindText(3, pastTheEdge, MirrorMode::kLeftRight),
            "Ramp refused: its Left-Right image would lie outside the map");
  // Four trees in a list with room for three: refused, and said.
  const DoadMirrorResult full = PlaceDoadMirrored(map, 1, {20, 20}, both);
  EXPECT_TRUE(full.listFull);
  EXPECT_EQ(MissingMirrorKindText(1, full, MirrorMode::kBoth),
            "Doad refused: the doad list holds at most 101 doads");
  EXPECT_FALSE(PlaceDoadMirrored(map, 1, {20, 20}, {MirrorMode::kNone, kExtent}).Refused());
  // Fields: four images in a list with room for three are refused.
  for (int32_t i = map.resources.LastIndex + 1; i < kResourceCapacity - 3; ++i) {
    PlaceResource(map, 16, 16, 1, 1);
  }
  EXPECT_FALSE(PlaceResourceMirrored(map, {40, 40}, 2500, both));
  EXPECT_EQ(map.resources.LastIndex, kResourceCapacity - 4);
  EXPECT_STREQ(FieldRefusalText().c_str(),
               "Field refused: the resource field list holds at most 2049 fields");
  EXPECT_TRUE(PlaceResourceMirrored(map, {40, 40}, 2500, {MirrorMode::kLeftRight, kExtent}));
  // A start whose image fails the site test (a resource field beside it)
  // moves neither player.
  PlaceResource(map, 32 * 107 + 16, 32 * 30 + 16, 2500, 2500);
  const StartMirrorResult refused =
      PlaceStartMirrored(map, 1, {20, 30}, {MirrorMode::kLeftRight, kExtent});
  EXPECT_STREQ(StartRefusalText(refused).c_str(),
               "Start refused: its Left-Right image: a resource field on its 5 x 5 block");
  EXPECT_FALSE(map.starts.PlayerStartTable[0].IsSet());
  EXPECT_FALSE(map.starts.PlayerStartTable[1].IsSet());
  EXPECT_TRUE(
      StartRefusalText(PlaceStartMirrored(map, 1, {20, 60}, {MirrorMode::kLeftRight, kExtent}))
          .empty());
  EXPECT_EQ(map.starts.PlayerStartTable[0].x, 32 * 20 + 16);
  EXPECT_EQ(map.starts.PlayerStartTable[1].x, 32 * 107 + 16);
  EXPECT_EQ(map.starts.PlayerStartTable[1].y, 32 * 60 + 16);
}

}  // namespace
}  // namespace tesk
