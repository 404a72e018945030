/*
 * Builds the maps that the artwork tests draw and measure. A builder lays flat ground, raises or
 * lowers cells in list order, and composes the terrain once after the last edit; the sample map
 * then gets its doads, resource fields and a player start. The case test reuses one map for all
 * its cases, so a builder has to begin with NewGround.
 */
#include "artgen/sample_map.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "core/map_data.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "terrain/composition.h"
#include "terrain/terrain_editing.h"

namespace tesk {

namespace {

constexpr uint32_t kBrown = 0, kYellow = 1;
constexpr uint32_t kGroundAltitude = 64;

// A new terrain of flat ground in one soil at the ground altitude.
void NewGround(MapData& map, uint32_t soil) {
  FillNewTerrain(map, kGroundAltitude);
  // Brown keeps the cells FillNewTerrain wrote. Another soil overwrites them at the same altitude,
  // before the altitude range is recomputed.
  if (soil != kBrown) {
    for (int32_t row = 0; row < static_cast<int32_t>(map.settings.IsoRows); ++row) {
      for (int32_t column = 0; column < static_cast<int32_t>(map.settings.IsoColumns); ++column) {
        WriteCell(map, MapCell::Make(0, kGroundAltitude, soil, soil), column, row);
      }
    }
  }
  RecomputeAltitudeRange(map, kGroundAltitude);
}

// Hill edits as the editor makes them with the mouse on those cells, at
// `altitude` with the tile set `soil`.
void RaiseHills(MapData& map, uint32_t altitude, uint32_t soil,
                std::initializer_list<IsoCellRef> centres) {
  for (const IsoCellRef& centre : centres) {
    // ASSERT_TRUE returns from this helper only: a refused edit fails the test and skips the
    // remaining centres, but the calling builder still goes on to compose.
    ASSERT_TRUE(RaiseHillAt(map, centre, altitude, soil)) << centre.column << "," << centre.row;
  }
}

void LowerHills(MapData& map, uint32_t altitude, uint32_t soil,
                std::initializer_list<IsoCellRef> centres) {
  for (const IsoCellRef& centre : centres) {
    ASSERT_TRUE(LowerHillAt(map, centre, altitude, soil)) << centre.column << "," << centre.row;
  }
}

void HillAndPit(MapData& map, uint32_t soil) {
  NewGround(map, soil);
  RaiseHills(map, kGroundAltitude, soil, {{1, 4}, {1, 10}, {1, 12}});
  // Each pit lies two columns right and one row down from a hill, as {3, 5} does from {1, 4}. The
  // pits pass 62, the hills the ground's own 64.
  LowerHills(map, kGroundAltitude - 2, soil, {{3, 5}, {3, 11}, {3, 13}});
}

}  // namespace

void BuildSampleMap(MapData& map) {
  NewGround(map, kBrown);  // brown ground, yellow raised level
  // The sample map test reads the single hill {1, 4} at fixed pixels: 176, 144 is in square 5, 4
  // on its top, and 176, 208 in square 5, 6 on its face. Moving the hill means changing those
  // pixels.
  RaiseHills(
      map, kGroundAltitude, kYellow,
      {{1, 4}, {4, 4}, {5, 4}, {1, 10}, {1, 12}, {4, 10}, {5, 10}, {4, 11}, {4, 12}, {5, 12}});
  ComposeTerrain(map);
  // The ramps lead from the single hill and from the pair down to the ground.
  PlaceDoad(map, 3, 32 * 7, 32 * 4);
  PlaceDoad(map, 4, 32 * 12, 32 * 4);
  // Kind, then square column and row: {1, 11, 9} puts kind 1 at pixel 352, 288.
  const int trees[][3] = {{1, 11, 9}, {5, 13, 10}, {1, 9, 13}, {5, 10, 15}, {1, 1, 1},
                          {5, 3, 1},  {1, 23, 1},  {5, 24, 8}, {1, 2, 17},  {5, 23, 17}};
  for (const auto& t : trees) PlaceDoad(map, static_cast<uint32_t>(t[0]), 32 * t[1], 32 * t[2]);
  const int fields[][2] = {{12, 16}, {13, 17}, {14, 16}, {20, 0}, {6, 17}};
  // The added 16 moves from a square's corner to its centre, so {12, 16} becomes pixel 400, 528.
  for (const auto& f : fields) PlaceResource(map, 32 * f[0] + 16, 32 * f[1] + 16, 2500, 2500);
  map.starts.PlayerStartTable[0] = PlayerStart{32 * 19 + 16, 32 * 7 + 16};
}

const char* ArtworkCaseName(ArtworkCase c) {
  switch (c) {
    case ArtworkCase::kStraightEdge:
      return "straight_edge";
    case ArtworkCase::kHillsApart:
      return "hills_apart";
    case ArtworkCase::kLevelOnLevel:
      return "level_on_level";
    case ArtworkCase::kBrownPit:
      return "brown_pit";
    case ArtworkCase::kYellowPit:
      return "yellow_pit";
  }
  // Reached only by a value without a case above. The tests name their pictures after the result,
  // so names must differ and suit a file name.
  return "";
}

void BuildArtworkCase(MapData& map, ArtworkCase c) {
  switch (c) {
    case ArtworkCase::kStraightEdge:
      NewGround(map, kBrown);
      RaiseHills(map, kGroundAltitude, kYellow,
                 {{1, 6},
                  {2, 6},
                  {3, 6},
                  {4, 6},
                  {1, 8},
                  {2, 8},
                  {3, 8},
                  {4, 8},
                  {1, 10},
                  {2, 10},
                  {3, 10},
                  {4, 10}});
      break;
    case ArtworkCase::kHillsApart:
      NewGround(map, kBrown);
      RaiseHills(map, kGroundAltitude, kYellow, {{1, 4}, {4, 4}, {3, 9}, {3, 15}});
      break;
    case ArtworkCase::kLevelOnLevel:
      NewGround(map, kBrown);
      RaiseHills(
          map, kGroundAltitude, kYellow,
          {{1, 4}, {2, 4}, {3, 4},  {4, 4},  {1, 6},  {2, 6},  {3, 6},  {4, 6},  {1, 8},  {2, 8},
           {3, 8}, {4, 8}, {1, 10}, {2, 10}, {3, 10}, {4, 10}, {1, 12}, {2, 12}, {3, 12}, {4, 12}});
      // These two edits must follow the block above: they raise {2, 6} and {3, 10}, cells it has
      // already raised, and so pass 66 instead of 64.
      RaiseHills(map, kGroundAltitude + 2, kBrown, {{2, 6}});
      RaiseHills(map, kGroundAltitude + 2, kYellow, {{3, 10}});
      break;
    case ArtworkCase::kBrownPit:
      HillAndPit(map, kBrown);
      break;
    case ArtworkCase::kYellowPit:
      HillAndPit(map, kYellow);
      break;
  }
  // Shared by all cases, so a new case needs only its ground and its edits.
  ComposeTerrain(map);
}

}  // namespace tesk
