// Start-up as the program makes it, from the main window to the first frame
// presented in it, with all artwork, beside decoding the same artwork files
// alone.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/shell_state.h"
#include "app/start_editor.h"
#include "app/startup_state.h"
#include "bench/editor_setup.h"
#include "platform/debug_output.h"
#include "platform/files.h"
#include "platform/image_loader.h"
#include "platform/toolkit.h"
#include "platform/window.h"
#include "render/asset_table.h"

namespace tesk {
namespace {

// Undoes one start-up so that the next begins from the same state. Messages still pending after
// the window's destruction are dispatched before the editor state is reset.
void CloseEditor() {
  DestroyWindow(Shell.MainWindow);
  DispatchPendingMessages();
  ResetEditorToStartupState();
}

// The window system starts once, outside the timing; each iteration then builds the editor and
// runs one loop pass.
void BM_StartupToFirstFrame(benchmark::State& state) {
  if (!bench::AssetTreePresent(state)) return;
  StartWindowSystem();
  SetDebugSink([](std::string_view) {});
  for (auto _ : state) {
    PrepareEditor();
    RunLoopPass();
    // Closing is needed between iterations but is no part of start-up, so the clock stands still
    // for it.
    state.PauseTiming();
    CloseEditor();
    state.ResumeTiming();
  }
  SetDebugSink({});
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond);

// A bitmap of the asset table and the size it is decoded to.
struct ArtFile {
  std::string path;
  uint32_t width, height;
};

// Gathers the list ahead of the timed loop, so building names costs the measurement nothing. Each
// rock set adds kRockMajorCount * kRockMinorCount main tiles and kRockListCount listed ones, and
// each group carries its own target size.
std::vector<ArtFile> BitmapFiles() {
  std::vector<ArtFile> files;
  for (const char* file : kResourceFiles) files.push_back({file, 64, 64});
  files.push_back({kTile005File, kTileSize, kTileSize});
  files.push_back({kTile001File, kTileSize, kTileSize});
  for (uint32_t set = 0; set < kRockTileFolders.size(); ++set) {
    for (uint32_t major = 0; major < kRockMajorCount; ++major) {
      for (uint32_t minor = 0; minor < kRockMinorCount; ++minor) {
        files.push_back({BuildTileName(RockMainPrefix(set), major, minor), kTileSize, kTileSize});
      }
    }
    for (uint32_t j = 0; j < kRockListCount; ++j) {
      files.push_back({RockListName(set, j), kTileSize, kTileSize});
    }
  }
  for (const char* file : kBuildGridFiles) files.push_back({file, kBuildGridSize, kBuildGridSize});
  files.push_back({kPlayerStartFile, kPlayerStartSize, kPlayerStartSize});
  for (const char* file : kRhombusFiles) files.push_back({file, kRhombusWidth, kRhombusHeight});
  return files;
}

// Every bitmap decoded to 565 at its size, every sprite file read whole.
void BM_DecodeArtwork(benchmark::State& state) {
  if (!bench::AssetTreePresent(state)) return;
  const std::vector<ArtFile> files = BitmapFiles();
  DecodedImage image;
  // One buffer of 1 MiB serves every sprite file; its contents are not used, only the reading is
  // timed.
  std::vector<uint8_t> bytes(1 << 20);
  for (auto _ : state) {
    for (const ArtFile& file : files) {
      if (LoadImageFile(file.path, file.width, file.height, &DecodeBitmap, image) !=
          ImageFileStatus::Loaded) {
        state.SkipWithError("decode");
      }
    }
    for (const char* file : kSpriteFiles) {
      FileReader reader;
      if (!OpenFileForReading(file, reader)) state.SkipWithError("sprite");
      // Reads until a call returns 0, so a file larger than the buffer takes several turns, each
      // overwriting the one before.
      while (ReadFileBytes(reader, bytes.data(), static_cast<uint32_t>(bytes.size())) != 0) {
      }
      CloseFile(reader);
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DecodeArtwork)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tesk
