// Terrain composition on the full 256 x 256 map, with one level and with 128
// levels, and a held hill key, beside a memcpy of the frame's bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

#include "app/startup_state.h"
#include "bench/allocation_count.h"
#include "bench/editor_setup.h"
#include "map/editor_state.h"
#include "map/grids.h"
#include "terrain/radar.h"
#include "terrain/terrain_editing.h"
#include "terrain/terrain_image.h"

namespace tesk {
namespace {

// The bytes a frame with nothing switched on must move: the 800 x 608 view
// into the frame, and the radar (base into work, work into its surface).
constexpr size_t kFrameBytes = 800 * 608 * 2 + 2 * 256 * 256 * 2;

void BM_MemcpyFrameBytes(benchmark::State& state) {
  std::vector<uint8_t> from(kFrameBytes, 0x5A);
  std::vector<uint8_t> to(kFrameBytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), kFrameBytes);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFrameBytes));
}
BENCHMARK(BM_MemcpyFrameBytes);

void BM_ComposeTerrain_OneLevel(benchmark::State& state) {
  ResetEditorToStartupState();
  FillNewTerrain();
  RecomputeAltitudeRange();
  const uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    ComposeTerrain();
    benchmark::ClobberMemory();
  }
  bench::ReportAllocations(state, before);
}
BENCHMARK(BM_ComposeTerrain_OneLevel);

// Every even altitude from 0 to 254 present, with random raised corners.
void BM_ComposeTerrain_128Levels(benchmark::State& state) {
  ResetEditorToStartupState();
  std::mt19937 random(7);
  for (size_t i = 0; i < Grids.TerrainGrid.size(); ++i) {
    const uint32_t altitude = 2 * static_cast<uint32_t>(i % 128);
    Grids.TerrainGrid[i] = MapCell::Make(random() % 16, altitude, random() % 2, random() % 2);
  }
  RecomputeAltitudeRange();
  if (Map.MinAltitude != 0 || Map.MaxAltitude != 254) state.SkipWithError("range is not 0-254");
  const uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    ComposeTerrain();
    benchmark::ClobberMemory();
  }
  bench::ReportAllocations(state, before);
}
BENCHMARK(BM_ComposeTerrain_128Levels);

// Key 8 held over a cell of the default map: each frame raises (the edit
// applies again), composes, draws the view and rebuilds the radar.
void BM_HeldHillKey(benchmark::State& state) {
  bench::SetUpEditorWithDisplay();
  Editor.RaiseHillArmed = 1;
  InputLatch.MouseX = 704;
  InputLatch.MouseY = 352;
  const uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    RaiseHillStep();
    benchmark::ClobberMemory();
  }
  bench::ReportAllocations(state, before);
  if (ReadCell(5, 10).Corners() != 15) state.SkipWithError("the hill was not raised");
}
BENCHMARK(BM_HeldHillKey);

}  // namespace
}  // namespace tesk
