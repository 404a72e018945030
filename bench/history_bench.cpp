// Undo and redo through the Edit menu's commands (the stored words written
// back, the view clamped and drawn again, the radar rebuilt) of a one-cell
// raise on the 256 x 256 map, of a stroke across the whole map and of an
// Open that replaces every part of the map; and the end of those steps,
// where the map is compared with its shadow and the changes stored, beside
// a memcmp of the shadow's bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/document_map.h"
#include "app/edit_steps.h"
#include "app/editor_edits.h"
#include "app/file_commands.h"
#include "app/startup_map.h"
#include "bench/bench_folder.h"
#include "bench/editor_setup.h"
#include "core/editor_state.h"
#include "core/map_data.h"
#include "document/document.h"
#include "document/map_file_set.h"
#include "history/edit_history.h"
#include "history/step_store.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "platform/file_dialog.h"
#include "platform/window_caption.h"
#include "terrain/terrain_editing.h"
#include "terrain/terrain_image.h"
#include "tests/app/allocation_counter.h"

namespace tesk {
namespace {

namespace fs = std::filesystem;

enum StepCase : int64_t { kOneCellRaise, kWholeMapStroke, kOpenFullMap, kNothingChanged };

// Everything a step can change, to put a step's result back in place.
struct MapContents {
  MapData map;
  DocumentState document;

  void Take() {
    map = DocumentMap;
    document = Document;
  }
  void PutBack() const {
    DocumentMap = map;
    Document = document;
  }
};

// Key 8 held with the mouse at cell (column, row): the view is scrolled so
// that the cell's diamond is under view pixel (64 or 128, 32 or 64).
void RaiseAtCell(int32_t column, int32_t row) {
  View.ViewOrigin = {static_cast<uint32_t>(4 * column), static_cast<uint32_t>(row / 2 * 2)};
  InputLatch.MouseX = static_cast<uint32_t>(64 + 64 * (row % 2));
  InputLatch.MouseY = static_cast<uint32_t>(32 + 32 * (row % 2));
  RaiseHill();
}

// A map unlike the start-up map in every part, saved, the start-up map
// back, and the set opened through the menu's command as one step.
void OpenFullMap() {
  std::mt19937 random(5);
  for (MapCell& cell : DocumentMap.grids.TerrainGrid) {
    cell = MapCell::Make(random() % 16, 2 * (random() % 128), random() % 2, random() % 2);
  }
  RecomputeAltitudeRange(DocumentMap, Tool.CurrentAltitude);
  ComposeTerrain(DocumentMap);
  bench::FillEveryObjectList(DocumentMap);
  const fs::path& folder = bench::BenchFolder("history");
  const std::string path = (folder / "full.isotiles").string();
  SetMapPath(path);
  Document.ExtensionOffset = static_cast<uint32_t>(path.rfind('.') + 1);
  WriteMapFiles(DocumentMap);
  ResetDoadList(DocumentMap);
  ResetResourceList(DocumentMap);
  ResetPlayerStarts(DocumentMap);
  ResetDocumentState();
  BuildStartupMap();
  ResetEditHistory();
  SetFileDialogHandler([path](const FileDialogRequest&, std::string& chosen) {
    chosen = path;
    return true;
  });
  BeginEditStep(DocumentMap, EditStepKind::kOpenMap);
  OpenMap();
  EndEditStep(DocumentMap);
  SetFileDialogHandler({});
}

// The editor with its artwork and the step of the case made; false (the
// benchmark skipped) when there is no asset tree or the step was not kept.
bool MakeStep(benchmark::State& state) {
  if (!bench::SetUpEditorWithArtwork(state)) return false;
  SetWindowCaptionHandler([](std::string_view) {});
  switch (state.range(0)) {
    case kOneCellRaise:
      BeginHeldStroke(DocumentMap, EditStepKind::kRaiseHill);
      RaiseAtCell(5, 10);
      EndHeldStroke(DocumentMap);
      break;
    case kWholeMapStroke:
      // A hill at every other cell of every fourth row: their footprints
      // cover the map.
      BeginHeldStroke(DocumentMap, EditStepKind::kRaiseHill);
      for (int32_t row = 2; row < 254; row += 4) {
        for (int32_t column = 1; column < 63; column += 2) RaiseAtCell(column, row);
      }
      EndHeldStroke(DocumentMap);
      break;
    case kOpenFullMap:
      OpenFullMap();
      break;
    default:
      return true;
  }
  if (StoredStepCount() != 1) {
    state.SkipWithError("the step was not kept");
    return false;
  }
  state.counters["step_kB"] = static_cast<double>(StoredStepWords()) * 4 / 1024;
  return true;
}

// The timed command on the step, the other one untimed between iterations.
void MeasureCommand(benchmark::State& state, bool (*timed)(), bool (*untimed)()) {
  if (!MakeStep(state)) return;
  const uint64_t before = HeapAllocations();
  for (auto _ : state) {
    state.PauseTiming();
    untimed();
    state.ResumeTiming();
    if (!timed()) state.SkipWithError("the command found no step");
    benchmark::ClobberMemory();
  }
  bench::ReportAllocations(state, before);
}

void BM_UndoEdit(benchmark::State& state) {
  MeasureCommand(state, &UndoMapEdit, &RedoMapEdit);
}
BENCHMARK(BM_UndoEdit)
    ->Arg(kOneCellRaise)
    ->Arg(kWholeMapStroke)
    ->Arg(kOpenFullMap)
    ->Unit(benchmark::kMicrosecond);

void BM_RedoEdit(benchmark::State& state) {
  MeasureCommand(state, &RedoMapEdit, &UndoMapEdit);
}
BENCHMARK(BM_RedoEdit)
    ->Arg(kOneCellRaise)
    ->Arg(kWholeMapStroke)
    ->Arg(kOpenFullMap)
    ->Unit(benchmark::kMicrosecond);

// The end of the step: the step is undone and its result put back, then
// EndEditStep compares the map with the shadow and stores the changes.
void BM_EndOfStep(benchmark::State& state) {
  if (!MakeStep(state)) return;
  const auto after = std::make_unique<MapContents>();
  after->Take();
  const EditStepKind kind =
      state.range(0) == kOpenFullMap ? EditStepKind::kOpenMap : EditStepKind::kRaiseHill;
  const uint64_t before = HeapAllocations();
  for (auto _ : state) {
    state.PauseTiming();
    UndoEditStep(DocumentMap);
    BeginEditStep(DocumentMap, kind);
    after->PutBack();
    state.ResumeTiming();
    EndEditStep(DocumentMap);
    benchmark::ClobberMemory();
  }
  bench::ReportAllocations(state, before);
  if (state.range(0) != kNothingChanged && StoredStepCount() == 0) {
    state.SkipWithError("no step stored");
  }
}
BENCHMARK(BM_EndOfStep)
    ->Arg(kOneCellRaise)
    ->Arg(kWholeMapStroke)
    ->Arg(kOpenFullMap)
    ->Arg(kNothingChanged)
    ->Unit(benchmark::kMicrosecond);

// The reference of the comparison: memcmp of as many bytes as the shadow
// holds, in two equal buffers.
void BM_MemcmpShadowBytes(benchmark::State& state) {
  const size_t bytes = sizeof(MapGrids) + sizeof(DoadListState) + sizeof(ResourceListState) +
                       sizeof(PlayerStartState) + sizeof(DocumentState) + 6 * 4;
  const std::vector<uint8_t> a(bytes, 1), b(bytes, 1);
  for (auto _ : state) {
    benchmark::DoNotOptimize(std::memcmp(a.data(), b.data(), bytes));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_MemcmpShadowBytes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tesk
