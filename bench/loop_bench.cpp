// The editor's loop at both paces (app/frame_pace.h): how long a key press
// takes to reach the window's pixels, and what the open editor costs when
// nobody touches it.
//
// Key to pixels: another thread posts a press and release of G (the grid) to
// the view, as the window system's input arrives from outside the loop, at a
// random moment while the loop turns (at rest: while it sleeps); the time
// runs until the loop has presented the frame that draws the grid.
//
// Idle: the real program, started in the build's bin folder on this
// process's platform (under Xvfb in scripts/bench's second run), left alone
// for 3 seconds, then its CPU time over the next 10 seconds.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "app/frame_pace.h"
#include "app/shell_state.h"
#include "app/start_editor.h"
#include "app/startup_state.h"
#include "bench/child_process.h"
#include "bench/editor_setup.h"
#include "core/editor_state.h"
#include "platform/debug_output.h"
#include "platform/qt/client_area.h"
#include "platform/qt/window_records.h"
#include "platform/window.h"

namespace tesk {
namespace {

using Clock = std::chrono::steady_clock;

FramePace PaceOf(const benchmark::State& state) {
  return state.range(0) == 0 ? FramePace::OnChange : FramePace::Continuous;
}

// A press and a release of G, made on the loop's thread (a key event made
// elsewhere would create the toolkit's keyboard device on the wrong thread)
// and posted from the other one.
struct GridKey {
  QKeyEvent* press = new QKeyEvent(QEvent::KeyPress, Qt::Key_G, Qt::NoModifier, "g");
  QKeyEvent* release = new QKeyEvent(QEvent::KeyRelease, Qt::Key_G, Qt::NoModifier, "g");
  void PostTo(QWidget* view) const {
    QCoreApplication::postEvent(view, press);
    QCoreApplication::postEvent(view, release);
  }
};

void BM_KeyToPixels(benchmark::State& state) {
  if (!bench::AssetTreePresent(state)) return;
  StartWindowSystem();
  SetDebugSink([](std::string_view) {});
  ResetEditorToStartupState();  // whatever the benchmarks before left
  PrepareEditor();
  SetFramePace(PaceOf(state));
  for (int i = 0; i < 3; ++i) RunLoopPass();
  QWidget* view = qtbackend::FindRecord(Shell.MainWindow)->client.data();

  std::atomic<Clock::rep> posted{0};
  std::mt19937 random(19);
  for (auto _ : state) {
    const bool grid = Tool.ShowGrid;
    const auto wait = std::chrono::microseconds(2000 + random() % 2000);
    const GridKey key;
    std::thread input([&] {
      std::this_thread::sleep_for(wait);
      posted = Clock::now().time_since_epoch().count();
      key.PostTo(view);
    });
    while (Tool.ShowGrid == grid && RunLoopTurn()) {
    }
    const Clock::rep shown = Clock::now().time_since_epoch().count();
    input.join();
    state.SetIterationTime(
        std::chrono::duration<double>(Clock::duration(shown - posted.load())).count());
  }
  DestroyWindow(Shell.MainWindow);
  DispatchPendingMessages();
  ResetEditorToStartupState();
  SetDebugSink({});
}
BENCHMARK(BM_KeyToPixels)
    ->ArgName("continuous")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(40)
    ->Unit(benchmark::kMicrosecond);

void BM_IdleEditor(benchmark::State& state) {
  if (!bench::AssetTreePresent(state)) return;
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform == nullptr || std::string_view(platform) != "xcb") {
    state.SkipWithError("measured on an X server only (scripts/bench's Xvfb run)");
    return;
  }
  const std::string folder = std::filesystem::current_path().string();
  std::vector<std::string> arguments;
  if (PaceOf(state) == FramePace::Continuous) arguments.push_back("--continuous");
  for (auto _ : state) {
    const bench::Child editor =
        bench::StartChild(folder + "/tesk-mapedit", arguments, folder, platform);
    std::this_thread::sleep_for(std::chrono::seconds(3));
    const double before = bench::ChildCpuSecondsSoFar(editor);
    std::this_thread::sleep_for(std::chrono::seconds(10));
    const double used = bench::ChildCpuSecondsSoFar(editor) - before;
    bench::WaitForChild(editor, true);
    state.SetIterationTime(used);
    state.counters["core_percent"] = used / 10.0 * 100.0;
  }
}
BENCHMARK(BM_IdleEditor)
    ->ArgName("continuous")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tesk
