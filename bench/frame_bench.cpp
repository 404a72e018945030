// One frame of the editor, with nothing switched on and with every overlay,
// object and preview on, beside a memcpy of the bytes a frame must move (in
// terrain_bench.cpp); and the allocations each frame makes.
#include <benchmark/benchmark.h>

#include "app/frame_pipeline.h"
#include "app/startup_map.h"
#include "app/startup_state.h"
#include "bench/allocation_count.h"
#include "map/editor_state.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "platform/debug_output.h"
#include "platform/toolkit.h"
#include "render/rle_sprite.h"
#include "render/surface_set.h"

namespace tesk {
namespace {

// A sprite of 64 rows of one 64-pixel run, about the cost of a tree.
std::unique_ptr<RleSprite> BenchSprite() {
  auto sprite = std::make_unique<RleSprite>();
  std::vector<uint8_t>& b = sprite->bytes;
  auto put32 = [&b](uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  put32(0);
  put32(8);
  put32(64);
  for (uint32_t row = 0; row < 64; ++row) {
    put32(row);
    put32(1);
    put32(16);
    put32(64);
    for (int i = 0; i < 64; ++i) b.push_back(0x5A), b.push_back(0x21);
  }
  const uint32_t total = static_cast<uint32_t>(b.size());
  for (int i = 0; i < 4; ++i) b[static_cast<size_t>(i)] = static_cast<uint8_t>(total >> (8 * i));
  return sprite;
}

// The display with artwork surfaces of the right sizes (their pixels do not
// matter for the cost), and the default map.
void SetUpEditor() {
  ResetEditorToStartupState();
  StartToolkit();
  SetDebugSink([](std::string_view) {});
  InitDisplay();
  ClearBackSurface();
  CreateOffscreenSurface(Surfaces.TileSurface, 32, 32736);
  CreateOffscreenSurface(Surfaces.ResourceSurface, 64, 704);
  CreateOffscreenSurface(Surfaces.BuildGridSurface, 32, 64);
  CreateOffscreenSurface(Surfaces.RhombusSurface, 128, 320);
  CreateOffscreenSurface(Surfaces.PlayerStartLargeSurface, 160, 160);
  for (Surface* keyed : {Surfaces.ResourceSurface.get(), Surfaces.BuildGridSurface.get(),
                         Surfaces.RhombusSurface.get(), Surfaces.PlayerStartLargeSurface.get()}) {
    for (uint16_t& pixel : keyed->memory) pixel = 0x7BEF;
    SetColorKey(*keyed, 0);
  }
  for (auto& slot : Sprites.slot) slot = BenchSprite();
  BuildStartupMap();
}

void ReportAllocations(benchmark::State& state, uint64_t before) {
  state.counters["allocs/iter"] = static_cast<double>(bench::AllocationCount() - before) /
                                  static_cast<double>(state.iterations());
}

void BM_RunFrame_NothingOn(benchmark::State& state) {
  SetUpEditor();
  RunFrame();
  const uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    RunFrame();
    benchmark::ClobberMemory();
  }
  ReportAllocations(state, before);
  SetDebugSink({});
}
BENCHMARK(BM_RunFrame_NothingOn);

// Walk map, altitude map, grid, 40 resource fields, 40 doads of the four
// kinds, the start marker, the mode preview; with the text overlay when the
// argument is 1.
void BM_RunFrame_EverythingOn(benchmark::State& state) {
  SetUpEditor();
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
  ReportAllocations(state, before);
  SetDebugSink({});
}
BENCHMARK(BM_RunFrame_EverythingOn)->Arg(0)->Arg(1);

}  // namespace
}  // namespace tesk
