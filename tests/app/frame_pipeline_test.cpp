#include "app/frame_pipeline.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "app/document_edits.h"
#include "app/document_map.h"
#include "app/editor_edits.h"
#include "app/frame_timer.h"
#include "app/startup_map.h"
#include "core/editor_state.h"
#include "core/grids.h"
#include "document/new_map.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "platform/drawing_context.h"
#include "platform/key_state.h"
#include "support/editor_frame_art_fixture.h"
#include "terrain/radar.h"
#include "terrain/terrain_editing.h"
#include "terrain/terrain_image.h"
#include "terrain/text_overlay.h"

namespace tesk {
namespace {

// The frame a frame must give, built pixel by pixel from the artwork's
// formulas: terrain from the TileGrid's slots, then each drawing step in its
// place in the pipeline.
class ExpectedFrame {
 public:
  // Copies the pixels, so painting the expectation leaves the real surface alone. The pitch is in
  // bytes and a pixel takes two, hence the halving.
  explicit ExpectedFrame(const Surface& frame) : pitch_(frame.pitch / 2), pixels_(frame.memory) {}

  // Takes view coordinates, with (0, 0) behind the guard band, so slightly negative positions
  // still land in the buffer. There is no range check: callers must stay within the band.
  uint16_t& At(int32_t vx, int32_t vy) {
    return pixels_[static_cast<size_t>(vy + kGuardBand) * pitch_ +
                   static_cast<size_t>(vx + kGuardBand)];
  }
  // The view is 25 by 19 squares of 32 pixels, which gives 800 by 608.
  static bool InView(int32_t vx, int32_t vy) { return vx >= 0 && vy >= 0 && vx < 800 && vy < 608; }

  void Terrain() {
    for (int32_t vy = 0; vy < 608; ++vy) {
      for (int32_t vx = 0; vx < 800; ++vx) {
        const TileWord tile =
            ReadTile(DocumentMap, static_cast<int32_t>(View.ViewOrigin.column) + vx / 32,
                     static_cast<int32_t>(View.ViewOrigin.row) + vy / 32);
        At(vx, vy) = art::TilePixel(tile.TileSlot(), vx % 32, vy % 32);
      }
    }
  }
  // A keyed copy cut to the view: black pixels of the image are skipped.
  void Keyed(int32_t x, int32_t y, int32_t w, int32_t h,
             const std::function<uint16_t(int32_t, int32_t)>& image) {
    for (int32_t dy = 0; dy < h; ++dy) {
      for (int32_t dx = 0; dx < w; ++dx) {
        const uint16_t pixel = image(dx, dy);
        if (pixel != 0 && InView(x + dx, y + dy)) At(x + dx, y + dy) = pixel;
      }
    }
  }
  void Sprite(uint32_t slot, int32_t x, int32_t y) {
    for (int32_t dy = 0; dy < 12; ++dy) {
      for (int32_t dx = 0; dx < 24; ++dx) {
        if (auto pixel = art::SpritePixel(slot, dx, dy)) At(x + dx, y + dy) = *pixel;
      }
    }
  }
  // The start marker keyed by pixel pairs, not cut.
  void Marker(int32_t x, int32_t y) {
    for (int32_t dy = 0; dy < 160; ++dy) {
      for (int32_t dx = 0; dx < 160; dx += 2) {
        const uint16_t a = art::StartMarkerPixel(dx, dy), b = art::StartMarkerPixel(dx + 1, dy);
        if (a == 0 && b == 0) continue;
        At(x + dx, y + dy) = a;
        At(x + dx + 1, y + dy) = b;
      }
    }
  }
  void Blend(int32_t x, int32_t y) {
    for (int32_t dy = 0; dy < 160; ++dy) {
      for (int32_t dx = 0; dx < 160; ++dx) {
        const uint32_t s = art::StartMarkerPixel(dx, dy);
        uint16_t& d = At(x + dx, y + dy);
        const uint32_t blue = ((s & 0x1F) + (d & 0x1Fu)) >> 1;
        const uint32_t green = (((s >> 5) & 0x3F) + ((d >> 5) & 0x3Fu)) >> 1;
        const uint32_t red = ((s >> 11) + (d >> 11u)) >> 1;
        d = static_cast<uint16_t>((red << 11) | (green << 5) | blue);
      }
    }
  }
  // The two-pixel outline of the squares from view square (c0, r0) to
  // (c1, r1), cut to the view.
  void Outline(int32_t c0, int32_t r0, int32_t c1, int32_t r1, uint16_t colour) {
    const int32_t left = 32 * c0, right = 32 * (c1 + 1) - 1;
    const int32_t top = 32 * r0, bottom = 32 * (r1 + 1) - 1;
    for (int32_t y = top; y <= bottom; ++y) {
      for (int32_t x = left; x <= right; ++x) {
        const bool edge = x - left < 2 || right - x < 2 || y - top < 2 || bottom - y < 2;
        if (edge && InView(x, y)) At(x, y) = colour;
      }
    }
  }
  void GridSquare(uint32_t slot, int32_t c, int32_t r) {
    Keyed(32 * c, 32 * r, 32, 32,
          [slot](int32_t x, int32_t y) { return art::GridPixel(slot, x, y); });
  }
  void GridLines() {
    for (int32_t y = 0; y <= 608; ++y) {
      for (int32_t x = 0; x <= 801; ++x) {
        if ((y < 608 && x % 32 < 2) || y % 32 == 0) At(x, y) = 0;
      }
    }
  }
  const std::vector<uint16_t>& Pixels() const { return pixels_; }
  std::vector<uint16_t>& Pixels() { return pixels_; }

 private:
  size_t pitch_;
  std::vector<uint16_t> pixels_;
};

uint64_t FakeTicks = 0;
// Moves on 10 ticks at every read and is not reset between tests, so only differences between two
// reads mean anything.
uint64_t ReadFakeTicks() {
  return FakeTicks += 10;
}

class FramePipelineTest : public EditorFrameArtTest {
 protected:
  void SetUp() override {
    EditorFrameArtTest::SetUp();
    BuildStartupMap();
    SetFrameTickSource(&ReadFakeTicks);
  }
  void TearDown() override {
    SetFrameTickSource(nullptr);
    EditorFrameArtTest::TearDown();
  }
  // A hill, every object kind, a start for player 2, all apart in the view.
  static void PlaceScene() {
    InputLatch.MouseX = 704;
    InputLatch.MouseY = 352;
    RaiseHill();
    DrawTerrainView(DocumentMap);
    PlaceResource(DocumentMap, 32 * 2 + 16, 32 * 2 + 16, 2500, 2500);
    PlaceDoad(DocumentMap, 1, 32 * 6, 32 * 5);
    PlaceDoad(DocumentMap, 5, 32 * 9, 32 * 5);
    PlaceDoad(DocumentMap, 3, 32 * 12, 32 * 5);
    PlaceDoad(DocumentMap, 4, 32 * 15, 32 * 5);
    PlayerStarts.PlayerStartTable[1] = PlayerStart{32 * 5 + 16, 32 * 12 + 16, 25000};
    Tool.CurrentPlayer = 2;
    InputLatch.MouseX = 600;  // over square (18, 14), away from the objects
    InputLatch.MouseY = 460;
  }
  // What steps 6 to 9 leave: terrain, resource field, doads, start marker.
  static ExpectedFrame ObjectsOverTerrain() {
    ExpectedFrame want(*Surfaces.SystemBackSurface);
    want.Terrain();
    want.Keyed(32 * 2 + 16 - 32, 32 * 2 + 16 - 32, 64, 64, art::ResourcePixel);
    const struct {
      uint32_t kind;
      int32_t column;
    } doads[] = {{1, 6}, {5, 9}, {3, 12}, {4, 15}};
    for (const auto& doad : doads) {
      const DoadKindInfo& info = DoadKindTable(doad.kind);
      want.Sprite(static_cast<uint32_t>(info.spriteIndex), 32 * doad.column + info.offsetX,
                  32 * 5 + info.offsetY);
    }
    want.Marker(32 * 5 + 16 - 80, 32 * 12 + 16 - 80);
    return want;
  }
};

TEST_F(FramePipelineTest, StartupMapIsComposedDrawnAndOnTheRadar) {
  EXPECT_NE(debugText.find("\r\n--Ok Here3--"), std::string::npos);
  EXPECT_EQ(DoadList.LastIndex, -1);
  EXPECT_EQ(ResourceList.LastIndex, -1);
  EXPECT_EQ(ReadTile(DocumentMap, 4, 0), TileWord::Make(78, 64, false));
  EXPECT_EQ(ReadTile(DocumentMap, 0, 1), TileWord::Make(18, 64, false));
  ASSERT_NE(RadarImages.RadarBaseImage, nullptr);
  ASSERT_NE(RadarImages.RadarWorkImage, nullptr);
  EXPECT_EQ(RadarImages.RadarBaseImage[255 * 256 + 255],
            art::TilePixel(ReadTile(DocumentMap, 255, 255).TileSlot(), 16, 16));

  // The first frame: the default map at (0, 0), nothing else, the radar
  // with the view rectangle.
  RunFrame();
  ExpectedFrame want(*Surfaces.SystemBackSurface);
  want.Terrain();
  EXPECT_TRUE(SameFrame(want.Pixels()));
  EXPECT_EQ(art::PixelOf(*Surfaces.RadarBackSurface, 0, 0), kRadarViewColour);
  EXPECT_EQ(art::PixelOf(*Surfaces.RadarBackSurface, 25, 19),
            RadarImages.RadarBaseImage[19 * 256 + 25]);
}

TEST_F(FramePipelineTest, NewMapIsComposedDrawnAndOnTheRadar) {
  StartNewMap(126, 100, 32);
  EXPECT_EQ(ReadTile(DocumentMap, 0, 0), TileWord::Make(78, 32, false));
  EXPECT_EQ(RadarImages.RadarBaseImage[99 * 256 + 125],
            art::TilePixel(ReadTile(DocumentMap, 125, 99).TileSlot(), 16, 16));
  CopyTerrainToFrame(*Surfaces.TerrainBackSurface, *Surfaces.SystemBackSurface);
  ExpectedFrame want(*Surfaces.SystemBackSurface);
  want.Terrain();
  EXPECT_TRUE(SameFrame(want.Pixels()));
}

TEST_F(FramePipelineTest, OneFrameOfEachMode) {
  PlaceScene();
  for (const uint32_t mode : {kSelectMode, kTerrainMode, kDoadsMode, kResourceMode, kPlayersMode}) {
    Tool.EditMode = mode;
    Tool.CurrentDoadKind = 3;
    RunFrame();
    ExpectedFrame want = ObjectsOverTerrain();
    const int32_t px = 576, py = 448;  // the square under the mouse
    switch (mode) {
      case kTerrainMode:  // no hill key: the plain green diamond at the picked cell
        want.Keyed(IsoCellToView(4, 13, View.ViewOrigin).x, IsoCellToView(4, 13, View.ViewOrigin).y,
                   128, 64, [](int32_t x, int32_t y) { return art::RhombusPixel(4, x, y); });
        break;
      case kDoadsMode:  // a ramp on the flat ground joins no levels: its block is yellow
        want.Sprite(2, px + DoadKindTable(3).offsetX, py + DoadKindTable(3).offsetY);
        want.Outline(18, 14, 22, 17, 0xFFE0);
        break;
      case kResourceMode:
        want.Keyed(px + 16 - 32, py + 16 - 32, 64, 64, art::ResourcePixel);
        break;
      case kPlayersMode:  // an unwalkable square in the start's block: red
        want.Blend(px - 64, py - 64);
        want.Outline(16, 12, 20, 16, 0xF800);
        break;
      default:
        break;
    }
    EXPECT_TRUE(SameFrame(want.Pixels())) << "mode " << mode;
  }
  ASSERT_EQ(PickIsoCell(600, 460, View.ViewOrigin), (IsoCellRef{4, 13}));
}

TEST_F(FramePipelineTest, OverlaysCoverTheObjectsAndTheTextCoversAll) {
  PlaceScene();
  Tool.EditMode = kTerrainMode;
  Tool.ShowWalkMap = true;
  Tool.ShowAltitudeMap = true;
  Tool.ShowGrid = true;
  Tool.TextOverlayOn = true;
  InputLatch.HillDirection = 1;  // as if key 8 were held: the test at the mouse shows
  const std::string shownTime = FrameTimer.FrameTimeText;  // the stop step writes it after
  RunFrame();

  ExpectedFrame want = ObjectsOverTerrain();
  for (int32_t r = 0; r < 18; ++r) {
    for (int32_t c = 0; c < 25; ++c)
      want.GridSquare(ReadTile(DocumentMap, c, r).Blocked() ? 1 : 0, c, r);
  }
  for (int32_t r = 0; r < 18; ++r) {
    for (int32_t c = 0; c < 25; ++c) {
      if (ReadTile(DocumentMap, c, r).TileAltitude() == 64) want.GridSquare(1, c, r);
    }
  }
  want.GridLines();
  const PixelPoint cursor = IsoCellToView(4, 13, View.ViewOrigin);
  const uint32_t image = CanRaiseHill(4, 13) == 1 ? 3 : 2;
  want.Keyed(cursor.x, cursor.y, 128, 64,
             [image](int32_t x, int32_t y) { return art::RhombusPixel(image, x, y); });
  // The texts as the drawing context draws them, over all of it.
  Surface reference = *Surfaces.SystemBackSurface;
  reference.memory = want.Pixels();
  reference.locked = false;
  DrawingContext* context = nullptr;
  ASSERT_EQ(GetDrawingContext(reference, context), kSurfaceOk);
  for (const OverlayText& text : OverlayTexts(DocumentMap, shownTime)) {
    DrawContextText(*context, DefaultGlyphFont(), text.x, text.y, {text.text, text.length});
  }
  ReleaseDrawingContext(context);
  EXPECT_TRUE(SameFrame(reference.memory));
}

TEST_F(FramePipelineTest, EditsOfTheFrameShowInTheSameFrame) {
  // A painted square, from a click consumed by this frame.
  SetKeyHeld('W', true);
  InputLatch.MouseX = 3 * 32 + 5;
  InputLatch.MouseY = 2 * 32 + 5;
  InputLatch.LeftDownPending = 1;
  RunFrame();
  EXPECT_EQ(Frame(3 * 32 + 7, 2 * 32 + 9), art::TilePixel(1, 7, 9));
  ResetHeldKeys();

  // Scrolling shows only once ViewDirty asks for the redraw.
  View.ViewOrigin = {2, 0};
  RunFrame();
  EXPECT_EQ(Frame(3 * 32 + 7, 2 * 32 + 9), art::TilePixel(1, 7, 9));
  View.ViewDirty = true;
  RunFrame();
  EXPECT_FALSE(View.ViewDirty);
  EXPECT_EQ(Frame(32 + 7, 2 * 32 + 9), art::TilePixel(1, 7, 9));
  EXPECT_EQ(art::PixelOf(*Surfaces.RadarBackSurface, 2, 0), kRadarViewColour);
}

TEST_F(FramePipelineTest, TimesItsOwnStepsAndSkipsWithoutADisplay) {
  RunFrame();
  EXPECT_EQ(FrameTimer.FrameCount, 1u);
  EXPECT_STREQ(FrameTimer.FrameTimeText, "10");  // one tick step between start and stop

  ReleaseDisplay();
  InputLatch.KeyDownCode = vk::kSpace;
  InputLatch.KeyDownPending = 1;
  RunFrame();
  EXPECT_EQ(InputLatch.KeyDownPending, 1u);
  EXPECT_EQ(Tool.EditMode, kSelectMode);
  EXPECT_EQ(FrameTimer.FrameCount, 1u);
}

}  // namespace
}  // namespace tesk
