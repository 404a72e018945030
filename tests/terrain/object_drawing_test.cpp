#include "terrain/object_drawing.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/editor_state.h"
#include "core/map_data.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "support/frame_art_fixture.h"
#include "terrain/mirror.h"

namespace tesk {
namespace {

// The frame is filled with one colour, so that every pixel an object writes
// shows against it.
constexpr uint16_t kGround = 0x0841;

class ObjectDrawingTest : public FrameArtTest {
 protected:
  void SetUp() override {
    FrameArtTest::SetUp();
    std::fill(Surfaces.SystemBackSurface->memory.begin(), Surfaces.SystemBackSurface->memory.end(),
              kGround);
  }
  // Every frame pixel in the box [x0, x0 + w) x [y0, y0 + h) around an image
  // placed at view (x, y) equals what `pixel` (offsets into the image) says;
  // outside the image the ground shows.
  template <typename Pixel>
  static void ExpectImageAt(int32_t x, int32_t y, int32_t w, int32_t h, Pixel pixel) {
    for (int32_t dy = -4; dy < h + 4; ++dy) {
      for (int32_t dx = -4; dx < w + 4; ++dx) {
        const bool inside = dx >= 0 && dy >= 0 && dx < w && dy < h;
        const uint16_t want = inside ? pixel(dx, dy) : kGround;
        ASSERT_EQ(Frame(x + dx, y + dy), want) << "at " << dx << "," << dy;
      }
    }
  }
  static uint16_t Keyed(uint16_t image) { return image != 0 ? image : kGround; }
  MapData map;
};

TEST_F(ObjectDrawingTest, VisibilityNearTheViewEdges) {
  // The editor's view and one of 10 x 5 squares, both at (10, 10): L = T = 320.
  struct Case {
    ViewArea view;
    int32_t x, y;
    uint32_t w, h;
    bool visible;
  };
  const ViewArea editor{{10, 10}};
  const ViewArea small{{10, 10}, 10, 5};
  const Case cases[] = {
      {editor, 320 - 63, 400, 128, 128, true},       {editor, 320 - 64, 400, 128, 128, false},
      {editor, 320 + 800 + 63, 400, 128, 128, true}, {editor, 320 + 800 + 64, 400, 128, 128, false},
      {editor, 400, 320 - 79, 160, 160, true},       {editor, 400, 320 - 80, 160, 160, false},
      {editor, 400, 320 + 608 + 79, 160, 160, true}, {editor, 400, 320 + 608 + 80, 160, 160, false},
      {editor, -10, 400, 128, 128, false},  // negative is a large unsigned number
      {ViewArea{}, -1, 100, 128, 128, false},        {small, 320 - 63, 400, 128, 128, true},
      {small, 320 + 320 + 63, 400, 128, 128, true},  {small, 320 + 320 + 64, 400, 128, 128, false},
      {small, 400, 320 + 160 + 79, 160, 160, true},  {small, 400, 320 + 160 + 80, 160, 160, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ObjectVisible(c.view, c.x, c.y, c.w, c.h), c.visible)
        << c.x << "," << c.y << " in " << c.view.columns << " x " << c.view.rows;
  }
}

TEST_F(ObjectDrawingTest, ObjectsOfAGivenViewIntoAGivenFrameAreTheEditorsFrameThere) {
  // Objects inside, across the edges of and outside the view at (20, 30).
  PlaceResource(map, 32 * 20 + 16, 32 * 30 + 16, 2500, 2500);
  PlaceResource(map, 32 * 44 + 16, 32 * 40 + 16, 2500, 2500);
  PlaceResource(map, 32 * 80 + 16, 32 * 30 + 16, 2500, 2500);
  PlaceDoad(map, 1, 32 * 22, 32 * 31);
  PlaceDoad(map, 3, 32 * 43, 32 * 47);
  PlaceDoad(map, 4, 32 * 19, 32 * 29);
  PlaceDoad(map, 5, 32 * 2, 32 * 2);
  map.starts.PlayerStartTable[3] = PlayerStart{32 * 30 + 16, 32 * 48 + 16, 25000};
  Tool.CurrentPlayer = 4;
  View.ViewOrigin = {20, 30};
  DrawResourceFieldsTo(map, *Surfaces.SystemBackSurface, EditorView());
  DrawDoadsTo(map, *Surfaces.SystemBackSurface, EditorView());
  DrawStartMarker(map, *Surfaces.SystemBackSurface);
  const std::vector<uint16_t> editorFrame = FrameCopy();

  // The same into a frame of its own, the editor's view elsewhere.
  View.ViewOrigin = {0, 0};
  Tool.CurrentPlayer = 1;
  std::unique_ptr<Surface> frame;
  ASSERT_EQ(CreateSurface(kSystemBackWidth, kSystemBackHeight, frame), kSurfaceOk);
  std::fill(frame->memory.begin(), frame->memory.end(), kGround);
  Clipper clipper;
  SetClipList(clipper, kVisibleArea);
  AttachClipper(*frame, &clipper);
  const ViewArea view{{20, 30}};
  DrawResourceFieldsTo(map, *frame, view);
  DrawDoadsTo(map, *frame, view);
  DrawPlayerStartMarkerTo(map, *frame, view, 4, *Surfaces.PlayerStartLargeSurface);
  EXPECT_TRUE(frame->memory == editorFrame);
  EXPECT_FALSE(frame->memory == std::vector<uint16_t>(frame->memory.size(), kGround));
  // The editor's own frame was not drawn into.
  EXPECT_TRUE(FrameCopy() == editorFrame);
}

TEST_F(ObjectDrawingTest, ResourceFieldIsCentredAndCutByTheClipper) {
  PlaceResource(map, 16, 16, 2500, 2500);  // view pixel (16, 16)
  PlaceResource(map, 400, 300, 2500, 2500);
  PlaceResource(map, 5000, 5000, 2500, 2500);  // far outside: skipped
  DrawResourceFieldsTo(map, *Surfaces.SystemBackSurface, EditorView());
  for (int32_t y = -20; y < 52; ++y) {
    for (int32_t x = -20; x < 52; ++x) {
      const bool drawn = x >= 0 && y >= 0 && x < 48 && y < 48;
      const uint16_t want = drawn ? Keyed(art::ResourcePixel(x + 16, y + 16)) : kGround;
      ASSERT_EQ(Frame(x, y), want) << x << "," << y;
    }
  }
  ExpectImageAt(368, 268, 64, 64,
                [](int32_t x, int32_t y) { return Keyed(art::ResourcePixel(x, y)); });
}

TEST_F(ObjectDrawingTest, DoadsInListOrderWithTheirSpritesAndOffsets) {
  View.ViewOrigin = {1, 1};
  PlaceDoad(map, 1, 32 * 6, 32 * 8);                 // tree 1: offset (-60, -105), sprite slot 0
  PlaceDoad(map, 3, 32 * 6 - 60 + 2, 32 * 8 - 105);  // ramp: offset (0, 0), slot 2, over it
  PlaceDoad(map, 4, 32 * 100, 32 * 100);             // far outside the view
  DrawDoadsTo(map, *Surfaces.SystemBackSurface, EditorView());
  const int32_t x = 32 * 6 - 32 - 60;
  const int32_t y = 32 * 8 - 32 - 105;
  ExpectImageAt(x, y, 24, 12, [](int32_t dx, int32_t dy) {
    if (auto ramp = art::SpritePixel(2, dx - 2, dy)) return *ramp;
    if (auto tree = art::SpritePixel(0, dx, dy)) return *tree;
    return kGround;
  });
  // A kind whose sprite is missing is not drawn.
  const auto before = FrameCopy();
  Sprites.slot[1].reset();
  ResetDoadList(map);
  PlaceDoad(map, 5, 32 * 10, 32 * 10);
  DrawDoadsTo(map, *Surfaces.SystemBackSurface, EditorView());
  EXPECT_TRUE(FrameCopy() == before);
}

TEST_F(ObjectDrawingTest, OnlyTheCurrentPlayersStartMarker) {
  map.starts.PlayerStartTable[0] = PlayerStart{32 * 3 + 16, 32 * 3 + 16, 25000};
  map.starts.PlayerStartTable[2] = PlayerStart{32 * 10 + 16, 32 * 6 + 16, 25000};
  Tool.CurrentPlayer = 3;
  DrawStartMarker(map, *Surfaces.SystemBackSurface);
  // Keyed by pairs: a pair with one black pixel is written whole.
  ExpectImageAt(32 * 10 + 16 - 80, 32 * 6 + 16 - 80, 160, 160, [](int32_t x, int32_t y) {
    const int32_t pair = x & ~1;
    const bool bothBlack =
        art::StartMarkerPixel(pair, y) == 0 && art::StartMarkerPixel(pair + 1, y) == 0;
    return bothBlack ? kGround : art::StartMarkerPixel(x, y);
  });
  EXPECT_EQ(Frame(32 * 3 + 16, 32 * 3 + 16 - 100), kGround);  // player 1's is not drawn

  const auto before = FrameCopy();
  Tool.CurrentPlayer = 2;  // unset
  DrawStartMarker(map, *Surfaces.SystemBackSurface);
  EXPECT_TRUE(FrameCopy() == before);
}

TEST_F(ObjectDrawingTest, PreviewsFollowTheMouseInTheirModes) {
  InputLatch.MouseX = 100;  // square at view (96, 32)
  InputLatch.MouseY = 50;
  const auto before = FrameCopy();
  for (const uint32_t mode : {kSelectMode, kTerrainMode}) {
    Tool.EditMode = mode;
    DrawDoadPreview(map, *Surfaces.SystemBackSurface, MapMirror{});
    DrawResourcePreview(map, *Surfaces.SystemBackSurface, MapMirror{});
    DrawStartPreview(map, *Surfaces.SystemBackSurface, MapMirror{});
    EXPECT_TRUE(FrameCopy() == before) << mode;
  }

  Tool.EditMode = kDoadsMode;
  Tool.CurrentDoadKind = 5;  // tree 2: sprite slot 1, offset (-60, -105)
  DrawDoadPreview(map, *Surfaces.SystemBackSurface, MapMirror{});
  ExpectImageAt(96 - 60, 32 - 105, 24, 12,
                [](int32_t x, int32_t y) { return art::SpritePixel(1, x, y).value_or(kGround); });

  Tool.EditMode = kResourceMode;
  DrawResourcePreview(map, *Surfaces.SystemBackSurface, MapMirror{});
  ExpectImageAt(96 + 16 - 32, 32 + 16 - 32, 64, 64,
                [](int32_t x, int32_t y) { return Keyed(art::ResourcePixel(x, y)); });

  // A half blend of the whole 160 x 160 marker at view (32, 64), over a
  // valid start site (square (3, 4)).
  std::fill(Surfaces.SystemBackSurface->memory.begin(), Surfaces.SystemBackSurface->memory.end(),
            kGround);
  map.settings.MapWidth = map.settings.MapHeight = 64;
  InputLatch.MouseY = 150;
  Tool.EditMode = kPlayersMode;
  DrawStartPreview(map, *Surfaces.SystemBackSurface, MapMirror{});
  ExpectImageAt(32, 64, 160, 160, [](int32_t x, int32_t y) {
    const uint32_t s = art::StartMarkerPixel(x, y);
    const uint32_t d = kGround;
    const uint32_t blue = ((s & 0x1F) + (d & 0x1F)) >> 1;
    const uint32_t green = (((s >> 5) & 0x3F) + ((d >> 5) & 0x3F)) >> 1;
    const uint32_t red = ((s >> 11) + (d >> 11)) >> 1;
    return static_cast<uint16_t>((red << 11) | (green << 5) | blue);
  });
}

TEST_F(ObjectDrawingTest, PreviewsOutlineWhereAPlacementWouldBeRefused) {
  map.settings.MapWidth = map.settings.MapHeight = 64;
  InputLatch.MouseX = 32 * 10 + 5;  // square (10, 8)
  InputLatch.MouseY = 32 * 8 + 5;
  constexpr uint16_t kRed = 0xF800, kGreen = 0x07E0, kYellow = 0xFFE0;
  const MapMirror leftRight{MirrorMode::kLeftRight, {64, 64}};
  // The frame pixel at the top-left corner of view square (c0, r0), where
  // an outline from there begins, after the previews of the mode.
  const auto drawn = [&](uint32_t mode, uint32_t kind, const MapMirror& mirror, int32_t c0,
                         int32_t r0) {
    std::fill(Surfaces.SystemBackSurface->memory.begin(), Surfaces.SystemBackSurface->memory.end(),
              kGround);
    Tool.EditMode = mode;
    Tool.CurrentDoadKind = kind;
    DrawDoadPreview(map, *Surfaces.SystemBackSurface, mirror);
    DrawResourcePreview(map, *Surfaces.SystemBackSurface, mirror);
    DrawStartPreview(map, *Surfaces.SystemBackSurface, mirror);
    return Frame(32 * c0, 32 * r0);
  };
  // A start site with a field beside it, and one whose Left-Right image has
  // the field: the 5 x 5 block is red; a clear site has no outline.
  EXPECT_NE(drawn(kPlayersMode, 1, MapMirror{}, 8, 6), kRed);
  PlaceResource(map, 32 * 53 + 16, 32 * 8 + 16, 2500, 2500);
  EXPECT_NE(drawn(kPlayersMode, 1, MapMirror{}, 8, 6), kRed);
  EXPECT_EQ(drawn(kPlayersMode, 1, leftRight, 8, 6), kRed);
  PlaceResource(map, 32 * 12 + 16, 32 * 8 + 16, 2500, 2500);
  EXPECT_EQ(drawn(kPlayersMode, 1, MapMirror{}, 8, 6), kRed);

  // A ramp on flat ground joins nothing (yellow); with the ground beyond its
  // lower end a level down it joins two levels (green); a tree has no outline.
  const uint16_t tree = drawn(kDoadsMode, 1, MapMirror{}, 10, 8);
  EXPECT_TRUE(tree != kRed && tree != kYellow && tree != kGreen) << tree;
  EXPECT_EQ(drawn(kDoadsMode, 3, MapMirror{}, 10, 8), kYellow);
  for (int32_t r = 0; r < 64; ++r) {
    for (int32_t c = 0; c < 64; ++c) {
      WriteTile(map, TileWord::Make(0, c <= 12 ? 2 : 0, false), c, r);
    }
  }
  EXPECT_TRUE(RampJoinsLevels(map, 3, 32 * 10, 32 * 8));
  EXPECT_EQ(drawn(kDoadsMode, 3, MapMirror{}, 10, 8), kGreen);
  // Two levels up it joins nothing.
  for (int32_t r = 0; r < 64; ++r) {
    for (int32_t c = 0; c < 64; ++c) {
      WriteTile(map, TileWord::Make(0, c <= 12 ? 4 : 0, false), c, r);
    }
  }
  EXPECT_FALSE(RampJoinsLevels(map, 3, 32 * 10, 32 * 8));

  // Full lists: the doad's block and the field's square are red.
  while (map.doads.LastIndex + 1 < kDoadCapacity) PlaceDoad(map, 1, 0, 0);
  while (map.resources.LastIndex + 1 < kResourceCapacity) PlaceResource(map, 16, 16, 1, 1);
  EXPECT_EQ(drawn(kDoadsMode, 3, MapMirror{}, 10, 8), kRed);
  EXPECT_EQ(drawn(kDoadsMode, 1, MapMirror{}, 10, 8), kRed);
  EXPECT_EQ(drawn(kResourceMode, 1, MapMirror{}, 10, 8), kRed);
}

TEST_F(ObjectDrawingTest, PreviewsOutsideTheFrameAreNotDrawn) {
  // Mouse words far past the view (as a 16-bit position may be): nothing
  // is written outside the frame, and nothing inside it.
  const auto before = FrameCopy();
  InputLatch.MouseX = 65535;
  InputLatch.MouseY = 65535;
  for (const uint32_t mode : {kDoadsMode, kResourceMode, kPlayersMode}) {
    Tool.EditMode = mode;
    DrawDoadPreview(map, *Surfaces.SystemBackSurface, MapMirror{});
    DrawResourcePreview(map, *Surfaces.SystemBackSurface, MapMirror{});
    DrawStartPreview(map, *Surfaces.SystemBackSurface, MapMirror{});
  }
  EXPECT_TRUE(FrameCopy() == before);
}

TEST_F(ObjectDrawingTest, FailedResourceCopiesEndTheEditor) {
  PlaceResource(map, 400, 300, 2500, 2500);
  EXPECT_FATAL(
      {
        FailSurfaceCall(SurfaceCall::Blt);
        DrawResourceFieldsTo(map, *Surfaces.SystemBackSurface, EditorView());
      },
      "RES01 BLIT FAILED!");
  Tool.EditMode = kResourceMode;
  EXPECT_FATAL(
      {
        FailSurfaceCall(SurfaceCall::Blt);
        DrawResourcePreview(map, *Surfaces.SystemBackSurface, MapMirror{});
      },
      "SHOW RES01 BLIT FAILED!");
}

}  // namespace
}  // namespace tesk
