// A golden run of the editor: one fixed session through its window, menu
// and dialogs, as the program runs it (real key and mouse events, one loop
// pass per frame). After each step of the script below the whole frame
// surface, the radar and the texts the window shows are hashed; after Save
// As each of the five files is hashed. The hashes must equal those in
// expected_hashes.txt beside this file, so any change of what the editor
// draws, shows or writes for these edits fails the test and names the step.
// The script has two parts, the first session and the later scenes (other
// scales, a paste, a mirror, a resize, their undos), each followed by the
// hash of the debug output it wrote; a new scene goes at the end, so every
// hash before it stays as it was.
//
// TESK_GOLDEN_UPDATE=1 writes expected_hashes.txt from this run instead of
// comparing (the test still passes). Use it only for a change that alters
// the results on purpose, such as new artwork, and commit the new file with
// that change. Frames with the text overlay also depend on the toolkit's
// default font.
#include <stdlib.h>

#include <QAbstractSlider>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/resources.h"
#include "e2e/editor_window_fixture.h"
#include "render/surface_set.h"

namespace tesk {
namespace {
namespace fs = std::filesystem;

// 64-bit FNV-1a over bytes; 16-bit pixels are taken low byte first, as the
// map files store their words, so the hash does not depend on the host.
class Fnv1a {
 public:
  void Add(uint8_t byte) { hash_ = (hash_ ^ byte) * 0x100000001b3ull; }
  void Add(std::string_view bytes) {
    for (const char c : bytes) Add(static_cast<uint8_t>(c));
  }
  void Add(const std::vector<uint16_t>& pixels) {
    for (const uint16_t pixel : pixels) {
      Add(static_cast<uint8_t>(pixel));
      Add(static_cast<uint8_t>(pixel >> 8));
    }
  }
  uint64_t Value() const { return hash_; }

 private:
  uint64_t hash_ = 0xcbf29ce484222325ull;
};

template <typename Data>
uint64_t HashOf(const Data& data) {
  Fnv1a hash;
  hash.Add(data);
  return hash.Value();
}

std::string Hex(uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

// The frame time of the text overlay, from a counter that every read
// advances by the same amount.
uint64_t FakeTicks = 0;
uint64_t ReadFakeTicks() {
  return FakeTicks += 7;
}

const fs::path& ExpectedHashesFile() {
  static const fs::path file = fs::path(__FILE__).parent_path() / "expected_hashes.txt";
  return file;
}

// Lines "name hash"; lines starting with # are comments.
std::map<std::string, std::string> ReadExpectedHashes() {
  std::map<std::string, std::string> hashes;
  std::ifstream in(ExpectedHashesFile());
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name, hash;
    fields >> name >> hash;
    hashes[name] = hash;
  }
  return hashes;
}

class GoldenRunTest : public EditorWindowTest {
 protected:
  void SetUp() override {
    FakeTicks = 0;
    SetFrameTickSource(&ReadFakeTicks);
    EditorWindowTest::SetUp();
    // A question about unsaved changes is answered as the editor behaved
    // before it asked: Discard.
    questions.answer = [](const Question&) { return QuestionButton::kDiscard; };
    // Saved under a relative path of fixed length in the working directory:
    // the caption shows the path and the debug output reports where its
    // file name starts, and neither may depend on the build folder.
    char name[] = "golden_XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    folder = name;
    ChooseMenu(kMenuOptions);
    ChooseMenu(kMenuMiniMap);
    ASSERT_NE(Shell.OptionsDialogHandle, 0u);
    ASSERT_NE(Shell.MiniMapWindowHandle, 0u);
  }
  void TearDown() override {
    EditorWindowTest::TearDown();
    SetFrameTickSource(nullptr);
    if (!folder.empty()) fs::remove_all(folder);
  }

  // Input as the designer gives it; each ends with the frame that takes it.
  static void Hold(Qt::Key key, int frames) {
    PressKey(key);
    for (int i = 0; i < frames; ++i) Pass();
    ReleaseKey(key);
    Pass();
  }
  static void HoldAt(Qt::Key key, int x, int y, int frames) {
    MoveMouse(x, y);
    Hold(key, frames);
  }
  // Key held while the mouse moves one point a frame.
  static void HoldAlong(Qt::Key key, const std::vector<QPoint>& points) {
    PressKey(key);
    for (const QPoint& point : points) {
      MoveMouse(point.x(), point.y());
      Pass();
    }
    ReleaseKey(key);
    Pass();
  }
  // An iso cell's point and those of its eight neighbours: raised in turn
  // at one altitude, they make a plateau whose middle cell has fully raised
  // neighbours.
  static std::vector<QPoint> Block(QPoint centre) {
    std::vector<QPoint> points;
    for (const QPoint offset :
         {QPoint(0, 0), QPoint(-128, 0), QPoint(128, 0), QPoint(0, -64), QPoint(0, 64),
          QPoint(-64, -32), QPoint(64, -32), QPoint(-64, 32), QPoint(64, 32)}) {
      points.push_back(centre + offset);
    }
    return points;
  }
  static void TapWithShift(Qt::Key key) {
    // QTest presses Shift before the key and lets it go after it.
    PressKey(key, Qt::ShiftModifier);
    Pass();
    ReleaseKey(key, Qt::ShiftModifier);
  }
  static void PaintAt(Qt::Key letter, int x, int y) {
    MoveMouse(x, y);
    PressKey(letter);
    Click(Qt::LeftButton, x, y);
    Pass();
    ReleaseKey(letter);
  }
  static void PickAt(int x, int y) {
    MoveMouse(x, y);
    PressKey(Qt::Key_Shift, Qt::ShiftModifier);
    Click(Qt::LeftButton, x, y);
    Pass();
    ReleaseKey(Qt::Key_Shift);
  }
  static void PlaceAt(int x, int y) {
    MoveMouse(x, y);
    Click(Qt::RightButton, x, y);
    Pass();
  }
  // The menu's shortcuts act in the active window: the main window, not the
  // Options dialog or mini-map opened after it, nor a dialog that closed.
  static void ActivateMainWindow() {
    Widget(Shell.MainWindow)->activateWindow();
    ViewWidget()->setFocus();
    Pass();
  }
  // A left drag through the points, with the letter key held (Qt::Key_unknown
  // for none): a paint stroke, or in Select mode a selection.
  static void DragAlong(Qt::Key letter, const std::vector<QPoint>& points) {
    const QPoint from = points.front(), to = points.back();
    MoveMouse(from.x(), from.y());
    if (letter != Qt::Key_unknown) PressKey(letter);
    QTest::mousePress(ViewWidget(), Qt::LeftButton, {}, from);
    Pass();
    for (const QPoint& point : points) {
      QMouseEvent move(QEvent::MouseMove, QPointF(point), ViewWidget()->mapToGlobal(QPointF(point)),
                       Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(ViewWidget(), &move);
      Pass();
    }
    QTest::mouseRelease(ViewWidget(), Qt::LeftButton, {}, to);
    Pass();
    if (letter != Qt::Key_unknown) ReleaseKey(letter);
    Pass();
  }
  static void Scroll(WindowHandle bar, QAbstractSlider::SliderAction action) {
    Bar(bar)->triggerAction(action);
    Pass();
  }
  // New Map through its dialog, with the three entries typed in.
  static void NewMap(const QString& width, const QString& height, const QString& altitude) {
    WhenModalShows([=](QDialog& dialog) {
      const QList<QComboBox*> lists = dialog.findChildren<QComboBox*>();
      const QString entries[3] = {width, height, altitude};
      for (int i = 0; i < 3; ++i) {
        lists[i]->lineEdit()->selectAll();
        QTest::keyClicks(lists[i]->lineEdit(), entries[i]);
      }
      for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == "Create new map") QTest::mouseClick(button, Qt::LeftButton);
      }
    });
    ChooseMenu(kMenuNewMap);
  }
  // Map > Resize Map through its dialog: the list entries of the width and
  // height (64, 128, 192, 256) and the anchor (0 top left to 8 bottom right).
  static void ResizeMap(int widthEntry, int heightEntry, int anchor) {
    WhenModalShows([=](QDialog& dialog) {
      const QList<QComboBox*> lists = dialog.findChildren<QComboBox*>();
      ASSERT_EQ(lists.size(), 3);
      lists[0]->setCurrentIndex(widthEntry);
      lists[1]->setCurrentIndex(heightEntry);
      lists[2]->setCurrentIndex(anchor);
      QApplication::processEvents();
      for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == "Resize") QTest::mouseClick(button, Qt::LeftButton);
      }
    });
    ChooseMenu(kMenuResizeMap);
  }
  std::string MapPath(const char* extension) const {
    return (fs::path(folder) / "golden").string() + "." + extension;
  }

  // The text with the folder's random part masked.
  std::string WithoutFolderName(std::string text) const {
    for (size_t at; (at = text.find(folder)) != std::string::npos;) {
      text.replace(at, folder.size(), "golden_XXXXXX");
    }
    return text;
  }
  // What the window shows as text: the status bar, the caption and the
  // Options dialog's fields.
  std::string ShownTexts() const {
    std::string texts;
    for (int part = 0; part < 5; ++part) texts += StatusText(part).toStdString() + "\n";
    texts += WithoutFolderName(Widget(Shell.MainWindow)->windowTitle().toStdString()) + "\n";
    const WindowHandle options = Shell.OptionsDialogHandle;
    for (const uint32_t edit : {kOptionsMaxAltitude, kOptionsCurrentAltitude, kOptionsMinAltitude,
                                kOptionsMapWidth, kOptionsMapHeight}) {
      texts += Control<QLineEdit>(options, edit)->text().toStdString() + "\n";
    }
    for (const uint32_t list : {kOptionsModeList, kOptionsItemList}) {
      texts += Control<QComboBox>(options, list)->currentText().toStdString() + "\n";
    }
    for (const uint32_t box : {kOptionsShowAltitudeMap, kOptionsShowWalkMap, kOptionsShowGrid}) {
      texts += Control<QCheckBox>(options, box)->isChecked() ? "on\n" : "off\n";
    }
    return texts;
  }

  void Record(std::string name, uint64_t hash, std::string shown = {}) {
    results.push_back({std::move(name), Hex(hash), std::move(shown)});
  }
  void RecordStep(const std::string& step) {
    Record(step + ".frame", HashOf(Surfaces.SystemBackSurface->memory));
    Record(step + ".radar", HashOf(Surfaces.RadarBackSurface->memory));
    const std::string texts = ShownTexts();
    Record(step + ".texts", HashOf(texts), texts);
  }
  void RecordSavedFiles(const std::string& step) {
    for (const char* extension : {"terrain", "isotiles", "doads", "resources", "players"}) {
      std::ifstream file(MapPath(extension), std::ios::binary);
      ASSERT_TRUE(file) << MapPath(extension) << " was not written";
      const std::string bytes{std::istreambuf_iterator<char>(file), {}};
      Record(step + "." + extension, HashOf(bytes));
    }
  }

  // The debug output since it was last recorded; the first record's failure
  // message leaves out the start-up's long list of artwork files.
  void RecordDebugOutput(const std::string& name) {
    const std::string output = WithoutFolderName(debug.substr(debugRecorded));
    debugRecorded = debug.size();
    const size_t startupEnd = output.find("--Ok Here4--");
    Record(name, HashOf(output), output.substr(startupEnd == std::string::npos ? 0 : startupEnd));
  }
  void WriteExpectedHashes() const {
    std::ofstream out(ExpectedHashesFile());
    out << "# The golden run's hashes (tests/golden/golden_run_test.cpp), one line per\n"
           "# result; TESK_GOLDEN_UPDATE=1 writes this file anew.\n";
    for (const Result& result : results) out << result.name << " " << result.hash << "\n";
    ASSERT_TRUE(out.good()) << "could not write " << ExpectedHashesFile();
    std::printf("golden: wrote %zu hashes to %s\n", results.size(), ExpectedHashesFile().c_str());
  }
  void CompareWithExpectedHashes() const {
    std::map<std::string, std::string> expected = ReadExpectedHashes();
    ASSERT_FALSE(expected.empty())
        << "no hashes in " << ExpectedHashesFile() << "; TESK_GOLDEN_UPDATE=1 writes them";
    for (const Result& result : results) {
      const auto found = expected.find(result.name);
      if (found == expected.end()) {
        ADD_FAILURE() << result.name << ": not in " << ExpectedHashesFile();
        continue;
      }
      EXPECT_EQ(result.hash, found->second) << result.name << " differs\n" << result.shown;
      expected.erase(found);
    }
    for (const auto& [name, hash] : expected) ADD_FAILURE() << name << ": no longer produced";
  }

  struct Result {
    std::string name;
    std::string hash;
    std::string shown;  // the texts behind a texts hash, for the failure message
  };
  std::string folder;
  size_t debugRecorded = 0;  // how much of the debug output is recorded
  std::vector<Result> results;
};

TEST_F(GoldenRunTest, AScriptedSessionDrawsShowsAndSavesWhatItDidBefore) {
  // Where the hills go, in view pixels: the centres of two plateaus (P, Q),
  // a hill (C) and a pit (D), far enough apart that no edit's cells touch
  // another's (an edit next to a level of the other tile set is refused).
  const QPoint p(192, 160), q(512, 320), c(160, 480), d(680, 80);
  struct Step {
    const char* name;
    std::function<void()> act;
  };
  const Step script[] = {
      {"startup", [] {}},
      {"new_map_98x78_altitude_40",
       [] {
         NewMap("100", "80", "40");
         MoveMouse(300, 200);
         Pass();
       }},
      {"terrain_mode", [] { TapKey(Qt::Key_Space); }},
      {"raise_tileset_0_plateau_at_40", [&] { HoldAlong(Qt::Key_8, Block(p)); }},
      {"raise_second_level_at_42",
       [&] {
         TapKey(Qt::Key_PageUp);
         HoldAt(Qt::Key_8, p.x(), p.y(), 2);
       }},
      {"raise_tileset_1_plateau_and_hill_at_40",
       [&] {
         TapKey(Qt::Key_9);
         TapKey(Qt::Key_PageDown);
         HoldAlong(Qt::Key_8, Block(q));
         HoldAt(Qt::Key_8, c.x(), c.y(), 1);
       }},
      {"raise_at_odd_altitude_41",
       [&] {
         TapWithShift(Qt::Key_PageUp);
         HoldAt(Qt::Key_8, q.x(), q.y(), 1);
       }},
      {"lower_hill_side_and_dig_pit",
       [&] {
         TapWithShift(Qt::Key_PageDown);
         HoldAt(Qt::Key_7, c.x() + 64, c.y() + 32, 2);
         TapKey(Qt::Key_PageDown);
         TapKey(Qt::Key_9);
         HoldAt(Qt::Key_7, d.x(), d.y(), 3);
       }},
      // E to O paint tile slots 2 to 8, W the blocked slot 1, Q the picked
      // word.
      {"paint_squares",
       [] {
         PaintAt(Qt::Key_E, 40, 40);
         PaintAt(Qt::Key_R, 72, 40);
         PaintAt(Qt::Key_O, 104, 40);
         PaintAt(Qt::Key_W, 40, 72);
         PickAt(200, 240);  // a rock face of the first plateau
         PaintAt(Qt::Key_Q, 136, 72);
         PaintAt(Qt::Key_Q, 600, 560);
         PaintAt(Qt::Key_T, 700, 560);
       }},
      {"doads_of_four_kinds",
       [] {
         TapKey(Qt::Key_Space);
         PlaceAt(420, 60);
         TapKey(Qt::Key_2);
         PlaceAt(500, 80);
         TapKey(Qt::Key_3);
         PlaceAt(90, 300);
         TapKey(Qt::Key_4);
         PlaceAt(560, 300);
         TapKey(Qt::Key_1);
         PlaceAt(740, 120);
         MoveMouse(250, 520);
         Pass();
       }},
      {"backspace_removes_last_doad", [] { TapKey(Qt::Key_Backspace); }},
      {"resource_fields",
       [] {
         TapKey(Qt::Key_Space);
         PlaceAt(300, 100);
         PlaceAt(620, 40);
         PlaceAt(150, 560);
         MoveMouse(460, 520);
         Pass();
       }},
      {"player_starts",
       [] {
         TapKey(Qt::Key_Space);
         PlaceAt(260, 300);
         TapKey(Qt::Key_3);
         PlaceAt(700, 250);
         TapKey(Qt::Key_8);
         PlaceAt(420, 520);
         TapKey(Qt::Key_3);
         MoveMouse(100, 450);
         Pass();
       }},
      {"select_mode", [] { TapKey(Qt::Key_Escape); }},
      {"walk_map", [] { TapKey(Qt::Key_Home); }},
      {"altitude_map", [] { TapKey(Qt::Key_End); }},
      {"grid_from_options_dialog",
       [] {
         Control<QCheckBox>(Shell.OptionsDialogHandle, kOptionsShowGrid)->click();
         Pass();
       }},
      {"text_overlay",
       [] {
         TapKey(Qt::Key_X);
         TapKey(Qt::Key_Insert);
       }},
      {"overlays_off",
       [] {
         TapKey(Qt::Key_Home);
         TapKey(Qt::Key_End);
         TapKey(Qt::Key_G);
         TapKey(Qt::Key_Insert);
       }},
      {"scroll_with_the_bars",
       [] {
         Scroll(Shell.HorizontalScrollBar, QAbstractSlider::SliderPageStepAdd);
         Scroll(Shell.HorizontalScrollBar, QAbstractSlider::SliderPageStepSub);
         for (int i = 0; i < 3; ++i)
           Scroll(Shell.HorizontalScrollBar, QAbstractSlider::SliderSingleStepAdd);
         for (int i = 0; i < 2; ++i)
           Scroll(Shell.VerticalScrollBar, QAbstractSlider::SliderSingleStepAdd);
         MoveMouse(400, 300);
         Pass();
       }},
      // Square (16, 12) of the map comes to view column 8, row 5. The mini-map
      // shows the 98 x 78 map scaled by 256 / 98: pixel (53, 42) is square
      // (20, 16).
      {"scroll_with_the_mini_map",
       [] {
         QTest::mouseClick(Client(Shell.MiniMapWindowHandle), Qt::LeftButton, {}, QPoint(53, 42));
         Pass();
       }},
      {"save_as",
       [this] {
         fileDialogAnswer = MapPath("isotiles");
         ChooseMenu(kMenuSaveMapAs);
         RecordSavedFiles("save_as");
       }},
      {"new_map_default", [] { NewMap("128", "128", "64"); }},
      {"open_saved_set",
       [this] {
         fileDialogAnswer = MapPath("isotiles");
         ChooseMenu(kMenuOpenMap);
         MoveMouse(500, 350);
         Pass();
       }},
  };
  // The opened set at the smaller scales, then a paste, a mirrored stroke
  // and a resize, each undone; all but the resize are made again, so the
  // saves hold them. The hill raised at 1:2 is the one copied, with the
  // flat ring around it; its copy lands on flat ground below it.
  const QPoint hill(416, 160), landing(416, 416);  // at 1:1, the view at (25, 18)
  const Step laterScript[] = {
      {"current_altitude_down_to_40",
       [] {
         ActivateMainWindow();
         for (int i = 0; i < 12; ++i) TapKey(Qt::Key_PageDown);
       }},
      // The hill's centre is at view pixel (472, 266) at 1:2 with the view
      // at the origin of the open, (8, 7).
      {"zoom_out_to_1_2",
       [] {
         TapKey(Qt::Key_Minus, Qt::ControlModifier);
         MoveMouse(472, 266);
         Pass();
       }},
      {"raise_hill_at_1_2", [] { HoldAt(Qt::Key_8, 472, 266, 1); }},
      {"undo_hill_at_1_2", [] { TapKey(Qt::Key_Z, Qt::ControlModifier); }},
      {"redo_hill_at_1_2", [] { TapKey(Qt::Key_Y, Qt::ControlModifier); }},
      {"zoom_out_to_1_4_and_scroll",
       [] {
         TapKey(Qt::Key_Minus, Qt::ControlModifier);
         TapKey(Qt::Key_Right);
         TapKey(Qt::Key_Down);
         MoveMouse(150, 150);
         Pass();
       }},
      {"paint_drag_at_1_4",
       [] {
         DragAlong(Qt::Key_E, {{60, 400}, {160, 400}, {260, 420}, {360, 440}});
       }},
      {"undo_paint_drag_at_1_4", [] { TapKey(Qt::Key_Z, Qt::ControlModifier); }},
      {"actual_size_a_view_right_and_down",
       [] {
         TapKey(Qt::Key_0, Qt::ControlModifier);
         // To the map's corner, then a page each way: origin (25, 18).
         TapKey(Qt::Key_Up, Qt::ShiftModifier);
         TapKey(Qt::Key_Left, Qt::ShiftModifier);
         TapKey(Qt::Key_Right, Qt::ShiftModifier);
         TapKey(Qt::Key_Down, Qt::ShiftModifier);
       }},
      {"select_the_hill",
       [&] {
         DragAlong(Qt::Key_unknown, {hill - QPoint(326, 140), hill, hill + QPoint(334, 140)});
       }},
      {"copy_and_float_paste",
       [&] {
         TapKey(Qt::Key_C, Qt::ControlModifier);
         TapKey(Qt::Key_V, Qt::ControlModifier);
         MoveMouse(landing.x(), landing.y());
         Pass();
       }},
      {"place_floating_paste",
       [&] {
         Click(Qt::LeftButton, landing.x(), landing.y());
         Pass();
       }},
      {"undo_paste", [] { TapKey(Qt::Key_Z, Qt::ControlModifier); }},
      {"redo_paste", [] { TapKey(Qt::Key_Y, Qt::ControlModifier); }},
      // Right of the paste, with the map's horizontal centre line across the
      // middle of the view: the stroke below it, its image above.
      {"scroll_to_the_centre_line",
       [] {
         TapKey(Qt::Key_Right, Qt::ShiftModifier);
         for (int i = 0; i < 9; ++i) TapKey(Qt::Key_Down);
       }},
      {"next_mirror_top_bottom", [] { ChooseMenu(kMenuNextMirror); }},
      {"mirrored_hill_stroke",
       [] {
         HoldAlong(Qt::Key_8, {{236, 496}, {364, 496}, {492, 496}});
       }},
      {"undo_mirrored_hill_stroke", [] { TapKey(Qt::Key_Z, Qt::ControlModifier); }},
      {"redo_mirrored_hill_stroke", [] { TapKey(Qt::Key_Y, Qt::ControlModifier); }},
      {"resize_map_to_126x126_from_the_centre",
       [] {
         ResizeMap(1, 1, 4);
         ActivateMainWindow();
       }},
      {"save_as_resized",
       [this] {
         fileDialogAnswer = MapPath("isotiles");
         ChooseMenu(kMenuSaveMapAs);
         RecordSavedFiles("save_as_resized");
       }},
      {"undo_resize", [] { TapKey(Qt::Key_Z, Qt::ControlModifier); }},
      {"save_as_after_undo_resize",
       [this] {
         ChooseMenu(kMenuSaveMapAs);
         RecordSavedFiles("save_as_after_undo_resize");
       }},
  };
  const auto play = [this](std::span<const Step> steps) {
    for (const Step& step : steps) {
      step.act();
      if (HasFatalFailure()) return false;
      RecordStep(step.name);
    }
    return true;
  };
  if (!play(script)) return;
  RecordDebugOutput("debug_output");
  if (!play(laterScript)) return;
  RecordDebugOutput("later_debug_output");
  EXPECT_TRUE(messageBoxes.empty()) << messageBoxes.front();
  // The session saves its edits before its second New Map: nothing asks.
  EXPECT_TRUE(questions.asked.empty()) << questions.asked.front();

  const char* update = std::getenv("TESK_GOLDEN_UPDATE");
  if (update != nullptr && std::string(update) == "1") {
    WriteExpectedHashes();
  } else {
    CompareWithExpectedHashes();
  }
}

}  // namespace
}  // namespace tesk
