// The drawing steps of the editor's view draw into the frame they are given:
// at 1:2 and 1:4 the frame pipeline hands them the zoom frame, so a step that
// wrote into the editor's frame instead would draw over the shown frame.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/editor_state.h"
#include "core/map_data.h"
#include "support/frame_art_fixture.h"
#include "terrain/composition.h"
#include "terrain/edit_guides.h"
#include "terrain/object_drawing.h"
#include "terrain/overlays.h"
#include "terrain/terrain_editing.h"
#include "terrain/terrain_view.h"

namespace tesk {
namespace {

// Holds a second frame beside the editor's, and a map and tool state in which the drawing steps
// have something to show.
class ViewFrameTargetTest : public FrameArtTest {
 protected:
  void SetUp() override {
    FrameArtTest::SetUp();
    FillNewTerrain(map, 64);
    RecomputeAltitudeRange(map, 64);
    ComposeTerrain(map);
    PaintSquareAt(map, {7, 4}, TileWord{0x80000001u});  // blocked, on the walk map
    // The middle of square (9, 7). Seen from the origin (2, 1) it lies 7 columns and 6 rows into
    // the view, so the marker is in sight.
    map.starts.PlayerStartTable[0] = PlayerStart{32 * 9 + 16, 32 * 7 + 16, 25000};
    // Set before the terrain is drawn, since the terrain copy step later copies what was drawn for
    // this origin.
    View.ViewOrigin = {2, 1};
    DrawTerrainView(map);
    InputLatch.MouseX = 300;
    InputLatch.MouseY = 260;
    Tool.ShowWalkMap = Tool.ShowAltitudeMap = Tool.ShowGrid = true;
    Tool.CurrentDoadKind = 5;
    // A frame of the editor's frame's size, clipped as it is.
    ASSERT_EQ(CreateSurface(kSystemBackWidth, kSystemBackHeight, own), kSurfaceOk);
    // Without the same clipping, a step reaching past the visible area could leave different
    // pixels in the two frames.
    SetClipList(ownClipper, kVisibleArea);
    AttachClipper(*own, &ownClipper);
  }

  MapData map;
  std::unique_ptr<Surface> own;
  // A member and not a local of SetUp, so the address given to AttachClipper is still valid when
  // the test draws.
  Clipper ownClipper;
};

TEST_F(ViewFrameTargetTest, EachStepDrawsIntoTheFrameItIsGivenAsIntoTheEditorsFrame) {
  struct Step {
    const char* name;
    uint32_t mode;
    std::function<void(Surface&)> draw;
  };
  const Step steps[] = {
      {"terrain copy", kSelectMode,
       [&](Surface& f) { CopyTerrainToFrame(*Surfaces.TerrainBackSurface, f); }},
      {"start marker", kSelectMode, [&](Surface& f) { DrawStartMarker(map, f); }},
      {"walk map", kSelectMode, [&](Surface& f) { DrawWalkOverlay(map, f); }},
      {"altitude map", kSelectMode, [&](Surface& f) { DrawAltitudeOverlay(map, f); }},
      {"grid", kSelectMode, [](Surface& f) { DrawGridLines(f); }},
      {"mirror lines", kSelectMode,
       [](Surface& f) {
         // The middle of a 40 x 30 map is at column 20, row 15, which is inside the view from (2,
         // 1).
         DrawMirrorLines(f, MapMirror{MirrorMode::kBoth, {40, 30}});
       }},
      {"rectangle outline", kSelectMode,
       [](Surface& f) {
         DrawSquareRectangleOutline(f, {6, 5}, {3, 2});
       }},
      {"rhombus cursor", kTerrainMode, [&](Surface& f) { DrawRhombusCursor(map, f); }},
      {"doad preview", kDoadsMode, [&](Surface& f) { DrawDoadPreview(map, f, MapMirror{}); }},
      {"ramp preview and its outline", kDoadsMode,
       [&](Surface& f) {
         Tool.CurrentDoadKind = 3;
         DrawDoadPreview(map, f, MapMirror{});
         // Put back, because this step runs twice and later steps share the same tool state.
         Tool.CurrentDoadKind = 5;
       }},
      {"resource preview", kResourceMode,
       [&](Surface& f) { DrawResourcePreview(map, f, MapMirror{}); }},
      {"start preview", kPlayersMode, [&](Surface& f) { DrawStartPreview(map, f, MapMirror{}); }},
  };
  Surface& editors = *Surfaces.SystemBackSurface;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    Tool.EditMode = step.mode;
    // Neighbouring pixels differ, so even a step that draws in one flat colour changes the frame.
    art::Fill(editors, [](int32_t x, int32_t y) { return static_cast<uint16_t>(x * 7 + y); });
    own->memory = editors.memory;
    const std::vector<uint16_t> blank = editors.memory;
    // The given frame comes first, while the editor's is still blank and a stray write to it can
    // be seen. Only then is the editor's frame drawn, from the same starting pixels, to serve as
    // the pattern.
    step.draw(*own);
    EXPECT_TRUE(editors.memory == blank) << "drew into the editor's frame";
    EXPECT_FALSE(own->memory == blank) << "drew nothing";
    step.draw(editors);
    EXPECT_TRUE(own->memory == editors.memory);
  }
}

}  // namespace
}  // namespace tesk
