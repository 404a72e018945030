// Copying a region of 128 x 128 squares of the 256 x 256 map, with hills in
// it, and placing the copy at another place of flat ground, as Copy and a
// paste's click do.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/editor_setup.h"
#include "core/map_data.h"
#include "region/region.h"
#include "terrain/composition.h"
#include "terrain/terrain_editing.h"
#include "tests/app/allocation_counter.h"

namespace tesk {
namespace {

void BM_CopyAndPlaceRegion(benchmark::State& state) {
  const auto owned = std::make_unique<MapData>();
  MapData& map = *owned;
  FillNewTerrain(map, bench::kStartupTool.CurrentAltitude);
  // The cells whose centres lie in the top-left 128 x 128 squares, with a
  // hill every few cells inside their edge.
  const CellBlock block = BlockInPixelRect(map, 0, 0, 32 * 128, 32 * 128);
  for (int32_t j = 4; j < block.rows - 4; j += 6) {
    for (int32_t i = 2; i < block.columns - 2; i += 3) {
      RaiseHillAt(map, BlockCell(block, i, j), 64, 1);
    }
  }
  ComposeTerrain(map);
  const SquareSpot target = NearestBlockOrigin({120, 124}, 0);
  const uint64_t before = HeapAllocations();
  for (auto _ : state) {
    const Region region = CopyRegion(map, block);
    PlacementReport report;
    if (PlaceRegion(map, region, target, report) != PasteFit::kFits) {
      state.SkipWithError("no fit");
    }
    benchmark::ClobberMemory();
  }
  state.counters["squares"] = BlockSquareWidth(block) * BlockSquareHeight(block);
  bench::ReportAllocations(state, before);
}
BENCHMARK(BM_CopyAndPlaceRegion)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tesk
