// Terrain composition on the full 256 x 256 map with one and with 128
// levels, a held hill key on both, and the terrain view's 475 tile copies
// beside a memcpy of the view's bytes.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "app/document_map.h"
#include "app/editor_edits.h"
#include "bench/editor_setup.h"
#include "core/editor_state.h"
#include "core/map_data.h"
#include "terrain/terrain_editing.h"
#include "terrain/terrain_image.h"
#include "tests/app/allocation_counter.h"

namespace tesk {
namespace {

// The picked cell of the held hill key: the mouse at view (704, 352) picks
// cell (5, 10).
constexpr uint32_t kHillMouseX = 704, kHillMouseY = 352;
constexpr int32_t kHillColumn = 5, kHillRow = 10;

// With levels 1 the default map (flat at 64); with 128 every even altitude
// from 0 to 254, with random raised corners, except flat ground at 64 around
// the hill's cell, so the hill can be raised there.
void MakeTerrain(MapData& map, benchmark::State& state) {
  const uint32_t startupAltitude = bench::kStartupTool.CurrentAltitude;
  if (state.range(0) == 1) {
    FillNewTerrain(map, startupAltitude);
  } else {
    std::mt19937 random(7);
    for (size_t i = 0; i < map.grids.TerrainGrid.size(); ++i) {
      const uint32_t altitude = 2 * static_cast<uint32_t>(i % 128);
      map.grids.TerrainGrid[i] = MapCell::Make(random() % 16, altitude, random() % 2, random() % 2);
    }
    for (int32_t row = kHillRow - 4; row <= kHillRow + 4; ++row) {
      for (int32_t column = kHillColumn - 3; column <= kHillColumn + 3; ++column) {
        WriteCell(map, MapCell::Make(0, 64, 0, 1), column, row);
      }
    }
  }
  RecomputeAltitudeRange(map, startupAltitude);
  const uint32_t levels = (map.settings.MaxAltitude - map.settings.MinAltitude) / 2 + 1;
  if (levels != static_cast<uint32_t>(state.range(0))) state.SkipWithError("wrong level count");
}

void BM_ComposeTerrain(benchmark::State& state) {
  const auto map = std::make_unique<MapData>();
  MakeTerrain(*map, state);
  const uint64_t before = HeapAllocations();
  for (auto _ : state) {
    ComposeTerrain(*map);
    benchmark::ClobberMemory();
  }
  bench::ReportAllocations(state, before);
}
BENCHMARK(BM_ComposeTerrain)->Arg(1)->Arg(128);

// Key 8 held over the cell: each frame's raise step of the editor raises
// (the edit applies again to a raised cell), composes, draws the view and
// rebuilds the radar, on the document's map.
void BM_HeldHillKey(benchmark::State& state) {
  if (!bench::SetUpEditorWithArtwork(state)) return;
  MakeTerrain(DocumentMap, state);
  InputLatch.RaiseHillArmed = true;
  InputLatch.MouseX = kHillMouseX;
  InputLatch.MouseY = kHillMouseY;
  RaiseHillStep();
  if (ReadCell(DocumentMap, kHillColumn, kHillRow).Corners() != 15) {
    state.SkipWithError("no hill raised");
  }
  const uint64_t before = HeapAllocations();
  for (auto _ : state) {
    RaiseHillStep();
    benchmark::ClobberMemory();
  }
  bench::ReportAllocations(state, before);
}
BENCHMARK(BM_HeldHillKey)->Arg(1)->Arg(128)->Unit(benchmark::kMicrosecond);

// The same with one square painted far from the hill: each step also
// composes the map twice more, to tell which painted squares the edit
// gives their composed words.
void BM_HeldHillKeyOverPaint(benchmark::State& state) {
  if (!bench::SetUpEditorWithArtwork(state)) return;
  MakeTerrain(DocumentMap, state);
  PaintSquareAt(DocumentMap, {200, 200}, TileWord::Make(4, 0, false));
  InputLatch.RaiseHillArmed = true;
  InputLatch.MouseX = kHillMouseX;
  InputLatch.MouseY = kHillMouseY;
  RaiseHillStep();
  if (!DocumentMap.painted.Has(200, 200)) state.SkipWithError("the painted square was lost");
  for (auto _ : state) {
    RaiseHillStep();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_HeldHillKeyOverPaint)->Arg(1)->Arg(128)->Unit(benchmark::kMicrosecond);

void BM_DrawTerrainView(benchmark::State& state) {
  if (!bench::SetUpEditorWithArtwork(state)) return;
  const auto map = std::make_unique<MapData>();
  bench::MakeStartupMap(*map);
  for (auto _ : state) {
    DrawTerrainView(*map);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DrawTerrainView);

}  // namespace
}  // namespace tesk
