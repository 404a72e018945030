// A long session: random input, as the window procedure records it, drives
// the editor through its real frame steps with the generated artwork. Keys
// (hills raised and lowered at random places and altitudes, tile sets,
// overlays, doad kinds, removals), clicks that paint, pick and place,
// scrolling, mode changes and New Map; every few thousand frames the map is
// saved to a temporary folder and opened again. Nothing may crash (the
// sanitizer build runs it too, with fewer frames), every saved set must read
// back to the map that was saved, and the memory must stay flat.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "app/frame_pipeline.h"
#include "app/startup_map.h"
#include "app/startup_state.h"
#include "map/document.h"
#include "map/editor_state.h"
#include "map/map_file_report.h"
#include "map/new_map.h"
#include "map/open_save.h"
#include "platform/debug_output.h"
#include "platform/file_dialog.h"
#include "platform/key_state.h"
#include "platform/message_box.h"
#include "platform/window_caption.h"
#include "support/display_with_artwork.h"
#include "support/map_document.h"
#include "terrain/geometry.h"

namespace tesk {
namespace {
namespace fs = std::filesystem;

// 200,000 frames; the sanitizer build runs 40,000 to stay within its time.
// TESK_SOAK_FRAMES sets another count.
uint32_t FramesToDrive() {
  if (const char* frames = std::getenv("TESK_SOAK_FRAMES")) return std::stoul(frames);
  return std::getenv("TESK_SANITIZER_BUILD") != nullptr ? 40000 : 200000;
}
constexpr uint32_t kSaveEvery = 4000;
constexpr uint32_t kNewMapEvery = 25000;

// Kilobytes of "VmHWM" (peak) or "VmRSS" (now) from /proc/self/status.
uint64_t MemoryKilobytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field + ":")) return std::stoull(line.substr(field.size() + 1));
  }
  return 0;
}

// The keys the commands know, and how long a press lasts at most.
struct KeyKind {
  uint32_t code;
  uint32_t longestHold;  // frames
};
constexpr std::array<KeyKind, 22> kKeys = {{
    {vk::kSpace, 3},
    {vk::kInsert, 3},
    {vk::kHome, 3},
    {vk::kEnd, 3},
    {vk::kPageUp, 3},
    {vk::kPageDown, 3},
    {vk::kBackspace, 3},
    {vk::kEscape, 3},
    {'1', 3},
    {'2', 3},
    {'3', 3},
    {'4', 3},
    {'5', 3},
    {'6', 3},
    {'7', 200},
    {'8', 200},
    {'9', 3},
    {'G', 3},
    {'X', 3},
    {vk::kShift, 20},
    {'Q', 3},
    {'W', 3},
}};
constexpr std::array<uint32_t, 9> kPaintKeys = {'Q', 'W', 'E', 'R', 'T', 'Y', 'U', 'I', 'O'};

class SoakTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetEditorToStartupState();
    folder = fs::temp_directory_path() / "tesk_soak";
    fs::remove_all(folder);
    fs::create_directories(folder);
    SetDebugSink([](std::string_view) {});
    SetWindowCaptionHandler([](std::string_view) {});
    SetMessageBoxHandler(
        [this](std::string_view text, std::string_view) { messages.emplace_back(text); });
    SetFileDialogHandler([this](const FileDialogRequest&, std::string& path) {
      path = dialogAnswer;
      return true;
    });
    StartDisplayWithArtwork();
    BuildStartupMap();
  }
  void TearDown() override {
    SetFileDialogHandler({});
    SetMessageBoxHandler({});
    SetWindowCaptionHandler({});
    SetDebugSink({});
    ResetEditorToStartupState();
    fs::remove_all(folder);
  }

  uint32_t Random(uint32_t below) {
    return std::uniform_int_distribution<uint32_t>(0, below - 1)(rng);
  }
  bool Chance(double p) { return std::bernoulli_distribution(p)(rng); }

  void Press(uint32_t key, uint32_t holdFrames) {
    InputLatch.KeyDownCode = key;
    InputLatch.KeyDownPending = 1;
    SetKeyHeld(key, true);
    releases.push_back({frame + std::max(holdFrames, 1u), key});
  }
  void ReleaseDueKeys() {
    for (auto it = releases.begin(); it != releases.end();) {
      if (it->first > frame) {
        ++it;
        continue;
      }
      InputLatch.KeyUpCode = it->second;
      InputLatch.KeyUpPending = 1;
      SetKeyHeld(it->second, false);
      it = releases.erase(it);
    }
  }
  // Squares whose word a saved set cannot give back: the composition of an
  // open redraws them from the cells. Painted squares, and the footprints of doads that
  // are no longer listed.
  void MarkSquare(uint32_t column, uint32_t row) {
    if (column < 256 && row < 256) redrawnByOpen.set(row * 256 + column);
  }
  void MarkFootprint(const DoadRecord& doad) {
    for (int32_t r = 0; r < 8; ++r) {
      for (int32_t c = 0; c < 8; ++c) {
        MarkSquare(static_cast<uint32_t>(doad.x / 32 + c), static_cast<uint32_t>(doad.y / 32 + r));
      }
    }
  }
  void MarkListedFootprints() {
    for (int32_t i = 0; i <= DoadList.LastIndex; ++i) MarkFootprint(DoadList.records[i]);
  }

  // The squares in which two maps differ, for a failure message.
  static std::string DifferentSquares(const MapDocument& a, const MapDocument& b) {
    std::string text;
    int count = 0;
    for (uint32_t i = 0; i < 65536; ++i) {
      if (a.grids.TileGrid[i] == b.grids.TileGrid[i]) continue;
      if (++count <= 5) {
        char line[80];
        std::snprintf(line, sizeof line, "square %u,%u: %08X, then %08X; ", i % 256, i / 256,
                      a.grids.TileGrid[i].word, b.grids.TileGrid[i].word);
        text += line;
      }
    }
    return text + std::to_string(count) + " squares differ";
  }

  // One frame's worth of what a designer does, recorded in the latch as the
  // window procedure would, then the frame.
  void DriveOneFrame() {
    ReleaseDueKeys();
    if (Chance(0.3)) {
      InputLatch.MouseX = Chance(0.2) ? Random(800) : (InputLatch.MouseX + 790 + Random(21)) % 800;
      InputLatch.MouseY = Chance(0.2) ? Random(608) : (InputLatch.MouseY + 598 + Random(21)) % 608;
    }
    if (Chance(0.03)) {
      InputLatch.LeftDownPending = 1;
      if (Chance(0.5)) {
        const uint32_t paint = kPaintKeys[Random(kPaintKeys.size())];
        SetKeyHeld(paint, true);
        releases.push_back({frame + 1, paint});
      }
    }
    if (Chance(0.03)) InputLatch.RightDownPending = 1;
    if (Chance(0.04)) {
      const KeyKind key = kKeys[Random(kKeys.size())];
      Press(key.code, 1 + Random(key.longestHold));
      ++keys;
    }
    if (Chance(0.005)) {  // the scroll bars
      Editor.ViewOrigin.column = Random(std::max<uint32_t>(Map.MapWidth, 25) - 24);
      Editor.ViewOrigin.row = Random(std::max<uint32_t>(Map.MapHeight, 19) - 18);
      Editor.ViewDirty = 1;
    }
    if (Chance(0.002)) Editor.EditMode = Random(5);  // the Options dialog
    // Backspace in Doads mode drops the last doad, but not its footprint:
    // the last one listed, or the one a right click of this frame places.
    if (InputLatch.KeyDownPending == 1 && InputLatch.KeyDownCode == vk::kBackspace &&
        Editor.EditMode == kDoadsMode) {
      if (DoadList.LastIndex >= 0) MarkFootprint(DoadList.records[DoadList.LastIndex]);
      if (InputLatch.RightDownPending == 1) {
        const SquareTile square =
            ViewToSquareTile(InputLatch.MouseX, InputLatch.MouseY, Editor.ViewOrigin);
        MarkFootprint(DoadRecord{Editor.CurrentDoadKind, static_cast<int32_t>(32 * square.column),
                                 static_cast<int32_t>(32 * square.row), 1});
      }
    }
    // A click while a letter key is held paints the square under the mouse.
    if (InputLatch.LeftDownPending == 1 &&
        std::any_of(kPaintKeys.begin(), kPaintKeys.end(), IsKeyHeld)) {
      const SquareTile square =
          ViewToSquareTile(InputLatch.MouseX, InputLatch.MouseY, Editor.ViewOrigin);
      MarkSquare(square.column, square.row);
    }
    hillSteps += Editor.RaiseHillArmed | Editor.LowerHillArmed;
    clicks += InputLatch.LeftDownPending + InputLatch.RightDownPending;
    RunFrame();
    mostDoads = std::max(mostDoads, DoadList.LastIndex + 1);
    mostResources = std::max(mostResources, ResourceList.LastIndex + 1);
    ++frame;
  }

  void StartRandomNewMap() {
    // New Map composes with the old list's footprints, then empties it.
    redrawnByOpen.reset();
    MarkListedFootprints();
    StartNewMap(NewMapSideFromEntry(1 + Random(300)), NewMapSideFromEntry(1 + Random(300)),
                NewMapAltitudeFromEntry(Random(300)));
    ++newMaps;
  }

  // Saves under a new name, opens that set again and requires the map that
  // was saved: every part, and every square but those an open redraws. Saved
  // and opened once more, the opened map stays exactly as it is.
  void SaveAndReopen() {
    const fs::path set = folder / ("soak" + std::to_string(saves % 3));
    dialogAnswer = set.string() + ".isotiles";
    SaveMapAs();
    ASSERT_TRUE(MapFileReport.failures.empty()) << "frame " << frame;
    TakeMapDocument(saved);
    OpenMap();
    ASSERT_TRUE(MapFileReport.failures.empty()) << "frame " << frame;
    TakeMapDocument(opened);
    for (uint32_t i = 0; i < 65536; ++i) {
      if (redrawnByOpen.test(i)) opened.grids.TileGrid[i] = saved.grids.TileGrid[i];
    }
    // The open recomputes the altitude range from the cells; the edits had
    // widened it with every altitude they were asked for.
    ASSERT_GE(opened.map.MinAltitude, saved.map.MinAltitude) << "frame " << frame;
    ASSERT_LE(opened.map.MaxAltitude, saved.map.MaxAltitude) << "frame " << frame;
    opened.map.MinAltitude = saved.map.MinAltitude;
    opened.map.MaxAltitude = saved.map.MaxAltitude;
    ASSERT_EQ(FirstDifference(opened, saved), "")
        << "frame " << frame << ", " << DifferentSquares(saved, opened);

    TakeMapDocument(opened);
    dialogAnswer = (folder / "again").string() + ".isotiles";
    SaveMapAs();
    OpenMap();
    TakeMapDocument(again);
    ASSERT_EQ(FirstDifference(again, opened), "") << "frame " << frame;
    ASSERT_TRUE(messages.empty()) << messages.front();
    redrawnByOpen.reset();
    ++saves;
  }

  fs::path folder;
  std::mt19937 rng{20260101};
  uint32_t frame = 0, saves = 0, newMaps = 0, hillSteps = 0, clicks = 0, keys = 0;
  int32_t mostDoads = 0, mostResources = 0;
  std::vector<std::pair<uint32_t, uint32_t>> releases;  // frame, key
  std::bitset<65536> redrawnByOpen;
  std::vector<std::string> messages;
  std::string dialogAnswer;
  MapDocument saved, opened, again;
};

TEST_F(SoakTest, RandomInputForManyFramesLosesNothingAndKeepsMemoryFlat) {
  const uint32_t frames = FramesToDrive();
  const uint64_t startPeak = MemoryKilobytes("VmHWM");
  const uint64_t startResident = MemoryKilobytes("VmRSS");
  uint64_t warmPeak = 0;
  while (frame < frames) {
    DriveOneFrame();
    if (frame % kNewMapEvery == 0 && frame < frames) StartRandomNewMap();
    if (frame % kSaveEvery == 0) {
      SaveAndReopen();
      if (HasFatalFailure()) return;
      if (frame == kSaveEvery) warmPeak = MemoryKilobytes("VmHWM");
    }
  }
  const uint64_t endPeak = MemoryKilobytes("VmHWM");
  const uint64_t endResident = MemoryKilobytes("VmRSS");
  std::printf(
      "soak: %u frames, %u key presses, %u clicks, %u frames of hill steps, %u new maps, up to "
      "%d doads and %d resource fields, %u saves read back; peak resident %llu kB at the start, "
      "%llu kB after %u frames, %llu kB at the end; resident %llu kB at the start, %llu kB at "
      "the end\n",
      frame, keys, clicks, hillSteps, newMaps, mostDoads, mostResources, saves,
      static_cast<unsigned long long>(startPeak), static_cast<unsigned long long>(warmPeak),
      kSaveEvery, static_cast<unsigned long long>(endPeak),
      static_cast<unsigned long long>(startResident), static_cast<unsigned long long>(endResident));
  RecordProperty("frames", static_cast<int>(frame));
  RecordProperty("peak_kb_start", static_cast<int>(startPeak));
  RecordProperty("peak_kb_end", static_cast<int>(endPeak));
  EXPECT_EQ(saves, frames / kSaveEvery);
  // Nothing is allocated per frame or per edit; after the first frames and
  // the first save and open, the peak does not grow (the sanitizer keeps
  // freed memory aside, so there it is only reported).
  if (std::getenv("TESK_SANITIZER_BUILD") == nullptr && frames > kSaveEvery) {
    EXPECT_LE(endPeak, warmPeak + 8 * 1024) << "the peak resident size grew during the session";
  }
}

}  // namespace
}  // namespace tesk
