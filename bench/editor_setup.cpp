/*
 * Prepares the editor or a bare map for the benchmarks and reports their allocation counts.
 * SetUpEditorWithArtwork checks for the artwork before it resets the shared editor state, then
 * loads the artwork and builds the start-up map. The two map helpers change only the map they are
 * given.
 */
#include "bench/editor_setup.h"

#include "app/startup_map.h"
#include "app/startup_state.h"
#include "document/new_map.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "platform/debug_output.h"
#include "platform/files.h"
#include "platform/toolkit.h"
#include "render/art_loading.h"
#include "render/asset_table.h"
#include "terrain/composition.h"
#include "tests/app/allocation_counter.h"

namespace tesk::bench {

bool AssetTreePresent(benchmark::State& state) {
  FileReader probe;
  // Opening one known file stands for the whole tree; the reader is closed again at once.
  if (!OpenArtworkFileForReading(kRhombusFiles.back(), probe)) {
    state.SkipWithError("no asset tree at ..\\BITMAPS (run from build/bin)");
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
  // A true result means failure here.
  if (InitDisplayWithArtwork(&DecodeBitmap)) {
    state.SkipWithError("the artwork did not load");
    return false;
  }
  BuildStartupMap();
  return true;
}

void MakeStartupMap(MapData& map) {
  FillStartupMap(map, kStartupTool.CurrentAltitude);
}

void FillEveryObjectList(MapData& map) {
  for (int32_t i = 0; i < kDoadCapacity; ++i) {
    // Rows of 50, one square apart: i = 53 lands at x = 96, y = 32.
    PlaceDoad(map, kDoadKindsInListOrder[static_cast<size_t>(i % 4)], 32 * (i % 50), 32 * (i / 50));
  }
  for (int32_t i = 0; i < kResourceCapacity; ++i) {
    // Rows of 256 starting at square row 10, with 16 added to reach the square's middle: i = 256
    // lands at (16, 368).
    PlaceResource(map, 32 * (i % 256) + 16, 32 * (i / 256 + 10) + 16, 2500, 2500);
  }
  for (uint32_t player = 0; player < kPlayerCount; ++player) {
    map.starts.PlayerStartTable[player] =
        PlayerStart{static_cast<int32_t>(500 * player + 16), 2000, 25000};
  }
}

void ReportAllocations(benchmark::State& state, uint64_t before) {
  // `before` must be read just ahead of the loop, or setup allocations are spread over the
  // iterations too: 30 allocations in 10 iterations show as 3.
  state.counters["allocs/iter"] =
      static_cast<double>(HeapAllocations() - before) / static_cast<double>(state.iterations());
}

}  // namespace tesk::bench
