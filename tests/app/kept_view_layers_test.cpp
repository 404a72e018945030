// Frames that copy the kept layers show what frames drawing everything show:
// after each change of what those layers are drawn from, the frame equals
// one drawn in full.
#include "app/kept_view_layers.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/document_map.h"
#include "app/editor_edits.h"
#include "app/frame_pipeline.h"
#include "app/frame_timer.h"
#include "app/object_selection.h"
#include "app/reachability_overlay.h"
#include "app/region_editing.h"
#include "app/startup_map.h"
#include "core/editor_state.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "platform/key_state.h"
#include "render/surface_set.h"
#include "support/frame_art_fixture.h"
#include "terrain/terrain_view.h"

namespace tesk {
namespace {

uint64_t FakeTicks = 0;
uint64_t ReadFakeTicks() {
  return FakeTicks += 10;
}

// The frame's view pixels.
std::vector<uint16_t> ShownView() {
  const Surface& frame = *Surfaces.SystemBackSurface;
  const ViewArea view = EditorView();
  const Rect area = VisibleAreaOf(view);
  std::vector<uint16_t> pixels;
  for (int32_t y = area.top; y < area.bottom; ++y) {
    const uint16_t* row = frame.memory.data() + static_cast<size_t>(y) * (frame.pitch / 2);
    pixels.insert(pixels.end(), row + area.left, row + area.right);
  }
  return pixels;
}

class KeptViewLayersTest : public FrameArtTest {
 protected:
  void SetUp() override {
    FrameArtTest::SetUp();
    BuildStartupMap();
    SetFrameTickSource(&ReadFakeTicks);
    PlaceResource(DocumentMap, 32 * 2 + 16, 32 * 2 + 16, 2500, 2500);
    PlaceDoad(DocumentMap, 1, 32 * 6, 32 * 5);
    PlaceDoad(DocumentMap, 3, 32 * 12, 32 * 5);
    PlayerStarts.PlayerStartTable[1] = PlayerStart{32 * 5 + 16, 32 * 12 + 16, 25000};
    Tool.CurrentPlayer = 2;
    Tool.ShowGrid = true;
    Tool.EditMode = kDoadsMode;  // a preview that moves with the mouse, over the layers
    InputLatch.MouseX = 200;
    InputLatch.MouseY = 170;
  }
  void TearDown() override {
    SetFrameTickSource(nullptr);
    FrameArtTest::TearDown();
  }
  // Three frames: one that draws the layers, one that keeps them, one that
  // copies them; each must show what a frame drawing everything shows.
  void ExpectFramesAsDrawnInFull(const char* change) {
    SCOPED_TRACE(change);
    std::vector<std::vector<uint16_t>> shown;
    for (int frame = 0; frame < 3; ++frame) {
      RunFrame();
      shown.push_back(ShownView());
    }
    // A frame drawing every layer over the same terrain: one drawn after a
    // frame that showed them otherwise.
    Tool.ShowGrid = !Tool.ShowGrid;
    RunFrame();
    Tool.ShowGrid = !Tool.ShowGrid;
    RunFrame();
    const std::vector<uint16_t> full = ShownView();
    for (size_t frame = 0; frame < shown.size(); ++frame) {
      EXPECT_TRUE(shown[frame] == full) << "frame " << frame;
    }
    // Two frames more, and the next change finds the layers kept.
    RunFrame();
    RunFrame();
  }
};

TEST_F(KeptViewLayersTest, EachChangeOfWhatTheLayersShowIsDrawn) {
  const struct {
    const char* name;
    std::function<void()> change;
  } changes[] = {
      {"nothing", [] {}},
      {"a field placed", [] { PlaceResource(DocumentMap, 32 * 8 + 16, 32 * 9 + 16, 1500, 1500); }},
      {"a doad placed", [] { PlaceDoad(DocumentMap, 5, 32 * 9, 32 * 8); }},
      {"a start set",
       [] {
         PlayerStarts.PlayerStartTable[1] = PlayerStart{32 * 9, 32 * 9, 1};
       }},
      {"the current player", [] { Tool.CurrentPlayer = 1; }},
      {"all start positions", [] { Tool.ShowAllStartPositions = true; }},
      {"the grid off", [] { Tool.ShowGrid = false; }},
      {"the altitude map on", [] { Tool.ShowAltitudeMap = true; }},
      {"the current altitude", [] { Tool.CurrentAltitude = 66; }},
      {"the altitude map off", [] { Tool.ShowAltitudeMap = false; }},
      {"the walk map on", [] { Tool.ShowWalkMap = true; }},
      // A square's word changed, the terrain view not drawn again: the walk
      // map shows it.
      {"a square blocked",
       [] {
         TileWord word = ReadTile(DocumentMap, 3, 4);
         word.word |= TileWord::kBlockedBit;
         WriteTile(DocumentMap, word, 3, 4);
       }},
      {"the walk map off", [] { Tool.ShowWalkMap = false; }},
      {"the mouse moved", [] { InputLatch.MouseX = 420; }},
      {"a hill raised and the view drawn",
       [] {
         InputLatch.MouseX = 300;
         InputLatch.MouseY = 300;
         RaiseHill();
         DrawTerrainView(DocumentMap);
       }},
      {"a one-square scroll",
       [] {
         View.ViewOrigin.column += 1;
         View.ViewDirty = true;
       }},
      // Scrolled, the terrain not drawn until an edit draws it between frames.
      {"the origin moved", [] { View.ViewOrigin.row += 1; }},
      {"the view drawn by an edit", [] { DrawTerrainView(DocumentMap); }},
      // Drawn over the kept layers every frame: the reachability wash, the
      // selected objects' outlines, a floating copy's contents.
      {"reachability on", [] { ToggleReachabilityOverlay(); }},
      {"reachability off", [] { ToggleReachabilityOverlay(); }},
      {"a doad selected",
       [] {
         Tool.EditMode = kSelectMode;
         SelectOnlyObject({MapObjectKind::kDoad, 0});
         EXPECT_TRUE(ObjectsSelected());
       }},
      {"a field selected instead",
       [] {
         SelectOnlyObject({MapObjectKind::kResourceField, 0});
       }},
      {"the selected field deleted", [] { EXPECT_TRUE(DeleteSelectedObjects()); }},
      {"a copy floating",
       [] {
         SelectWholeMap();
         CopySelection();
         PasteCopy();
         EXPECT_TRUE(PasteFloats());
       }},
      {"the copy dropped", [] { RunRegionKey(vk::kEscape); }},
  };
  ExpectFramesAsDrawnInFull("the scene");
  for (const auto& [name, change] : changes) {
    change();
    ExpectFramesAsDrawnInFull(name);
  }
}

TEST_F(KeptViewLayersTest, NewSurfacesAreNotTakenForTheKeptOnes) {
  ExpectFramesAsDrawnInFull("the scene");
  // The same sizes, made again: the new terrain surface is blank until drawn.
  ASSERT_FALSE(ResizeViewSurfaces(View.ShownWidth, View.ShownHeight));
  ExpectFramesAsDrawnInFull("surfaces made again");
}

}  // namespace
}  // namespace tesk
