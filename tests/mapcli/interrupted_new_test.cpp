// tesk-map new, which saves as the editor's Save As does, killed with
// SIGKILL at a table of moments over an old set that differs from the new
// one in every file. The open that follows finds the whole old set or the
// whole new set and nothing beside it, whenever the kill came.
#include <signal.h>

#include <QCoreApplication>
#include <QProcess>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <thread>

#include "document/map_file_report.h"
#include "document/open_save.h"
#include "mapcli/mapcli_fixture.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"

namespace tesk {
namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Folder = std::map<std::string, std::string>;

class InterruptedNewTest : public MapCliTest {
 protected:
  Folder Contents() const {
    Folder files;
    for (const auto& entry : fs::directory_iterator(folder)) {
      std::ifstream in(entry.path(), std::ios::binary);
      files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
    }
    return files;
  }
  void Restore(const Folder& files) const {
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& [name, bytes] : files) std::ofstream(folder / name, std::ios::binary) << bytes;
  }
  // Starts tesk-map new and kills it after delay; true when it was killed
  // before it ended.
  bool NewKilledAfter(Clock::duration delay) const {
    QProcess process;
    process.setWorkingDirectory(QString::fromStdString(folder.string()));
    process.start(QCoreApplication::applicationDirPath() + "/tesk-map",
                  {"new", "m", "--size", "64x64", "--altitude", "32"});
    EXPECT_TRUE(process.waitForStarted());
    std::this_thread::sleep_for(delay);
    ::kill(static_cast<pid_t>(process.processId()), SIGKILL);
    EXPECT_TRUE(process.waitForFinished());
    return process.exitStatus() == QProcess::CrashExit;
  }
};

TEST_F(InterruptedNewTest, KilledAtAnyMomentItLeavesTheWholeOldOrTheWholeNewSet) {
  StartFromStartupMap();
  PlaceDoad(map, 1, 320, 320);
  PlaceResource(map, 1296, 1296, 2500, 2500);
  map.starts.PlayerStartTable[0] = PlayerStart{656, 656, 25000};
  SaveSet("m");
  const Folder oldFiles = Contents();
  const Clock::time_point start = Clock::now();
  ASSERT_EQ(Run({"new", "m", "--size", "64x64", "--altitude", "32"}).exitCode, 0);
  const Clock::duration whole = Clock::now() - start;
  const Folder newFiles = Contents();
  ASSERT_EQ(oldFiles.size(), 5u);
  ASSERT_EQ(newFiles.size(), 5u);
  for (const auto& [name, bytes] : oldFiles) EXPECT_NE(bytes, newFiles.at(name)) << name;

  // Moments from the start to a fifth past the run's length.
  constexpr int kMoments = 100;
  int kills = 0, old = 0, fresh = 0, finishedByTheOpen = 0, mixed = 0;
  for (int i = 0; i < kMoments; ++i) {
    Restore(oldFiles);
    const auto delay = whole * 6 / 5 * i / kMoments;
    kills += NewKilledAfter(delay);
    StartFromStartupMap();
    const MapSetReport report = OpenMapSet(map, Path("m.isotiles"), kStartupTool.CurrentAltitude);
    const Folder now = Contents();
    const bool isOld = now == oldFiles, isNew = now == newFiles;
    EXPECT_TRUE(isOld || isNew) << "moment " << i << ": " << now.size() << " files";
    EXPECT_TRUE(MapFileFailures(report).empty()) << "moment " << i;
    old += isOld;
    fresh += isNew;
    mixed += !isOld && !isNew;
    finishedByTheOpen += report.interruptedSave.outcome != FileSetRecovery::kNone;
  }
  EXPECT_EQ(mixed, 0);
  std::printf(
      "tesk-map new killed at %d moments over %.0f ms: %d kills, %d old sets, %d new sets, %d "
      "interrupted saves finished or undone by the next open, %d mixed sets\n",
      kMoments, std::chrono::duration<double, std::milli>(whole * 6 / 5).count(), kills, old, fresh,
      finishedByTheOpen, mixed);
}

}  // namespace
}  // namespace tesk
