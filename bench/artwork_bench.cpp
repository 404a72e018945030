// Start-up artwork loading: the four sprites and every bitmap group, read
// from the asset tree one level above the working directory (run the
// program from build/bin). Skipped when no asset tree is there.
#include <benchmark/benchmark.h>

#include "platform/debug_output.h"
#include "platform/files.h"
#include "render/art_loading.h"
#include "render/asset_table.h"
#include "render/rle_sprite.h"
#include "render/surface_set.h"

namespace tesk {
namespace {

void LoadAllArtwork(benchmark::State& state) {
  FileReader probe;
  if (!OpenFileForReading(kRhombusFiles.back(), probe)) {
    state.SkipWithError("no asset tree at ..\\BITMAPS (run from build/bin)");
    return;
  }
  CloseFile(probe);
  SetDebugSink([](std::string_view) {});
  for (auto _ : state) {
    LoadDoadSprites();
    LoadBitmapArtwork();
  }
  SetDebugSink({});
  ReleaseDisplay();
  ResetSpriteSlots();
}

BENCHMARK(LoadAllArtwork)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace tesk
