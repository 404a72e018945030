// One frame of the editor, with nothing switched on and with every overlay,
// object and preview on, beside a memcpy of the bytes a frame must move (in
// terrain_bench.cpp); and the allocations each frame makes.
#include <benchmark/benchmark.h>

#include "app/frame_pipeline.h"
#include "bench/allocation_count.h"
#include "bench/editor_setup.h"
#include "map/editor_state.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"

namespace tesk {
namespace {

void BM_RunFrame_NothingOn(benchmark::State& state) {
  bench::SetUpEditorWithDisplay();
  RunFrame();
  const uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    RunFrame();
    benchmark::ClobberMemory();
  }
  bench::ReportAllocations(state, before);
}
BENCHMARK(BM_RunFrame_NothingOn);

// Walk map, altitude map, grid, 40 resource fields, 40 doads of the four
// kinds, the start marker, the mode preview; with the text overlay when the
// argument is 1.
void BM_RunFrame_EverythingOn(benchmark::State& state) {
  bench::SetUpEditorWithDisplay();
  for (int32_t i = 0; i < 40; ++i) {
    PlaceResource(32 * (i % 25) + 16, 32 * (i / 25 * 8 + 2) + 16, 2500, 2500);
    PlaceDoad(kDoadKindsInListOrder[static_cast<size_t>(i % 4)], 32 * (i % 25),
              32 * (i / 25 * 8 + 5));
  }
  PlayerStarts.PlayerStartTable[0] = PlayerStart{400, 300, 25000};
  Editor.ShowWalkMap = 1;
  Editor.ShowAltitudeMap = 1;
  Editor.ShowGrid = 1;
  Editor.TextOverlayOn = static_cast<uint32_t>(state.range(0));
  Editor.EditMode = kPlayersMode;
  InputLatch.MouseX = 500;
  InputLatch.MouseY = 400;
  RunFrame();
  const uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    RunFrame();
    benchmark::ClobberMemory();
  }
  bench::ReportAllocations(state, before);
}
BENCHMARK(BM_RunFrame_EverythingOn)->Arg(0)->Arg(1);

}  // namespace
}  // namespace tesk
