// tesk-map render of the full 256 x 256 default map with objects (an
// 8192 x 8192 PNG) beside Tiled's tmxrasterizer rendering a 256 x 256 map of
// 32 x 32 tiles to PNG, each as a program run, in the same benchmark run,
// with each program's own CPU time and peak memory.
// tmxrasterizer draws the same tiles: its map is the composed square tile
// layer of the set, its tileset the editor's tile strip.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QStandardPaths>
#include <QString>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_folder.h"
#include "bench/child_process.h"
#include "bench/editor_setup.h"
#include "core/map_data.h"
#include "document/document.h"
#include "document/map_file_set.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "platform/debug_output.h"
#include "platform/toolkit.h"
#include "render/art_loading.h"
#include "render/rle_sprite.h"
#include "render/surface_set.h"

namespace tesk {
namespace {

const std::filesystem::path& BenchFolder() {
  return bench::BenchFolder("mapcli");
}

QString ProgramFolder() {
  return QFileInfo(QString::fromStdString(std::filesystem::read_symlink("/proc/self/exe").string()))
      .absolutePath();
}

// The editor's tile strip as a PNG tileset, one tile per row.
void WriteTileset(const std::filesystem::path& path) {
  const Surface& tiles = *Surfaces.TileSurface;
  const QImage strip(reinterpret_cast<const uchar*>(tiles.memory.data()),
                     static_cast<int>(tiles.width), static_cast<int>(tiles.height), tiles.pitch,
                     QImage::Format_RGB16);
  strip.save(QString::fromStdString(path.string()));
}

// A Tiled map of the map's composed square tiles: global tile id = slot + 1.
void WriteTiledMap(const MapData& map, const std::filesystem::path& path) {
  std::ofstream tmx(path);
  tmx << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<map version=\"1.8\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\"256\" "
         "height=\"256\" tilewidth=\"32\" tileheight=\"32\" infinite=\"0\">\n"
         " <tileset firstgid=\"1\" name=\"tiles\" tilewidth=\"32\" tileheight=\"32\" "
         "tilecount=\"1023\" columns=\"1\">\n"
         "  <image source=\"tiles.png\" width=\"32\" height=\"32736\"/>\n"
         " </tileset>\n"
         " <layer id=\"1\" name=\"ground\" width=\"256\" height=\"256\">\n"
         "  <data encoding=\"csv\">\n";
  for (int32_t r = 0; r < 256; ++r) {
    for (int32_t c = 0; c < 256; ++c) {
      tmx << ReadTile(map, c, r).TileSlot() + 1 << (r == 255 && c == 255 ? "" : ",");
    }
    tmx << "\n";
  }
  tmx << "</data>\n </layer>\n</map>\n";
}

// The default map of the start-up with the most objects it holds: 101
// doads of the four kinds, 400 resource fields and all eight start positions;
// saved as a set, with the Tiled map of its tiles beside it. Made once;
// false when the artwork does not load.
bool PrepareFiles() {
  static bool prepared = false, loaded = false;
  if (prepared) return loaded;
  prepared = true;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  StartToolkit();
  SetDebugSink([](std::string_view) {});
  const QString previous = QDir::currentPath();
  QDir::setCurrent(ProgramFolder());  // the artwork lies one level above bin/
  loaded = !InitDisplayWithArtwork(&DecodeBitmap);
  QDir::setCurrent(previous);
  if (!loaded) return false;
  const auto owned = std::make_unique<MapData>();
  MapData& map = *owned;
  bench::MakeStartupMap(map);
  for (int32_t i = 0; i < kDoadCapacity; ++i) {
    PlaceDoad(map, kDoadKindsInListOrder[static_cast<size_t>(i % 4)], 32 * ((i * 37) % 250),
              32 * ((i * 53) % 250));
  }
  for (int32_t i = 0; i < 400; ++i) {
    PlaceResource(map, 32 * ((i * 29) % 256) + 16, 32 * ((i * 41) % 256) + 16, 2500, 2500);
  }
  for (int p = 0; p < kPlayerCount; ++p) {
    map.starts.PlayerStartTable[static_cast<size_t>(p)] =
        PlayerStart{32 * (20 + 60 * (p % 4)) + 16, 32 * (40 + 150 * (p / 4)) + 16, 25000};
  }
  const std::string stem = (BenchFolder() / "default").string();
  SetMapPath(stem + ".isotiles");
  Document.ExtensionOffset = static_cast<uint32_t>(stem.size() + 1);
  WriteMapFiles(map);
  WriteTileset(BenchFolder() / "tiles.png");
  WriteTiledMap(map, BenchFolder() / "default.tmx");
  ReleaseDisplay();
  ResetSpriteSlots();
  return true;
}

// The prepared files, or the benchmark skipped with the reason.
bool FilesReady(benchmark::State& state) {
  if (PrepareFiles()) return true;
  state.SkipWithError("the artwork did not load");
  return false;
}

// tmxrasterizer with the prepared files, or "" with the benchmark skipped.
std::string TmxRasterizer(benchmark::State& state) {
  if (!FilesReady(state)) return {};
  const QString program = QStandardPaths::findExecutable("tmxrasterizer");
  if (program.isEmpty())
    state.SkipWithError("tmxrasterizer is not installed (Debian package tiled)");
  return program.toStdString();
}

// Runs a program to its end in the benchmark's folder on the offscreen
// platform, adding up what the kernel counted for it; false when it did not
// end with status 0.
struct ProgramCounts {
  double cpuSeconds = 0;
  double peakResidentMiB = 0;
};
bool RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                ProgramCounts& counts) {
  const bench::ChildRun run =
      bench::RunChild(program, arguments, BenchFolder().string(), "offscreen");
  counts.cpuSeconds += run.cpuSeconds;
  counts.peakResidentMiB = std::max(counts.peakResidentMiB, run.peakResidentMiB);
  return run.succeeded;
}

// The program's own CPU time per run (the CPU column is the benchmark's
// own, which only waits) and its peak resident memory.
void ReportProgramCounts(benchmark::State& state, const ProgramCounts& counts) {
  state.counters["child_cpu_s"] =
      benchmark::Counter(counts.cpuSeconds, benchmark::Counter::kAvgIterations);
  state.counters["child_peak_MiB"] = counts.peakResidentMiB;
}

void ReportPicture(benchmark::State& state, const char* name) {
  const QSize size = QImageReader(QString::fromStdString((BenchFolder() / name).string())).size();
  state.counters["width"] = size.width();
  state.counters["height"] = size.height();
  state.counters["png_MB"] =
      static_cast<double>(std::filesystem::file_size(BenchFolder() / name)) / 1e6;
}

void BM_TeskMapRender_Default256WithObjects(benchmark::State& state) {
  if (!FilesReady(state)) return;
  const std::string program = ProgramFolder().toStdString() + "/tesk-map";
  ProgramCounts counts;
  for (auto _ : state) {
    if (!RunProgram(program, {"render", "default.isotiles", "-o", "tesk-map.png"}, counts)) {
      state.SkipWithError("tesk-map render failed");
      return;
    }
  }
  ReportPicture(state, "tesk-map.png");
  ReportProgramCounts(state, counts);
}
BENCHMARK(BM_TeskMapRender_Default256WithObjects)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

// Each iteration's time is the program's own CPU time (user and system);
// the counter is its highest peak resident memory.
void MeasureProgramRuns(benchmark::State& state, const std::string& program,
                        const std::vector<std::string>& arguments) {
  double peak = 0;
  for (auto _ : state) {
    const bench::ChildRun run =
        bench::RunChild(program, arguments, BenchFolder().string(), "offscreen");
    if (!run.succeeded) {
      state.SkipWithError((program + " failed").c_str());
      return;
    }
    state.SetIterationTime(run.cpuSeconds);
    peak = std::max(peak, run.peakResidentMiB);
  }
  state.counters["child_peak_MiB"] = peak;
}

std::string ScaleText(int64_t percent) {
  return QString::number(static_cast<double>(percent) / 100).toStdString();
}

// tesk-map render at a scale (the argument, in percent), timed by its CPU.
void BM_TeskMapRenderCpu(benchmark::State& state) {
  if (!FilesReady(state)) return;
  MeasureProgramRuns(
      state, ProgramFolder().toStdString() + "/tesk-map",
      {"render", "default.isotiles", "-o", "scaled.png", "--scale", ScaleText(state.range(0))});
  if (!state.error_occurred()) ReportPicture(state, "scaled.png");
}
BENCHMARK(BM_TeskMapRenderCpu)
    ->Arg(100)
    ->Arg(50)
    ->Arg(25)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

// tmxrasterizer at the same scales, measured the same way.
void BM_TmxRasterizerCpu(benchmark::State& state) {
  if (!FilesReady(state)) return;
  const std::string program = TmxRasterizer(state);
  if (program.empty()) return;
  MeasureProgramRuns(state, program,
                     {"-s", ScaleText(state.range(0)), "default.tmx", "tmx-scaled.png"});
  if (!state.error_occurred()) ReportPicture(state, "tmx-scaled.png");
}
BENCHMARK(BM_TmxRasterizerCpu)
    ->Arg(100)
    ->Arg(25)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

void BM_TmxRasterizer_256x256Tiles(benchmark::State& state) {
  const std::string program = TmxRasterizer(state);
  if (program.empty()) return;
  ProgramCounts counts;
  for (auto _ : state) {
    if (!RunProgram(program, {"default.tmx", "tmxrasterizer.png"}, counts)) {
      state.SkipWithError("tmxrasterizer failed");
      return;
    }
  }
  ReportPicture(state, "tmxrasterizer.png");
  ReportProgramCounts(state, counts);
}
BENCHMARK(BM_TmxRasterizer_256x256Tiles)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace
}  // namespace tesk
