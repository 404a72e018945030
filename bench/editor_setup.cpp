#include "bench/editor_setup.h"

#include "app/startup_map.h"
#include "app/startup_state.h"
#include "platform/debug_output.h"
#include "platform/files.h"
#include "platform/toolkit.h"
#include "render/art_loading.h"
#include "render/asset_table.h"
#include "render/rle_sprite.h"
#include "render/surface_set.h"
#include "tests/app/allocation_counter.h"

namespace tesk::bench {

bool AssetTreePresent(benchmark::State& state) {
  FileReader probe;
  if (!OpenArtworkForReading(kRhombusFiles.back(), probe)) {
    state.SkipWithError("no asset tree at ..\\BITMAPS (run from build-release/bin)");
    return false;
  }
  CloseFile(probe);
  return true;
}

bool SetUpEditorWithArtwork(benchmark::State& state) {
  if (!AssetTreePresent(state)) return false;
  ResetEditorToStartupState();
  StartToolkit();
  SetDebugSink([](std::string_view) {});
  InitDisplay();
  ClearBackSurface();
  LoadDoadSprites();
  LoadBitmapArtwork();
  BuildStartupMap();
  return true;
}

void ReportAllocations(benchmark::State& state, uint64_t before) {
  state.counters["allocs/iter"] =
      static_cast<double>(HeapAllocations() - before) / static_cast<double>(state.iterations());
}

}  // namespace tesk::bench
