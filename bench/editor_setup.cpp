#include "bench/editor_setup.h"

#include <memory>
#include <vector>

#include "app/startup_map.h"
#include "app/startup_state.h"
#include "bench/allocation_count.h"
#include "platform/debug_output.h"
#include "platform/toolkit.h"
#include "render/rle_sprite.h"
#include "render/surface_set.h"

namespace tesk::bench {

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

}  // namespace

void SetUpEditorWithDisplay() {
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
  state.counters["allocs/iter"] =
      static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
}

}  // namespace tesk::bench
