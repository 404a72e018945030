// One frame of the editor, with nothing switched on and with everything on,
// beside a memcpy of the bytes a frame must move; the allocations each frame
// makes; and the loop pass whose autosave writes the map.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/autosave.h"
#include "app/document_map.h"
#include "app/frame_pipeline.h"
#include "app/recovery.h"
#include "app/view_size.h"
#include "app/view_zoom.h"
#include "bench/bench_folder.h"
#include "bench/editor_setup.h"
#include "bench/memcpy_reference.h"
#include "core/editor_state.h"
#include "document/modified_flag.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "tests/app/allocation_counter.h"

namespace tesk {
namespace {

// The bytes a frame with nothing switched on must move: the 800 x 608 view
// into the frame, and the radar (base into work, work into its surface).
constexpr size_t kFrameBytes = 800 * 608 * 2 + 2 * 256 * 256 * 2;

// The same for a window whose view is 1920 x 1080: its 60 x 34 squares.
constexpr size_t kLargeFrameBytes = 1920 * 1088 * 2 + 2 * 256 * 256 * 2;

using bench::Memcpy;
BENCHMARK_CAPTURE(Memcpy, frame_bytes, kFrameBytes);
BENCHMARK_CAPTURE(Memcpy, frame_bytes_1920x1080, kLargeFrameBytes);

void RunFrames(benchmark::State& state) {
  RunFrame();  // the first text makes the font's glyph masks
  const uint64_t before = HeapAllocations();
  for (auto _ : state) {
    RunFrame();
    benchmark::ClobberMemory();
  }
  bench::ReportAllocations(state, before);
}

void BM_RunFrame_NothingOn(benchmark::State& state) {
  if (!bench::SetUpEditorWithArtwork(state)) return;
  RunFrames(state);
}
BENCHMARK(BM_RunFrame_NothingOn);

// The frame with nothing on at 1:1, 1:2 and 1:4: the smaller scales copy 4
// and 16 times the terrain into the zoom frame and reduce it.
void BM_RunFrame_Scale(benchmark::State& state) {
  if (!bench::SetUpEditorWithArtwork(state)) return;
  SetViewScale(static_cast<uint32_t>(state.range(0)));
  RunFrames(state);
}
BENCHMARK(BM_RunFrame_Scale)->Arg(1)->Arg(2)->Arg(4);

// The frame with nothing on in a window that shows a 1920 x 1080 view.
void BM_RunFrame_1920x1080(benchmark::State& state) {
  if (!bench::SetUpEditorWithArtwork(state)) return;
  FitViewToWindow(1920 + 18, 1080 + 38);
  if (View.ShownWidth != 1920 || View.ShownHeight != 1080) {
    state.SkipWithError("the view was not resized");
    return;
  }
  RunFrames(state);
}
BENCHMARK(BM_RunFrame_1920x1080);

void SwitchEverythingOn() {
  Tool.ShowWalkMap = true;
  Tool.ShowAltitudeMap = true;
  Tool.ShowGrid = true;
  Tool.TextOverlayOn = true;
  Tool.EditMode = kPlayersMode;  // the start marker and its preview
  DocumentMap.starts.PlayerStartTable[0] = PlayerStart{400, 300, 25000};
  InputLatch.MouseX = 500;
  InputLatch.MouseY = 400;
}

// Walk map, altitude map, grid, text overlay, start marker and preview, with
// full lists of a busy view: 100 doads of the four kinds and a resource field
// on every square of the view; the other 1574 fields lie outside it.
bool SetUpBusiestView(benchmark::State& state) {
  if (!bench::SetUpEditorWithArtwork(state)) return false;
  SwitchEverythingOn();
  for (int32_t i = 0; i < 100; ++i) {
    PlaceDoad(DocumentMap, kDoadKindsInListOrder[static_cast<size_t>(i % 4)], 32 * (i % 25),
              32 * (i / 25 * 4 + 2));
  }
  for (int32_t i = 0; i < kResourceCapacity; ++i) {
    // The 25 x 19 squares of the view, then rows from 20 on.
    const int32_t column = i < 475 ? i % 25 : (i - 475) % 256;
    const int32_t row = i < 475 ? i / 25 : 20 + (i - 475) / 256;
    PlaceResource(DocumentMap, 32 * column + 16, 32 * row + 16, 2500, 2500);
  }
  return true;
}

void BM_RunFrame_EverythingOn(benchmark::State& state) {
  if (SetUpBusiestView(state)) RunFrames(state);
}
BENCHMARK(BM_RunFrame_EverythingOn);

// Frames of the busiest view that change what does not move from frame to
// frame, each time: a field moved one square (there and back), a one-square
// scroll (right and back, the terrain drawn again), and a held hill key over
// a cell of the view (raised, composed, the view drawn again).
void RunChangingFrames(benchmark::State& state, void (*change)(uint64_t)) {
  RunFrame();
  const uint64_t before = HeapAllocations();
  uint64_t frame = 0;
  for (auto _ : state) {
    change(frame++);
    RunFrame();
    benchmark::ClobberMemory();
  }
  bench::ReportAllocations(state, before);
}

void BM_RunFrame_EverythingOn_FieldMoved(benchmark::State& state) {
  if (!SetUpBusiestView(state)) return;
  RunChangingFrames(state, [](uint64_t frame) {
    DocumentMap.resources.records[200].x += frame % 2 == 0 ? 32 : -32;
  });
}
BENCHMARK(BM_RunFrame_EverythingOn_FieldMoved);

void BM_RunFrame_EverythingOn_Scroll(benchmark::State& state) {
  if (!SetUpBusiestView(state)) return;
  RunChangingFrames(state, [](uint64_t frame) {
    View.ViewOrigin.column = frame % 2 == 0 ? 1 : 0;
    View.ViewDirty = true;
  });
}
BENCHMARK(BM_RunFrame_EverythingOn_Scroll);

void BM_RunFrame_EverythingOn_HeldHillKey(benchmark::State& state) {
  if (!SetUpBusiestView(state)) return;
  InputLatch.RaiseHillArmed = true;
  InputLatch.MouseX = 300;
  InputLatch.MouseY = 200;
  // The frame's own hill step raises the armed key's cell every frame.
  RunChangingFrames(state, [](uint64_t) {});
}
BENCHMARK(BM_RunFrame_EverythingOn_HeldHillKey);

// Everything on with the full lists spread evenly over the whole map, as on
// a finished map: most objects lie outside the view.
bool SetUpFinishedMap(benchmark::State& state) {
  if (!bench::SetUpEditorWithArtwork(state)) return false;
  SwitchEverythingOn();
  for (int32_t i = 0; i < 100; ++i) {
    PlaceDoad(DocumentMap, kDoadKindsInListOrder[static_cast<size_t>(i % 4)],
              32 * (25 * (i % 10) + 3), 32 * (25 * (i / 10) + 5));
  }
  for (int32_t i = 0; i < kResourceCapacity; ++i) {
    const int32_t square = i * 65536 / kResourceCapacity;  // about every 32nd square
    PlaceResource(DocumentMap, 32 * (square % 256) + 16, 32 * (square / 256) + 16, 2500, 2500);
  }
  return true;
}

void BM_RunFrame_EverythingOn_Spread(benchmark::State& state) {
  if (SetUpFinishedMap(state)) RunFrames(state);
}
BENCHMARK(BM_RunFrame_EverythingOn_Spread);

// The longest loop pass with an autosave: the timer's work on the finished
// map with changes it has not written (the whole set to the recovery folder,
// each file flushed to disk before it replaces the old one), then the frame.
void BM_RunFrame_WithAutosave(benchmark::State& state) {
  if (!SetUpFinishedMap(state)) return;
  const std::filesystem::path& stateFolder = bench::BenchFolder("autosave_state");
  const std::string previousState = std::getenv("XDG_STATE_HOME");
  setenv("XDG_STATE_HOME", stateFolder.c_str(), 1);
  RunFrame();
  for (auto _ : state) {
    SetMapModified();
    if (!RunAutosave()) state.SkipWithError("the autosave failed");
    RunFrame();
    benchmark::ClobberMemory();
  }
  EndRecoverySession();
  setenv("XDG_STATE_HOME", previousState.c_str(), 1);
}
BENCHMARK(BM_RunFrame_WithAutosave)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tesk
