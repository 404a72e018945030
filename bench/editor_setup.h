#pragma once
// What the benchmarks share: the editor as start-up leaves it, with the real
// artwork, the maps the benchmarks build, and the report of the allocations
// a benchmark's loop made.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "core/editor_state.h"
#include "core/map_data.h"

namespace tesk::bench {

// The altitude and tile set the editor edits at after its start-up, with
// which the benchmarks' hill edits are made.
inline constexpr ToolState kStartupTool{};

// True when the asset tree lies one level above the working directory (run
// the program from build/bin); otherwise the benchmark is skipped.
bool AssetTreePresent(benchmark::State& state);

// The start-up state, the display, the four sprites and every bitmap read
// from the asset tree one level above the working directory (run the program
// from build/bin), and the default map composed, drawn and on the radar as
// the document's map. Without an asset tree the benchmark is skipped and
// false returned.
bool SetUpEditorWithArtwork(benchmark::State& state);

// The editor's default map in a map of the benchmark's own: flat ground at
// the start-up altitude, composed, with empty lists and no starts.
void MakeStartupMap(MapData& map);

// Every list full over the map: 101 doads, 2049 resource fields and all
// eight start positions.
void FillEveryObjectList(MapData& map);

// Allocations per iteration since `before` (a HeapAllocations value).
void ReportAllocations(benchmark::State& state, uint64_t before);

}  // namespace tesk::bench
