// Strokes through the main window's messages and the frame's input steps:
// the result of a held hill key and of a drag depends on the reported
// mouse positions alone, not on when the frames run between them; a drag
// paints without gaps, Ctrl fills a rectangle, Shift only picks.
#include "app/stroke_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "app/document_map.h"
#include "app/editor_edits.h"
#include "app/input_steps.h"
#include "app/main_window_proc.h"
#include "app/pointer_trail.h"
#include "core/editor_state.h"
#include "core/grids.h"
#include "platform/key_state.h"
#include "platform/window.h"
#include "support/editor_fixture.h"
#include "terrain/composition.h"
#include "terrain/mirror.h"
#include "terrain/square_strokes.h"
#include "terrain/terrain_editing.h"

namespace tesk {
namespace {

// One message of the window as the user makes it, with the held-key table
// as the backend keeps it.
struct Event {
  enum Kind { kMove, kKeyDown, kKeyUp, kLeftDown, kLeftUp } kind;
  uint32_t x = 0, y = 0, key = 0;
};

void Send(const Event& event) {
  const intptr_t at = static_cast<intptr_t>(MakeParam(event.x, event.y));
  switch (event.kind) {
    case Event::kMove:
      MainWindowProc(0, WM_MOUSEMOVE, 0, at);
      return;
    case Event::kKeyDown:
      SetKeyHeld(event.key, true);
      MainWindowProc(0, WM_KEYDOWN, event.key, 0);
      return;
    case Event::kKeyUp:
      SetKeyHeld(event.key, false);
      MainWindowProc(0, WM_KEYUP, event.key, 0);
      return;
    case Event::kLeftDown:
      SetKeyHeld(vk::kLeftButton, true);
      MainWindowProc(0, WM_LBUTTONDOWN, 0, at);
      return;
    case Event::kLeftUp:
      SetKeyHeld(vk::kLeftButton, false);
      MainWindowProc(0, WM_LBUTTONUP, 0, at);
      return;
  }
}

// The frame's input steps, as RunFrame runs them.
void InputFrame() {
  LeftClickStep();
  RightClickStep();
  KeyboardStep();
  ForgetPointerTrail();
}

class StrokeStepsTest : public EditorStateTest {
 protected:
  void SetUp() override {
    EditorStateTest::SetUp();
    Map.MapWidth = 128;
    Map.MapHeight = 128;
    FillNewTerrain(DocumentMap, Tool.CurrentAltitude);
    RecomputeAltitudeRange(DocumentMap, Tool.CurrentAltitude);
    ComposeTerrain(DocumentMap);
    start = Grids;
  }
  // Runs the events from the start map, with frames where `frameAfter`
  // says and one more at the end; the map it leaves.
  MapGrids Run(const std::vector<Event>& events, const std::function<int(size_t)>& framesAfter) {
    Grids = start;
    for (size_t i = 0; i < events.size(); ++i) {
      Send(events[i]);
      for (int f = framesAfter(i); f > 0; --f) InputFrame();
    }
    InputFrame();
    return Grids;
  }
  // The same events with frames after each, after every third, only at the
  // end, and a random number (0 to 3) after each.
  void ExpectTheSameResultWhateverTheFrames(const std::vector<Event>& events) {
    const MapGrids everyEvent = Run(events, [](size_t) { return 1; });
    EXPECT_FALSE(everyEvent.TerrainGrid == start.TerrainGrid &&
                 everyEvent.TileGrid == start.TileGrid);
    const MapGrids everyThird = Run(events, [](size_t i) { return i % 3 == 2 ? 1 : 0; });
    const MapGrids atTheEnd = Run(events, [](size_t) { return 0; });
    std::mt19937 random(3);
    const MapGrids randomFrames =
        Run(events, [&random](size_t) { return static_cast<int>(random() % 4); });
    for (const MapGrids* other : {&everyThird, &atTheEnd, &randomFrames}) {
      EXPECT_TRUE(other->TerrainGrid == everyEvent.TerrainGrid);
      EXPECT_TRUE(other->TileGrid == everyEvent.TileGrid);
    }
  }
  static std::vector<Event> Wander(uint32_t seed, int count) {
    std::mt19937 random(seed);
    std::vector<Event> moves;
    uint32_t x = 400, y = 300;
    for (int i = 0; i < count; ++i) {
      // Mostly small steps, now and then a jump across the view.
      if (random() % 5 == 0) {
        x = 40 + random() % 720;
        y = 40 + random() % 520;
      } else {
        x = std::clamp<uint32_t>(x + random() % 81 - 40, 10, 790);
        y = std::clamp<uint32_t>(y + random() % 61 - 30, 10, 590);
      }
      moves.push_back({Event::kMove, x, y});
    }
    return moves;
  }
  MapGrids start;
};

TEST_F(StrokeStepsTest, AHillStrokeGivesTheSameMapWhateverTheMomentsOfTheFrames) {
  Tool.EditMode = kTerrainMode;
  Tool.BrushSize = 2;
  Tool.Mirror = static_cast<uint32_t>(MirrorMode::kLeftRight);
  for (const uint32_t key : {'8', '7'}) {
    std::vector<Event> events = {{Event::kMove, 300, 200}, {Event::kKeyDown, 0, 0, key}};
    for (const Event& move : Wander(key, 40)) events.push_back(move);
    events.push_back({Event::kKeyUp, 0, 0, key});
    events.push_back({Event::kMove, 100, 500});  // after the release: not part of it
    if (key == '7') {
      // Lowering needs ground to lower: a raised plateau first.
      Tool.BrushSize = 4;
      Grids = start;
      for (uint32_t y = 100; y < 560; y += 64) {
        for (uint32_t x = 100; x < 760; x += 128) {
          InputLatch.MouseX = x;
          InputLatch.MouseY = y;
          RaiseHill();
        }
      }
      start = Grids;
      Tool.BrushSize = 2;
      Tool.CurrentAltitude = 64;
    }
    SCOPED_TRACE(key == '8' ? "raising" : "lowering");
    ExpectTheSameResultWhateverTheFrames(events);
  }
}

TEST_F(StrokeStepsTest, ADragPaintsTheSameSquaresWhateverTheMomentsOfTheFrames) {
  Tool.Mirror = static_cast<uint32_t>(MirrorMode::kBoth);
  std::vector<Event> events = {{Event::kKeyDown, 0, 0, 'R'}, {Event::kLeftDown, 50, 60}};
  for (const Event& move : Wander(9, 60)) events.push_back(move);
  events.push_back({Event::kLeftUp, 700, 100});
  events.push_back({Event::kMove, 20, 580});  // after the release: not painted
  // The letter is read when a frame takes the positions, so it stays held
  // until the last frame has run.
  ExpectTheSameResultWhateverTheFrames(events);
  // The release's square and its three images.
  for (const SquarePlace square : {SquarePlace{21, 3}, {106, 3}, {21, 124}, {106, 124}}) {
    EXPECT_EQ(ReadTile(DocumentMap, square.column, square.row).word, 3u)
        << square.column << "," << square.row;
  }
}

TEST_F(StrokeStepsTest, ADragPaintsEverySquareBetweenDistantPositions) {
  const std::vector<Event> events = {
      {Event::kKeyDown, 0, 0, 'E'}, {Event::kLeftDown, 20, 30}, {Event::kMove, 780, 590},
      {Event::kMove, 780, 20},      {Event::kLeftUp, 400, 300}, {Event::kMove, 10, 590},
  };
  Run(events, [](size_t i) { return i == 3 ? 1 : 0; });
  // A path of painted squares, each beside the last, joins the press to the
  // release through every reported position.
  const auto painted = [](int32_t column, int32_t row) {
    return ReadTile(DocumentMap, column, row).word == 2;
  };
  for (const auto& [from, to] : std::vector<std::pair<SquarePlace, SquarePlace>>{
           {{0, 0}, {24, 18}}, {{24, 18}, {24, 0}}, {{24, 0}, {12, 9}}}) {
    std::vector<SquarePlace> reach = {from};
    std::vector<std::vector<bool>> seen(32, std::vector<bool>(32, false));
    seen[from.column][from.row] = true;
    for (size_t i = 0; i < reach.size(); ++i) {
      for (const SquarePlace step : {SquarePlace{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const SquarePlace next{reach[i].column + step.column, reach[i].row + step.row};
        if (next.column < 0 || next.row < 0 || next.column >= 32 || next.row >= 32) continue;
        if (seen[next.column][next.row] || !painted(next.column, next.row)) continue;
        seen[next.column][next.row] = true;
        reach.push_back(next);
      }
    }
    EXPECT_TRUE(seen[to.column][to.row]) << to.column << "," << to.row;
  }
  // Nothing else: not the move after the release.
  std::set<std::pair<int32_t, int32_t>> lines;
  const PixelPoint points[] = {{20, 30}, {780, 590}, {780, 20}, {400, 300}};
  for (size_t i = 0; i + 1 < std::size(points); ++i) {
    ForEachSquareAlong(points[i], points[i + 1], [&](SquarePlace square) {
      lines.insert({square.column, square.row});
    });
  }
  for (int32_t row = 0; row < 32; ++row) {
    for (int32_t column = 0; column < 32; ++column) {
      EXPECT_EQ(painted(column, row), lines.count({column, row}) == 1) << column << "," << row;
    }
  }
}

TEST_F(StrokeStepsTest, CtrlFillsTheRectangleAtTheReleaseAndShiftOnlyPicks) {
  Run({{Event::kKeyDown, 0, 0, vk::kControl},
       {Event::kKeyDown, 0, 0, 'T'},
       {Event::kLeftDown, 3 * 32 + 5, 2 * 32 + 5},
       {Event::kMove, 9 * 32, 9 * 32},
       {Event::kMove, 7 * 32 + 1, 6 * 32 + 1},
       {Event::kLeftUp, 7 * 32 + 1, 6 * 32 + 1}},
      [](size_t i) { return i == 3 ? 1 : 0; });
  ResetHeldKeys();
  for (int32_t row = 0; row < 12; ++row) {
    for (int32_t column = 0; column < 12; ++column) {
      const bool inside = column >= 3 && column <= 7 && row >= 2 && row <= 6;
      EXPECT_EQ(ReadTile(DocumentMap, column, row).word == 4, inside) << column << "," << row;
    }
  }
  EXPECT_EQ(PaintStrokeInProgress(), PaintStrokeKind::kNone);

  WriteTile(DocumentMap, TileWord{0x00420123u}, 1, 12);
  start = Grids;
  const MapGrids before = Grids;
  Run({{Event::kKeyDown, 0, 0, vk::kShift},
       {Event::kKeyDown, 0, 0, 'W'},
       {Event::kLeftDown, 40, 12 * 32 + 3},
       {Event::kMove, 600, 500},
       {Event::kLeftUp, 600, 500}},
      [](size_t) { return 1; });
  EXPECT_EQ(Tool.PickedValue, 0x00420123u);
  EXPECT_EQ(ReadTile(DocumentMap, 1, 12).word, 0x80000001u);  // the press paints, as a click does
  ForEachSquareAlong({40, 12 * 32 + 3}, {600, 500}, [&](SquarePlace square) {
    if (square == SquarePlace{1, 12}) return;
    EXPECT_EQ(ReadTile(DocumentMap, square.column, square.row),
              before.TileGrid[static_cast<size_t>(square.row * kTileStride + square.column)])
        << square.column << "," << square.row;
  });
}

TEST_F(StrokeStepsTest, AStrokeReleasedOutsideTheViewEndsWhenTheButtonIsUp) {
  Send({Event::kKeyDown, 0, 0, 'Y'});
  Send({Event::kLeftDown, 100, 100});
  Send({Event::kMove, 200, 100});
  InputFrame();
  EXPECT_EQ(PaintStrokeInProgress(), PaintStrokeKind::kLine);
  SetKeyHeld(vk::kLeftButton, false);  // no WM_LBUTTONUP comes
  InputFrame();
  EXPECT_EQ(PaintStrokeInProgress(), PaintStrokeKind::kNone);
  Send({Event::kMove, 300, 400});
  InputFrame();
  EXPECT_NE(ReadTile(DocumentMap, 300 / 32, 400 / 32).word, 5u);
  EXPECT_EQ(ReadTile(DocumentMap, 200 / 32, 100 / 32).word, 5u);
}

}  // namespace
}  // namespace tesk
