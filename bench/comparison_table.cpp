/*
 * Collects the time of each benchmark as the library reports it and prints a Markdown table that
 * sets chosen benchmarks against a reference and a goal. MedianCollector passes the runs on to the
 * console reporter and stores one Measured per run name, preferring the median over single runs.
 * PrintComparisonTable then looks up both names of each row in kComparisons, so it has to be
 * called after the benchmarks have run. Times are held in nanoseconds throughout, whatever unit a
 * benchmark reports in.
 */
#include "bench/comparison_table.h"

#include <unistd.h>

#include <array>
#include <cstdio>

namespace tesk::bench {
namespace {

// A row of the table: the work, its reference in the same run, and the goal
// (at most goalRatio times the reference, and under goalNanoseconds when set).
struct Comparison {
  const char* work;
  // This and `reference` are keys into the collected results, so they must match the full run
  // name, arguments and suffixes such as /iterations:40/manual_time included.
  const char* benchmark;
  const char* reference;
  double goalRatio;
  double goalNanoseconds;
};

// Marks a goal as not set, which works because zero is no useful limit for a ratio or a time.
constexpr double kNone = 0;

// The array size is written by hand and has to change with the rows. A benchmark may be the work
// of one row and the reference of another, as BM_HeldHillKey/1 is, so renaming one can affect
// several rows. A name that matches no run drops its row without a message.
constexpr std::array<Comparison, 38> kComparisons = {{
    {"RunFrame, default map, nothing on", "BM_RunFrame_NothingOn", "Memcpy/frame_bytes", 2.0,
     kNone},
    {"RunFrame, everything on, full lists over the map", "BM_RunFrame_EverythingOn_Spread",
     "Memcpy/frame_bytes", 6.0, kNone},
    {"RunFrame, everything on, a field on every view square", "BM_RunFrame_EverythingOn",
     "Memcpy/frame_bytes", 6.0, kNone},
    // Frames that change the kept layers every time; compared with the frames
    // of before the layers were kept in bench/README.md.
    {"RunFrame, everything on, every view square's field, a field moved every frame",
     "BM_RunFrame_EverythingOn_FieldMoved", "Memcpy/frame_bytes", kNone, 16.7e6},
    {"RunFrame, everything on, every view square's field, a one-square scroll every frame",
     "BM_RunFrame_EverythingOn_Scroll", "Memcpy/frame_bytes", kNone, 16.7e6},
    {"RunFrame, everything on, every view square's field, a hill key held",
     "BM_RunFrame_EverythingOn_HeldHillKey", "Memcpy/frame_bytes", kNone, 16.7e6},
    {"Loop pass with an autosave, full lists over the map", "BM_RunFrame_WithAutosave",
     "BM_RunFrame_EverythingOn_Spread", kNone, 16.7e6},
    {"RunFrame at 1920 x 1080, nothing on", "BM_RunFrame_1920x1080", "Memcpy/frame_bytes_1920x1080",
     2.0, kNone},
    {"RunFrame at 1:2, nothing on", "BM_RunFrame_Scale/2", "BM_RunFrame_Scale/1", 2.0, kNone},
    {"RunFrame at 1:4, nothing on", "BM_RunFrame_Scale/4", "BM_RunFrame_Scale/1", 2.0, kNone},
    {"ComposeTerrain, 128 levels", "BM_ComposeTerrain/128", "BM_ComposeTerrain/1", 1.5, kNone},
    {"Held hill key, 1 level", "BM_HeldHillKey/1", "BM_ComposeTerrain/1", kNone, 1e6},
    {"Held hill key, 128 levels", "BM_HeldHillKey/128", "BM_HeldHillKey/1", 1.5, 1e6},
    {"Undo of a one-cell raise", "BM_UndoEdit/0", "BM_HeldHillKey/1", kNone, 1e6},
    {"Redo of a one-cell raise", "BM_RedoEdit/0", "BM_HeldHillKey/1", kNone, 1e6},
    {"Undo of a stroke across the whole map", "BM_UndoEdit/1", "BM_HeldHillKey/1", kNone, 5e6},
    {"Redo of a stroke across the whole map", "BM_RedoEdit/1", "BM_HeldHillKey/1", kNone, 5e6},
    {"Undo of an Open of a full map", "BM_UndoEdit/2", "BM_HeldHillKey/1", kNone, 5e6},
    {"Redo of an Open of a full map", "BM_RedoEdit/2", "BM_HeldHillKey/1", kNone, 5e6},
    {"End of a step that changed nothing", "BM_EndOfStep/3", "BM_MemcmpShadowBytes", 2.0, kNone},
    {"End of a one-cell raise", "BM_EndOfStep/0", "BM_HeldHillKey/1", kNone, 1e6},
    {"End of a stroke across the whole map", "BM_EndOfStep/1", "BM_EndOfStep/3", kNone, 5e6},
    {"End of an Open of a full map", "BM_EndOfStep/2", "BM_EndOfStep/3", kNone, 5e6},
    {"Copy and place a 128 x 128 region of a 256 x 256 map", "BM_CopyAndPlaceRegion",
     "BM_ComposeTerrain/1", kNone, 20e6},
    {"DrawTerrainView (475 tile copies)", "BM_DrawTerrainView", "Memcpy/view_bytes", 2.0, kNone},
    {"WriteMapFiles + ReadMapFiles, full map", "BM_MapFilesWriteRead", "BM_StdioWriteRead", 1.5,
     kNone},
    {"Start-up to the first presented frame", "BM_StartupToFirstFrame", "BM_DecodeArtwork", 1.3,
     kNone},
    {"PresentFrame into the window", "BM_PresentFrame", "BM_DrawQImage", 1.5, kNone},
    {"Analysis of a 256 x 256 map, eight starts", "BM_AnalyzeMap_EightStarts",
     "BM_FloodFill_WalkFlags", kNone, 50e6},
    {"Diff of two 256 x 256 sets, read from disk", "BM_DiffMapSets", "BM_ReadTwoMapSets", kNone,
     50e6},
    {"Merge of three 256 x 256 sets, read from disk", "BM_MergeMapSets", "BM_DiffMapSets", 3.0,
     kNone},
    {"Problem refresh, map unchanged", "BM_RefreshMapProblems/0", "Memcpy/frame_bytes", 0.2, kNone},
    {"Problem refresh, a field moved every pass", "BM_RefreshMapProblems/1", "Memcpy/frame_bytes",
     kNone, 1e6},
    {"RunFrame, Reachability on, map unchanged", "BM_RunFrame_Reachability/0",
     "BM_RunFrame_NothingOn", 3.0, kNone},
    {"RunFrame, Reachability on, a square painted every frame", "BM_RunFrame_Reachability/1",
     "BM_RunFrame_NothingOn", kNone, 16.7e6},
    {"Key press to changed pixels, resting loop",
     "BM_KeyToPixels/continuous:0/iterations:40/manual_time",
     "BM_KeyToPixels/continuous:1/iterations:40/manual_time", kNone, 3e6},
    {"Idle editor: CPU time in 10 s, resting loop",
     "BM_IdleEditor/continuous:0/iterations:1/repeats:1/manual_time",
     "BM_IdleEditor/continuous:1/iterations:1/repeats:1/manual_time", kNone, 0.2e9},
    {"tesk-map render --scale 0.25: CPU time", "BM_TeskMapRenderCpu/25/iterations:3/manual_time",
     "BM_TmxRasterizerCpu/25/iterations:3/manual_time", 1.0, kNone},
}};

// The adjusted time is per iteration and in the run's own unit. The multiplier is units per
// second, so 2.5 in milliseconds becomes 2.5 / 1000 * 1e9 = 2.5e6 ns.
double Nanoseconds(const benchmark::BenchmarkReporter::Run& run) {
  return run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
}

// The unit is chosen before rounding: 16.7e6 gives "16.70 ms", 1500 gives "1.5 µs" and 999 gives
// "999 ns".
std::string Duration(double nanoseconds) {
  char text[32];
  if (nanoseconds >= 1e6) {
    std::snprintf(text, sizeof text, "%.2f ms", nanoseconds / 1e6);
  } else if (nanoseconds >= 1e3) {
    std::snprintf(text, sizeof text, "%.1f µs", nanoseconds / 1e3);
  } else {
    std::snprintf(text, sizeof text, "%.0f ns", nanoseconds);
  }
  return text;
}

// Joins the goals that are set: a ratio of 1.5 with 1e6 ns gives "<= 1.5x, < 1.00 ms". The signs
// match the comparisons in PrintComparisonTable, where the ratio may equal its limit and the time
// may not.
std::string GoalText(const Comparison& row) {
  std::string goal;
  char text[32];
  if (row.goalRatio != kNone) {
    std::snprintf(text, sizeof text, "<= %.1fx", row.goalRatio);
    goal = text;
  }
  if (row.goalNanoseconds != kNone) {
    if (!goal.empty()) goal += ", ";
    goal += "< " + Duration(row.goalNanoseconds);
  }
  return goal;
}

}  // namespace

// Plain tabular output keeps colour escape codes out of a report sent to a file or pipe.
MedianCollector::MedianCollector()
    : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

// The library may call this several times for one benchmark, with single runs and with aggregates,
// so the choice between them has to be remembered across calls in fromMedian_.
void MedianCollector::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    // A failed or skipped run stores nothing, so its name may be absent from the results and the
    // table leaves out the rows that need it.
    if (run.error_occurred) continue;
    const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    // Mean, standard deviation and other aggregates share the run name with the median and would
    // overwrite it.
    if (run.run_type == Run::RT_Aggregate && !median) continue;
    const std::string name = run.run_name.str();
    // A single run does not replace a median already stored. Until a median arrives, each single
    // run replaces the one before; looking up a new name inserts false, which lets the first one
    // through.
    if (!median && fromMedian_[name]) continue;
    fromMedian_[name] = median;
    Measured& measured = results_[name];
    measured.nanoseconds = Nanoseconds(run);
    // Without this counter the field keeps its -1, which the table shows as a dash.
    const auto allocations = run.counters.find("allocs/iter");
    if (allocations != run.counters.end()) measured.allocations = allocations->second.value;
  }
}

void PrintComparisonTable(const std::map<std::string, Measured>& results) {
  std::printf("\n| Work | Median | Reference | Median | Ratio | Goal | Met | Allocations |\n");
  std::printf("|---|---|---|---|---|---|---|---|\n");
  for (const Comparison& row : kComparisons) {
    const auto work = results.find(row.benchmark);
    const auto reference = results.find(row.reference);
    // With a benchmark filter either side may not have run, and a ratio needs both.
    if (work == results.end() || reference == results.end()) continue;
    // A work of 12 ms against a reference of 10 ms gives 1.20, which meets a ratio goal of 1.5 but
    // not one of 1.0.
    const double ratio = work->second.nanoseconds / reference->second.nanoseconds;
    // A goal that is not set counts as met, and a row with both goals must meet both.
    const bool met =
        (row.goalRatio == kNone || ratio <= row.goalRatio) &&
        (row.goalNanoseconds == kNone || work->second.nanoseconds < row.goalNanoseconds);
    std::string allocations = "-";
    // Zero is a real count and prints as "0 per run"; only the negative default means not counted.
    if (work->second.allocations >= 0) {
      char text[32];
      std::snprintf(text, sizeof text, "%g per run", work->second.allocations);
      allocations = text;
    }
    std::printf("| %s | %s | %s | %s | %.2fx | %s | %s | %s |\n", row.work,
                Duration(work->second.nanoseconds).c_str(), row.reference,
                Duration(reference->second.nanoseconds).c_str(), ratio, GoalText(row).c_str(),
                met ? "yes" : "**no**", allocations.c_str());
  }
}

}  // namespace tesk::bench
