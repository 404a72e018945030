// Saving and opening a full map (all five files, each flushed to disk before
// it replaces the old one), beside writing the same bytes to the same files
// with plain stdio, each flushed to disk, and reading them back.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_folder.h"
#include "bench/editor_setup.h"
#include "core/map_data.h"
#include "document/document.h"
#include "document/map_file_set.h"
#include "objects/doads.h"
#include "objects/resources.h"
#include "platform/debug_output.h"

namespace tesk {
namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 5> kExtensions = {
    kTerrainExtension, kIsoTilesExtension, kDoadsExtension, kResourcesExtension, kPlayersExtension};

fs::path SetFile(std::string_view extension) {
  return bench::BenchFolder("map_files") / ("bench." + std::string(extension));
}

// The default map with every list full: 101 doads, 2049 resource fields and
// all eight start positions; MapPath names the set in the bench folder.
std::unique_ptr<MapData> MakeFullMap() {
  SetDebugSink([](std::string_view) {});
  auto map = std::make_unique<MapData>();
  bench::MakeStartupMap(*map);
  bench::FillEveryObjectList(*map);
  const std::string path = SetFile(kIsoTilesExtension).string();
  SetMapPath(path);
  Document.ExtensionOffset = static_cast<uint32_t>(path.rfind('.') + 1);
  Document.UntitledFlag = 0;
  return map;
}

void BM_MapFilesWriteRead(benchmark::State& state) {
  const std::unique_ptr<MapData> map = MakeFullMap();
  for (auto _ : state) {
    WriteMapFiles(*map);
    ReadMapFiles(*map, bench::kStartupTool.CurrentAltitude);
    benchmark::ClobberMemory();
  }
  if (map->doads.LastIndex != kDoadCapacity - 1 ||
      map->resources.LastIndex != kResourceCapacity - 1) {
    state.SkipWithError("the map did not come back whole");
  }
  SetDebugSink({});
}
BENCHMARK(BM_MapFilesWriteRead)->Unit(benchmark::kMillisecond);

std::vector<char> FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void BM_StdioWriteRead(benchmark::State& state) {
  WriteMapFiles(*MakeFullMap());
  std::array<std::vector<char>, kExtensions.size()> contents;
  for (size_t i = 0; i < kExtensions.size(); ++i) contents[i] = FileBytes(SetFile(kExtensions[i]));
  std::vector<char> readBack;
  for (auto _ : state) {
    for (size_t i = 0; i < kExtensions.size(); ++i) {
      const std::string path = SetFile(kExtensions[i]).string();
      std::FILE* out = std::fopen(path.c_str(), "wb");
      std::fwrite(contents[i].data(), 1, contents[i].size(), out);
      std::fflush(out);
      fsync(fileno(out));
      std::fclose(out);
    }
    for (size_t i = 0; i < kExtensions.size(); ++i) {
      const std::string path = SetFile(kExtensions[i]).string();
      std::FILE* in = std::fopen(path.c_str(), "rb");
      readBack.resize(contents[i].size());
      if (std::fread(readBack.data(), 1, readBack.size(), in) != readBack.size()) {
        state.SkipWithError("short read");
      }
      std::fclose(in);
    }
    benchmark::ClobberMemory();
  }
  SetDebugSink({});
}
BENCHMARK(BM_StdioWriteRead)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tesk
