// Long sessions of the real program on the offscreen platform: random
// input, as a designer gives it, reaches the editor through its window, its
// Options dialog and its menu, and each pass of the loop runs a frame,
// presents it and refreshes the mini-map. Keys (hills raised and lowered at
// random places and altitudes, tile sets, overlays, doad kinds, removals),
// clicks that paint, pick and place, the scroll bars, mode changes and New
// Map; every few thousand frames the map is saved to a temporary folder and
// opened again. Nothing may crash (the sanitizer build runs it too, with
// fewer frames), every saved set must read back to the map that was saved,
// and the memory must stay flat. Four sessions with their own random
// sequences run side by side: 200,000 frames in all.
#include <unistd.h>

#include <QAbstractSlider>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/document_map.h"
#include "app/options_refresh.h"
#include "app/resources.h"
#include "e2e/editor_window_fixture.h"
#include "objects/doads.h"
#include "objects/resources.h"
#include "platform/key_state.h"
#include "terrain/painted_squares.h"

namespace tesk {
namespace {
namespace fs = std::filesystem;

// Frames of one session: 50,000; the sanitizer build runs 8,000 to stay
// within its time. TESK_SOAK_FRAMES sets another count.
uint32_t FramesToDrive() {
  if (const char* frames = std::getenv("TESK_SOAK_FRAMES")) return std::stoul(frames);
  return std::getenv("TESK_SANITIZER_BUILD") != nullptr ? 8000 : 50000;
}
constexpr uint32_t kSaveEvery = 4000;
// New Map every 25,000 frames, and at least once in a shorter session.
uint32_t NewMapEvery(uint32_t frames) {
  return std::max(1u, std::min(25000u, frames / 2));
}

// Kilobytes of "VmHWM" (peak) or "VmRSS" (now) from /proc/self/status.
uint64_t MemoryKilobytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field + ":")) return std::stoull(line.substr(field.size() + 1));
  }
  return 0;
}

// The keys the commands know, their virtual-key codes and how long a press
// lasts at most.
struct KeyKind {
  Qt::Key key;
  uint32_t code;
  uint32_t longestHold;  // frames
};
constexpr std::array<KeyKind, 22> kKeys = {{
    {Qt::Key_Space, vk::kSpace, 3},
    {Qt::Key_Insert, vk::kInsert, 3},
    {Qt::Key_Home, vk::kHome, 3},
    {Qt::Key_End, vk::kEnd, 3},
    {Qt::Key_PageUp, vk::kPageUp, 3},
    {Qt::Key_PageDown, vk::kPageDown, 3},
    {Qt::Key_Backspace, vk::kBackspace, 3},
    {Qt::Key_Escape, vk::kEscape, 3},
    {Qt::Key_1, '1', 3},
    {Qt::Key_2, '2', 3},
    {Qt::Key_3, '3', 3},
    {Qt::Key_4, '4', 3},
    {Qt::Key_5, '5', 3},
    {Qt::Key_6, '6', 3},
    {Qt::Key_7, '7', 200},
    {Qt::Key_8, '8', 200},
    {Qt::Key_9, '9', 3},
    {Qt::Key_G, 'G', 3},
    {Qt::Key_X, 'X', 3},
    {Qt::Key_Shift, vk::kShift, 20},
    {Qt::Key_Q, 'Q', 3},
    {Qt::Key_W, 'W', 3},
}};
constexpr std::array<Qt::Key, 9> kPaintKeys = {Qt::Key_Q, Qt::Key_W, Qt::Key_E,
                                               Qt::Key_R, Qt::Key_T, Qt::Key_Y,
                                               Qt::Key_U, Qt::Key_I, Qt::Key_O};
constexpr std::array<QAbstractSlider::SliderAction, 6> kScrollActions = {
    QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
    QAbstractSlider::SliderPageStepAdd,   QAbstractSlider::SliderPageStepSub,
    QAbstractSlider::SliderToMinimum,     QAbstractSlider::SliderToMaximum};
constexpr std::array<uint32_t, 3> kOverlayBoxes = {kOptionsShowWalkMap, kOptionsShowAltitudeMap,
                                                   kOptionsShowGrid};

class SoakTest : public EditorWindowTest, public ::testing::WithParamInterface<uint32_t> {
 protected:
  void SetUp() override {
    EditorWindowTest::SetUp();
    SetDebugSink([](std::string_view) {});
    folder = fs::temp_directory_path() / ("tesk_soak_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    ChooseMenu(kMenuOptions);
    ChooseMenu(kMenuMiniMap);
    ASSERT_NE(Shell.OptionsDialogHandle, 0u);
    ASSERT_NE(Shell.MiniMapWindowHandle, 0u);
  }
  void TearDown() override {
    fs::remove_all(folder);
    EditorWindowTest::TearDown();
  }

  uint32_t Random(uint32_t below) {
    return std::uniform_int_distribution<uint32_t>(0, below - 1)(rng);
  }
  bool Chance(double p) { return std::bernoulli_distribution(p)(rng); }

  void Hold(Qt::Key key, uint32_t frames) {
    PressKey(key);
    releases.push_back({frame + std::max(frames, 1u), key});
  }
  void ReleaseDueKeys() {
    for (auto it = releases.begin(); it != releases.end();) {
      if (it->first > frame) {
        ++it;
        continue;
      }
      ReleaseKey(it->second);
      it = releases.erase(it);
    }
  }

  // The Options dialog as the designer uses it: the mode list, the item
  // list of the mode, a check box.
  void UseOptionsDialog() {
    const WindowHandle dialog = Shell.OptionsDialogHandle;
    const auto choose = [dialog](uint32_t control, uint32_t index) {
      SendDlgItemMessage(dialog, control, CB_SETCURSEL, index, 0);
      SendMessage(dialog, WM_COMMAND, MakeParam(control, CBN_SELENDOK), 0);
    };
    switch (Random(3)) {
      case 0:
        choose(kOptionsModeList, Random(5));
        break;
      case 1:
        choose(kOptionsItemList, Random(8));
        break;
      default:
        SendMessage(dialog, WM_COMMAND,
                    MakeParam(kOverlayBoxes[Random(kOverlayBoxes.size())], BN_CLICKED), 0);
        break;
    }
  }

  // One frame's worth of what a designer does, then one pass of the loop.
  void DriveOneFrame() {
    ReleaseDueKeys();
    if (Chance(0.3)) {
      mouseX = Chance(0.2) ? static_cast<int>(Random(800)) : (mouseX + 790 + Random(21)) % 800;
      mouseY = Chance(0.2) ? static_cast<int>(Random(600)) : (mouseY + 590 + Random(21)) % 600;
      MoveMouse(mouseX, mouseY);
    }
    if (Chance(0.03)) {
      if (Chance(0.5)) Hold(kPaintKeys[Random(kPaintKeys.size())], 1);
      Click(Qt::LeftButton, mouseX, mouseY);
      ++clicks;
    }
    if (Chance(0.03)) {
      Click(Qt::RightButton, mouseX, mouseY);
      ++clicks;
    }
    if (Chance(0.04)) {
      const KeyKind key = kKeys[Random(kKeys.size())];
      Hold(key.key, 1 + Random(key.longestHold));
      ++keys;
    }
    if (Chance(0.005)) {
      const WindowHandle bar = Chance(0.5) ? Shell.HorizontalScrollBar : Shell.VerticalScrollBar;
      Bar(bar)->triggerAction(kScrollActions[Random(kScrollActions.size())]);
      ++scrolls;
    }
    if (Chance(0.003)) {
      UseOptionsDialog();
      ++dialogUses;
    }
    hillSteps += InputLatch.RaiseHillArmed || InputLatch.LowerHillArmed ? 1 : 0;
    Pass();
    mostDoads = std::max(mostDoads, DoadList.LastIndex + 1);
    mostResources = std::max(mostResources, ResourceList.LastIndex + 1);
    ++frame;
  }

  // New Map through its dialog, with sizes and an altitude typed in.
  void StartRandomNewMap() {
    const QString width = QString::number(1 + Random(300));
    const QString height = QString::number(1 + Random(300));
    const QString altitude = QString::number(Random(300));
    WhenModalShows([&](QDialog& dialog) {
      const QList<QComboBox*> lists = dialog.findChildren<QComboBox*>();
      for (int i = 0; i < 3; ++i) {
        lists[i]->lineEdit()->selectAll();
        QTest::keyClicks(lists[i]->lineEdit(), i == 0 ? width : i == 1 ? height : altitude);
      }
      for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == "Create new map") QTest::mouseClick(button, Qt::LeftButton);
      }
    });
    ChooseMenu(kMenuNewMap);
    ++newMaps;
  }

  // Saves under a new name, opens that set again and requires the map that
  // was saved: every part and every square's word; its painted squares are
  // those whose words differ from what composition gives (a removed doad's
  // footprint, one that New Map composed, or paint). Saved and opened once
  // more, the opened map stays exactly as it is.
  void SaveAndReopen() {
    fileDialogAnswer = (folder / ("soak" + std::to_string(saves % 3) + ".isotiles")).string();
    // A file that failed would have been told in a message box.
    ChooseMenu(kMenuSaveMapAs);
    ASSERT_TRUE(messageBoxes.empty()) << "frame " << frame << ": " << messageBoxes.front();
    *saved = DocumentMap;
    ChooseMenu(kMenuOpenMap);
    ASSERT_TRUE(messageBoxes.empty()) << "frame " << frame << ": " << messageBoxes.front();
    *opened = DocumentMap;
    ASSERT_TRUE(opened->painted == PaintedByTheRule(*saved, saved->grids.TileGrid))
        << "frame " << frame;
    opened->painted = saved->painted;
    // The open recomputes the altitude range from the cells; the edits had
    // widened it with every altitude they were asked for.
    ASSERT_GE(opened->settings.MinAltitude, saved->settings.MinAltitude) << "frame " << frame;
    ASSERT_LE(opened->settings.MaxAltitude, saved->settings.MaxAltitude) << "frame " << frame;
    opened->settings.MinAltitude = saved->settings.MinAltitude;
    opened->settings.MaxAltitude = saved->settings.MaxAltitude;
    ASSERT_EQ(FirstDifference(*opened, *saved), std::nullopt)
        << "frame " << frame << ", " << DifferentSquares(*saved, *opened);

    *opened = DocumentMap;
    fileDialogAnswer = (folder / "again.isotiles").string();
    ChooseMenu(kMenuSaveMapAs);
    ChooseMenu(kMenuOpenMap);
    ASSERT_EQ(FirstDifference(DocumentMap, *opened), std::nullopt) << "frame " << frame;
    ASSERT_TRUE(messageBoxes.empty()) << messageBoxes.front();
    ++saves;
  }

  // The squares in which two maps differ, for a failure message.
  static std::string DifferentSquares(const MapData& a, const MapData& b) {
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

  fs::path folder;
  std::mt19937 rng{20260101 + GetParam()};
  int mouseX = 400, mouseY = 300;
  uint32_t frame = 0, saves = 0, newMaps = 0, hillSteps = 0, clicks = 0, keys = 0, scrolls = 0,
           dialogUses = 0;
  int32_t mostDoads = 0, mostResources = 0;
  std::vector<std::pair<uint32_t, Qt::Key>> releases;  // frame, key
  std::unique_ptr<MapData> saved = std::make_unique<MapData>();
  std::unique_ptr<MapData> opened = std::make_unique<MapData>();
};

TEST_P(SoakTest, RandomInputForManyFramesLosesNothingAndKeepsMemoryFlat) {
  const uint32_t frames = FramesToDrive();
  const uint32_t newMapEvery = NewMapEvery(frames);
  const uint64_t startPeak = MemoryKilobytes("VmHWM");
  const uint64_t startResident = MemoryKilobytes("VmRSS");
  uint64_t warmPeak = 0;
  while (frame < frames) {
    DriveOneFrame();
    if (HasFatalFailure()) return;
    if (frame % newMapEvery == 0 && frame < frames) StartRandomNewMap();
    if (frame % kSaveEvery == 0) {
      SaveAndReopen();
      if (HasFatalFailure()) return;
      if (frame == kSaveEvery) warmPeak = MemoryKilobytes("VmHWM");
    }
  }
  const uint64_t endPeak = MemoryKilobytes("VmHWM");
  const uint64_t endResident = MemoryKilobytes("VmRSS");
  std::printf(
      "soak session %u: %u frames, %u key presses, %u clicks, %u scroll-bar steps, %u uses of the "
      "Options "
      "dialog, %u frames of hill steps, %u new maps, up to %d doads and %d resource fields, %u "
      "saves read back; peak resident %llu kB at the start, %llu kB after %u frames, %llu kB at "
      "the end; resident %llu kB at the start, %llu kB at the end\n",
      GetParam(), frame, keys, clicks, scrolls, dialogUses, hillSteps, newMaps, mostDoads,
      mostResources, saves, static_cast<unsigned long long>(startPeak),
      static_cast<unsigned long long>(warmPeak), kSaveEvery,
      static_cast<unsigned long long>(endPeak), static_cast<unsigned long long>(startResident),
      static_cast<unsigned long long>(endResident));
  RecordProperty("frames", static_cast<int>(frame));
  RecordProperty("peak_kb_start", static_cast<int>(startPeak));
  RecordProperty("peak_kb_end", static_cast<int>(endPeak));
  EXPECT_EQ(saves, frames / kSaveEvery);
  // After the first frames and the first save and open, the peak does not
  // grow (the sanitizer keeps freed memory aside, so there it is only
  // reported).
  if (std::getenv("TESK_SANITIZER_BUILD") == nullptr && frames > kSaveEvery) {
    EXPECT_LE(endPeak, warmPeak + 8 * 1024) << "the peak resident size grew during the session";
  }
}

INSTANTIATE_TEST_SUITE_P(FourSessions, SoakTest, ::testing::Values(1u, 2u, 3u, 4u));

}  // namespace
}  // namespace tesk
