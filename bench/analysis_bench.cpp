// The map analysis: the start analysis of a full 256 x 256 map with eight
// starts beside one plain flood fill of its walk flags; the diff of two
// 256 x 256 sets read from disk beside reading them, and the merge of three
// such sets beside the diff; the problem refresh of the editor's loop, with
// the map unchanged and with a change every pass; and a frame with the
// Reachability overlay on.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/map_analysis.h"
#include "analysis/map_diff.h"
#include "analysis/map_merge.h"
#include "app/document_map.h"
#include "app/frame_pipeline.h"
#include "app/map_problems.h"
#include "app/reachability_overlay.h"
#include "app/startup_map.h"
#include "app/startup_state.h"
#include "bench/bench_folder.h"
#include "bench/editor_setup.h"
#include "core/editor_state.h"
#include "core/map_data.h"
#include "document/document.h"
#include "document/map_file_set.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "platform/debug_output.h"
#include "terrain/composition.h"
#include "terrain/terrain_editing.h"
#include "tests/app/allocation_counter.h"

namespace tesk {
namespace {

// The start-up 256 x 256 map made busy: 120 hills in a grid (each a plateau
// a level up with rock faces), 100 ramps and trees, 2049 resource fields
// spread over it and the eight starts on the ground between the hills.
void BuildBusyMap(MapData& map) {
  for (int32_t row = 4; row < 250; row += 22) {
    for (int32_t column = 2; column < 62; column += 6) {
      RaiseHillAt(map, {column, row}, bench::kStartupTool.CurrentAltitude,
                  bench::kStartupTool.CurrentTileset);
    }
  }
  ComposeTerrain(map);
  for (int32_t i = 0; i < kDoadCapacity - 1; ++i) {
    PlaceDoad(map, kDoadKindsInListOrder[static_cast<size_t>(i % 4)], 32 * (24 * (i % 10) + 12),
              32 * (24 * (i / 10) + 6));
  }
  for (int32_t i = 0; i < kResourceCapacity; ++i) {
    PlaceResource(map, 32 * ((i * 37) % 256) + 16, 32 * ((i * 11) % 256) + 16, 2500, 2500);
  }
  for (uint32_t player = 0; player < kPlayerCount; ++player) {
    map.starts.PlayerStartTable[player] =
        PlayerStart{static_cast<int32_t>(32 * (30 * player + 12) + 16),
                    static_cast<int32_t>(32 * (player % 2 == 0 ? 16 : 240) + 16), 25000};
  }
}

// The busy map in a map of the benchmark's own.
std::unique_ptr<MapData> StartBusyMap() {
  SetDebugSink([](std::string_view) {});
  auto map = std::make_unique<MapData>();
  bench::MakeStartupMap(*map);
  BuildBusyMap(*map);
  return map;
}

// The busy map as the document's map of the editor's start-up state.
void StartBusyDocument() {
  ResetEditorToStartupState();
  SetDebugSink([](std::string_view) {});
  BuildStartupMap();
  BuildBusyMap(DocumentMap);
}

void BM_AnalyzeMap_EightStarts(benchmark::State& state) {
  const std::unique_ptr<MapData> map = StartBusyMap();
  MapAnalysis analysis;
  for (auto _ : state) {
    AnalyzeMap(*map, analysis);
    benchmark::DoNotOptimize(analysis.starts.data());
  }
  if (analysis.starts.size() != kPlayerCount || analysis.starts[0].reachableSquares < 10000) {
    state.SkipWithError("the starts did not reach the map");
  }
  SetDebugSink({});
}
BENCHMARK(BM_AnalyzeMap_EightStarts)->Unit(benchmark::kMillisecond);

// The least a reachability pass does: one breadth-first flood of the walk
// flags from one square, four neighbours, no levels.
void BM_FloodFill_WalkFlags(benchmark::State& state) {
  const std::unique_ptr<MapData> map = StartBusyMap();
  const MapGrids& grids = map->grids;
  std::vector<uint8_t> seen(kSquareCount);
  std::vector<uint32_t> queue(kSquareCount);
  for (auto _ : state) {
    std::fill(seen.begin(), seen.end(), 0);
    size_t head = 0, tail = 0;
    queue[tail++] = SquareIndex(12, 16);
    seen[queue[0]] = 1;
    while (head < tail) {
      const uint32_t square = queue[head++];
      const int32_t c = static_cast<int32_t>(square % kTileStride);
      const int32_t r = static_cast<int32_t>(square / kTileStride);
      for (const GridStep s : {GridStep{1, 0}, GridStep{-1, 0}, GridStep{0, 1}, GridStep{0, -1}}) {
        const int32_t nc = c + s.column, nr = r + s.row;
        if (nc < 0 || nr < 0 || nc >= kTileSide || nr >= kTileSide) continue;
        const uint32_t next = SquareIndex(nc, nr);
        if (seen[next] != 0 || grids.TileGrid[next].Blocked()) continue;
        seen[next] = 1;
        queue[tail++] = next;
      }
    }
    benchmark::DoNotOptimize(tail);
  }
  SetDebugSink({});
}
BENCHMARK(BM_FloodFill_WalkFlags)->Unit(benchmark::kMillisecond);

namespace fs = std::filesystem;

// Two sets of the busy map in a bench folder, the second with a hill more,
// a field less and a start moved; MapPath is left naming the first.
std::array<std::string, 2> WriteTwoSets() {
  const fs::path& folder = bench::BenchFolder("analysis");
  std::array<std::string, 2> paths = {(folder / "a.isotiles").string(),
                                      (folder / "b.isotiles").string()};
  const std::unique_ptr<MapData> map = StartBusyMap();
  auto save = [&map](const std::string& path) {
    SetMapPath(path);
    Document.ExtensionOffset = static_cast<uint32_t>(path.rfind('.') + 1);
    WriteMapFiles(*map);
  };
  save(paths[0]);
  RaiseHillAt(*map, {40, 100}, bench::kStartupTool.CurrentAltitude,
              bench::kStartupTool.CurrentTileset);
  ComposeTerrain(*map);
  RemoveLastResource(*map);
  map->starts.PlayerStartTable[3].x += 64;
  save(paths[1]);
  return paths;
}

void ReadSet(MapData& map, const std::string& path) {
  SetMapPath(path);
  Document.ExtensionOffset = static_cast<uint32_t>(path.rfind('.') + 1);
  ReadMapFiles(map, bench::kStartupTool.CurrentAltitude);
}

// Each set is read into a map of its own: the diff compares the two maps
// as read.
void BM_DiffMapSets(benchmark::State& state) {
  const std::array<std::string, 2> paths = WriteTwoSets();
  const auto before = std::make_unique<MapData>(), after = std::make_unique<MapData>();
  MapDiff diff;
  for (auto _ : state) {
    ReadSet(*before, paths[0]);
    ReadSet(*after, paths[1]);
    DiffMaps(*before, *after, diff);
    benchmark::DoNotOptimize(diff.cells.data());
  }
  if (diff.cells.size() != 9 || diff.fields.size() != 1 || diff.starts.size() != 1) {
    state.SkipWithError("the diff did not find the three changes");
  }
  SetDebugSink({});
}
BENCHMARK(BM_DiffMapSets)->Unit(benchmark::kMillisecond);

void BM_ReadTwoMapSets(benchmark::State& state) {
  const std::array<std::string, 2> paths = WriteTwoSets();
  const auto map = std::make_unique<MapData>();
  for (auto _ : state) {
    ReadSet(*map, paths[0]);
    ReadSet(*map, paths[1]);
    benchmark::ClobberMemory();
  }
  SetDebugSink({});
}
BENCHMARK(BM_ReadTwoMapSets)->Unit(benchmark::kMillisecond);

// The comparison alone, of two maps in memory.
void BM_DiffMaps_InMemory(benchmark::State& state) {
  const std::array<std::string, 2> paths = WriteTwoSets();
  const auto before = std::make_unique<MapData>(), after = std::make_unique<MapData>();
  ReadSet(*before, paths[0]);
  ReadSet(*after, paths[1]);
  MapDiff diff;
  for (auto _ : state) {
    DiffMaps(*before, *after, diff);
    benchmark::DoNotOptimize(diff.cells.data());
  }
  SetDebugSink({});
}
BENCHMARK(BM_DiffMaps_InMemory)->Unit(benchmark::kMicrosecond);

// Three sets of the busy map in a folder of their own: the base, ours with
// a hill more and a field less, theirs with another hill, a doad more and a
// start moved; MapPath is left naming the last. Returns the folder.
fs::path WriteThreeSets() {
  std::string name = (fs::temp_directory_path() / "tesk_bench_merge_XXXXXX").string();
  if (mkdtemp(name.data()) == nullptr) return {};
  const fs::path folder = name;
  const std::unique_ptr<MapData> base = StartBusyMap();
  auto save = [&folder](const MapData& map, const char* stem) {
    const std::string path = (folder / stem).string() + ".isotiles";
    SetMapPath(path);
    Document.ExtensionOffset = static_cast<uint32_t>(path.rfind('.') + 1);
    WriteMapFiles(map);
  };
  save(*base, "base");
  auto ours = std::make_unique<MapData>(*base);
  RaiseHillAt(*ours, {40, 100}, bench::kStartupTool.CurrentAltitude,
              bench::kStartupTool.CurrentTileset);
  ComposeTerrain(*ours);
  RemoveLastResource(*ours);
  save(*ours, "ours");
  auto theirs = std::make_unique<MapData>(*base);
  RaiseHillAt(*theirs, {29, 213}, bench::kStartupTool.CurrentAltitude,
              bench::kStartupTool.CurrentTileset);
  ComposeTerrain(*theirs);
  PlaceDoad(*theirs, kDoadKindsInListOrder[0], 32 * 200, 32 * 120);
  theirs->starts.PlayerStartTable[3].x += 64;
  save(*theirs, "theirs");
  return folder;
}

// tesk-map merge's work without writing the result: the three sets read
// into maps of their own and merged.
void BM_MergeMapSets(benchmark::State& state) {
  const fs::path folder = WriteThreeSets();
  if (folder.empty()) {
    state.SkipWithError("no folder for the sets");
    return;
  }
  const auto base = std::make_unique<MapData>(), ours = std::make_unique<MapData>(),
             theirs = std::make_unique<MapData>(), merged = std::make_unique<MapData>();
  std::vector<MergeConflict> conflicts;
  for (auto _ : state) {
    ReadSet(*base, (folder / "base.isotiles").string());
    ReadSet(*ours, (folder / "ours.isotiles").string());
    ReadSet(*theirs, (folder / "theirs.isotiles").string());
    MergeMaps(*base, *ours, *theirs, std::nullopt, *merged, conflicts);
    benchmark::DoNotOptimize(merged->grids.TileGrid.data());
  }
  MapDiff diff;
  DiffMaps(*base, *merged, diff);
  if (!conflicts.empty() || diff.cells.size() != 18 || diff.fields.size() != 1 ||
      diff.doads.size() != 1 || diff.starts.size() != 1) {
    state.SkipWithError("the merge did not keep both sides' changes");
  }
  fs::remove_all(folder);
  SetDebugSink({});
}
BENCHMARK(BM_MergeMapSets)->Unit(benchmark::kMillisecond);

// The loop's refresh on the busy map with full lists and eight starts: with
// nothing changed it only compares what the rules read; with a field moved
// every pass it runs the rules again.
void BM_RefreshMapProblems(benchmark::State& state) {
  StartBusyDocument();
  const bool change = state.range(0) != 0;
  RefreshMapProblems();
  const uint64_t before = HeapAllocations();
  for (auto _ : state) {
    if (change) DocumentMap.resources.records[0].x ^= 32;
    benchmark::DoNotOptimize(RefreshMapProblems());
  }
  if (!change) bench::ReportAllocations(state, before);
  SetDebugSink({});
}
BENCHMARK(BM_RefreshMapProblems)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A frame with the Reachability overlay on over the busy map, the current
// player's start in the view; the map unchanged between frames (the
// analysis is not run again), and with a square painted every frame.
void BM_RunFrame_Reachability(benchmark::State& state) {
  if (!bench::SetUpEditorWithArtwork(state)) return;
  BuildBusyMap(DocumentMap);
  View.ViewOrigin = {0, 5};
  ToggleReachabilityOverlay();
  const bool change = state.range(0) != 0;
  RunFrame();
  for (auto _ : state) {
    if (change) {
      const TileWord tile = ReadTile(DocumentMap, 200, 200);
      WriteTile(DocumentMap, tile.WithBlocked(!tile.Blocked()), 200, 200);
    }
    RunFrame();
    benchmark::ClobberMemory();
  }
  ToggleReachabilityOverlay();
}
BENCHMARK(BM_RunFrame_Reachability)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tesk
