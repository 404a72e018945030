#include "artgen/sample_map.h"

#include <gtest/gtest.h>

#include "core/grids.h"
#include "objects/doads.h"
#include "objects/resources.h"
#include "terrain/composition.h"
#include "terrain/terrain_editing.h"

namespace tesk {

void BuildSampleMap() {
  FillNewTerrain();  // brown ground, yellow raised level
  RecomputeAltitudeRange();
  const IsoCellRef hills[] = {{1, 4},  {4, 4},  {5, 4},  {1, 10}, {1, 12},
                              {4, 10}, {5, 10}, {4, 11}, {4, 12}, {5, 12}};
  for (const IsoCellRef& hill : hills) {
    ASSERT_TRUE(RaiseHillAt(hill, Map.CurrentAltitude, Map.CurrentTileset))
        << hill.column << "," << hill.row;
  }
  ComposeTerrain();
  // The ramps lead from the single hill and from the pair down to the ground.
  PlaceDoad(3, 32 * 7, 32 * 4);
  PlaceDoad(4, 32 * 12, 32 * 4);
  const int trees[][3] = {{1, 11, 9}, {5, 13, 10}, {1, 9, 13}, {5, 10, 15}, {1, 1, 1},
                          {5, 3, 1},  {1, 23, 1},  {5, 24, 8}, {1, 2, 17},  {5, 23, 17}};
  for (const auto& t : trees) PlaceDoad(static_cast<uint32_t>(t[0]), 32 * t[1], 32 * t[2]);
  const int fields[][2] = {{12, 16}, {13, 17}, {14, 16}, {20, 0}, {6, 17}};
  for (const auto& f : fields) PlaceResource(32 * f[0] + 16, 32 * f[1] + 16, 2500, 2500);
}

}  // namespace tesk
