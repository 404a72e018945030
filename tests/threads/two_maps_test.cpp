// Two maps made, edited, composed, analysed and encoded on two threads at
// the same time come out as the same scripts make them one after the other:
// the routines below the shell share nothing between two maps. Composition
// holds both threads inside it at one moment, so the runs really overlap.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <exception>
#include <latch>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "analysis/map_analysis.h"
#include "analysis/map_rules.h"
#include "core/map_data.h"
#include "document/map_file_writers.h"
#include "document/new_map.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "region/region.h"
#include "region/region_flip.h"
#include "terrain/brush.h"
#include "terrain/composition.h"
#include "terrain/mirror.h"
#include "terrain/mirror_placement.h"
#include "terrain/square_strokes.h"
#include "terrain/terrain_editing.h"

namespace tesk {
namespace {

struct MapScript {
  const char* name;
  uint32_t width;
  uint32_t height;
  uint32_t baseAltitude;
  MirrorMode mirror;  // exact for the size
  uint32_t seed;      // of the hill and brush places
};

constexpr std::array<MapScript, 2> kScripts = {{
    {"256 x 256 mirrored both ways", 256, 256, 64, MirrorMode::kBoth, 7},
    {"128 x 96 mirrored about its centre", 128, 96, 80, MirrorMode::kPoint, 11},
}};

// What a script made: the map, its five files, and the results of its steps
// and of the analysis as text.
struct ScriptOutcome {
  std::unique_ptr<MapData> map = std::make_unique<MapData>();
  std::array<std::vector<uint8_t>, 5> files;
  std::string figures;
  // That the script did what it is meant to, so that equal outcomes are
  // not equally empty ones.
  PasteFit paste = PasteFit::kOutsideMap;
  uint32_t hillEditsWritten = 0;
  size_t startsAnalysed = 0;
  bool heldInComposition = false;
};

// The holding of a threaded run: the latch the thread's next composition
// waits at, and whether the thread arrived there.
thread_local std::latch* HoldAt = nullptr;
thread_local bool HeldThere = false;

// The composition hook: once per thread, at the composition the script
// marks, wait until the other thread is inside a composition too.
void HoldInComposition() {
  std::latch* latch = std::exchange(HoldAt, nullptr);
  if (latch == nullptr) return;
  HeldThere = true;
  latch->arrive_and_wait();
}

struct HookInstalled {
  HookInstalled() { CompositionTestHook = &HoldInComposition; }
  ~HookInstalled() { CompositionTestHook = nullptr; }
};

// A square's centre in map pixels.
PixelPoint CentreOf(SquareSpot square) {
  return {32 * square.column + 16, 32 * square.row + 16};
}

void AnalyseAndEncode(const MapData& map, ScriptOutcome& out, std::ostringstream& log) {
  MapAnalysis analysis;
  AnalyzeMap(map, analysis);
  out.startsAnalysed = analysis.starts.size();
  for (const StartReach& start : analysis.starts) {
    log << "player " << start.player << ": " << start.reachableSquares << " squares, "
        << start.reachableFields.fields << " fields (" << start.reachableFields.amount << ")";
    for (const StartRoute& route : start.routes) {
      log << "; to " << route.player << " cost " << route.cost << " narrowest " << route.narrowest
          << " at " << route.chokepoint << " in " << route.path.size();
    }
    log << '\n';
  }
  for (const FairnessFigure& figure : FairnessOf(analysis)) {
    log << figure.name << ' ' << figure.least << " (" << figure.leastPlayer << ") to "
        << figure.greatest << " (" << figure.greatestPlayer << ")\n";
  }
  uint64_t widths = 0;
  for (const uint16_t width : analysis.passageWidth) widths = widths * 31 + width;
  log << "passage widths " << widths << ", unreachable " << analysis.unreachableFields.size()
      << " fields " << analysis.unreachableStarts.size() << " starts\n";
  for (const MapProblem& problem : FindMapProblems(map)) {
    log << problem.rule << ": " << problem.message << '\n';
  }
  out.files = {EncodeTerrainFile(map), EncodeIsoTilesFile(map), EncodeDoadsFile(map),
               EncodeResourcesFile(map), EncodePlayersFile(map)};
}

// The script: a new map; a hill, objects and a start in a block, copied and
// pasted elsewhere and pasted flipped; objects in the mirror; single hill
// edits and mirrored brushes spread over the map; a mirrored painted
// stroke; then the analysis and the five files. hold: the latch of a
// threaded run, held at the composition after the hills.
void RunScript(const MapScript& script, ScriptOutcome& out, std::latch* hold) {
  MapData& map = *out.map;
  std::ostringstream log;
  const uint32_t base = script.baseAltitude;
  FillNewMap(map, script.width, script.height, base);
  const MapMirror mirror = MirrorInEffect(map, static_cast<uint32_t>(script.mirror));
  log << "mirror " << MirrorImagesOf(mirror.mode).size() << " images\n";

  const CellBlock source{{1, 4}, 12, 18, 0};
  const IsoCellRef hill = BlockCell(source, 3, 6);
  for (const HillFootprintCell& part : HillFootprint(hill.column, hill.row)) {
    log << RaiseHillAt(map, part.cell, base, 1);
  }
  log << RaiseHillAt(map, hill, base + 2, 0) << '\n';
  ComposeTerrain(map);
  const SquareSpot from = BlockOrigin(source);
  const auto at = [&](int32_t x, int32_t y) { return SquareSpot{from.column + x, from.row + y}; };
  PlaceDoad(map, 1, 32 * at(25, 12).column, 32 * at(25, 12).row);
  PlaceDoad(map, 3, 32 * at(27, 5).column, 32 * at(27, 5).row);
  PlaceResource(map, CentreOf(at(36, 3)).x, CentreOf(at(36, 3)).y, 1500, 2500);
  log << PlaceStartPositionFor(map, 3, at(44, 13).column, at(44, 13).row) << '\n';

  const Region region = CopyRegion(map, source);
  PlacementReport report;
  out.paste = PlaceRegion(map, region, CellBoxOrigin({14, 40}), report);
  log << "paste " << static_cast<int>(out.paste) << ' ' << PlacementReportText(report) << '\n';
  PlacementReport flipped;
  const PasteFit flippedFit =
      PlaceRegion(map, FlipRegion(region, FlipAxis::kLeftRight), CellBoxOrigin({1, 60}), flipped);
  log << "flipped " << static_cast<int>(flippedFit) << ' ' << PlacementReportText(flipped) << '\n';

  log << PlaceDoadMirrored(map, 4, {20, 30}, mirror).imagesWithoutKind << ' '
      << PlaceDoadMirrored(map, 5, {9, 34}, mirror).imagesWithoutKind << '\n';
  PlaceResourceMirrored(map, {30, 24}, 2500, mirror);
  PlaceStartMirrored(map, 1, {12, 26}, mirror);

  std::minstd_rand pick(script.seed);
  const auto below = [&](uint32_t n) { return static_cast<int32_t>(pick() % n); };
  const uint32_t columns = script.width / 4, rows = script.height;
  for (int edit = 0; edit < 80; ++edit) {
    const IsoCellRef cell{below(columns), below(rows)};
    const uint32_t altitude = base + 2 * static_cast<uint32_t>(below(3));
    const uint32_t tileset = static_cast<uint32_t>(below(2));
    const bool written = edit % 4 == 3 ? LowerHillAt(map, cell, altitude, tileset)
                                       : RaiseHillAt(map, cell, altitude, tileset);
    out.hillEditsWritten += written ? 1 : 0;
    log << written;
  }
  for (uint32_t edit = 0; edit < 12; ++edit) {
    const IsoCellRef centre{below(columns), below(rows)};
    const uint32_t size = 1 + edit % kLargestBrush;
    const bool written = (edit % 3 == 2 ? LowerBrushAt(map, centre, size, mirror, base, 0)
                                        : RaiseBrushAt(map, centre, size, mirror, base + 2, 1))
                             .written;
    out.hillEditsWritten += written ? 1 : 0;
    log << written;
  }
  log << '\n';
  HoldAt = hold;
  ComposeTerrain(map);
  PaintSquaresAlong(map, {40, 700}, {1500, 2100}, TileWord::Make(5, base, false), mirror);

  AnalyseAndEncode(map, out, log);
  out.figures = log.str();
}

// The same script on its own thread, held at its composition with the other.
void RunScriptOnThread(const MapScript& script, ScriptOutcome& out, std::latch& hold,
                       std::exception_ptr& failure) {
  try {
    RunScript(script, out, &hold);
  } catch (...) {
    failure = std::current_exception();
  }
  out.heldInComposition = HeldThere;
  // Each thread arrives once: a thread that never reached its held
  // composition (a failure) arrives on its way out, without waiting, so the
  // other is not held for good.
  if (!HeldThere) hold.count_down();
}

TEST(TwoMapsTest, TwoThreadsMakeTheMapsThatOneAfterTheOtherMakes) {
  std::array<ScriptOutcome, kScripts.size()> alone;
  for (size_t i = 0; i < kScripts.size(); ++i) RunScript(kScripts[i], alone[i], nullptr);
  for (size_t i = 0; i < kScripts.size(); ++i) {
    SCOPED_TRACE(kScripts[i].name);
    EXPECT_EQ(alone[i].paste, PasteFit::kFits);
    EXPECT_GT(alone[i].hillEditsWritten, 20u);
    EXPECT_GE(alone[i].startsAnalysed, 3u);
  }
  ASSERT_NE(alone[0].files, alone[1].files) << "the scripts must make two different maps";

  std::array<ScriptOutcome, kScripts.size()> together;
  std::array<std::exception_ptr, kScripts.size()> failures;
  {
    const HookInstalled hook;
    std::latch hold(kScripts.size());
    std::vector<std::thread> threads;
    for (size_t i = 0; i < kScripts.size(); ++i) {
      threads.emplace_back(RunScriptOnThread, std::cref(kScripts[i]), std::ref(together[i]),
                           std::ref(hold), std::ref(failures[i]));
    }
    for (std::thread& thread : threads) thread.join();
  }

  constexpr std::array<const char*, 5> kFileNames = {"terrain", "isotiles", "doads", "resources",
                                                     "players"};
  for (size_t i = 0; i < kScripts.size(); ++i) {
    SCOPED_TRACE(kScripts[i].name);
    ASSERT_FALSE(failures[i]);
    EXPECT_TRUE(together[i].heldInComposition) << "the threads did not overlap in composition";
    EXPECT_EQ(FirstDifference(*alone[i].map, *together[i].map), std::nullopt);
    for (size_t file = 0; file < kFileNames.size(); ++file) {
      EXPECT_TRUE(alone[i].files[file] == together[i].files[file]) << kFileNames[file];
    }
    EXPECT_EQ(alone[i].figures, together[i].figures);
  }
}

}  // namespace
}  // namespace tesk
