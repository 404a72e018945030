// The generated artwork through the editor's own code: its loaders accept
// every file, the sprites decode through its sprite loader, and a sample map
// composed by its composition looks like terrain. The sample picture is
// written to the build root (artwork_sample_map.png) for a person to judge.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <string_view>
#include <vector>

#include "app/startup_state.h"
#include "artgen/sample_map.h"
#include "core/grids.h"
#include "objects/doads.h"
#include "objects/resources.h"
#include "platform/debug_output.h"
#include "platform/surface.h"
#include "platform/toolkit.h"
#include "render/art_loading.h"
#include "render/rle_sprite.h"
#include "render/surface_set.h"
#include "terrain/object_drawing.h"
#include "terrain/terrain_view.h"

namespace tesk {
namespace {

constexpr int32_t kBufferSide = 512;
constexpr uint16_t kUntouched = 0xF81F;  // a colour no sprite uses here

QRgb FromPixel565(uint16_t p) {
  const int r = (p >> 11) & 31, g = (p >> 5) & 63, b = p & 31;
  return qRgb((r << 3) | (r >> 2), (g << 2) | (g >> 4), (b << 3) | (b >> 2));
}

bool Saturated(QRgb c) {
  const int hi = std::max({qRed(c), qGreen(c), qBlue(c)});
  const int lo = std::min({qRed(c), qGreen(c), qBlue(c)});
  return hi > 0 && hi - lo >= 0.2 * hi;
}

class EditorArtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDebugSink([](std::string_view) {});
    ResetEditorToStartupState();
    ReleaseDisplay();
    ResetSpriteSlots();
    // Any file the loaders reject fails the test.
    const DisplayStatus failed = InitDisplayWithArtwork(&DecodeBitmap);
    ASSERT_FALSE(failed) << failed->file;
  }
  void TearDown() override {
    ReleaseDisplay();
    ResetSpriteSlots();
    ResetEditorToStartupState();
    SetDebugSink({});
  }

  // A sprite blitted with its origin at (x, y) of a buffer of kUntouched.
  static std::vector<uint16_t> Blit(SpriteSlot slot, int32_t x, int32_t y) {
    std::vector<uint16_t> buffer(kBufferSide * kBufferSide, kUntouched);
    BlitSprite(buffer.data(), kBufferSide * 2, x, y, *Sprites.slot[slot]);
    return buffer;
  }
};

TEST_F(EditorArtTest, SpritesLoadAndDrawWithinTheirKindsDrawingArea) {
  for (uint32_t kind : kDoadKindsInListOrder) {
    const DoadKindInfo& info = DoadKindTable(kind);
    ASSERT_NE(Sprites.slot[info.spriteIndex], nullptr) << "kind " << kind;
    const int32_t ax = 200, ay = 200;  // the anchor corner
    const std::vector<uint16_t> buffer =
        Blit(static_cast<SpriteSlot>(info.spriteIndex), ax + info.offsetX, ay + info.offsetY);
    int opaque = 0, outside = 0, black = 0;
    for (int32_t y = 0; y < kBufferSide; ++y) {
      for (int32_t x = 0; x < kBufferSide; ++x) {
        const uint16_t p = buffer[static_cast<size_t>(y * kBufferSide + x)];
        if (p == kUntouched) continue;
        ++opaque;
        black += p == 0;
        const int32_t sx = x - ax - info.offsetX, sy = y - ay - info.offsetY;
        outside += sx < 0 || sy < 0 || sx >= static_cast<int32_t>(info.drawWidth) ||
                   sy >= static_cast<int32_t>(info.drawHeight);
      }
    }
    EXPECT_GT(opaque, 2000) << "kind " << kind;
    EXPECT_EQ(outside, 0) << "kind " << kind;
    EXPECT_EQ(black, 0) << "kind " << kind;  // opaque pixels never use colour 0
  }
}

// A tree's trunk stands on its anchor tile and its crown rises above it.
TEST_F(EditorArtTest, TreesStandOnTheirAnchorTile) {
  for (uint32_t kind : {1u, 5u}) {
    const DoadKindInfo& info = DoadKindTable(kind);
    const int32_t ax = 200, ay = 300;
    const std::vector<uint16_t> buffer =
        Blit(static_cast<SpriteSlot>(info.spriteIndex), ax + info.offsetX, ay + info.offsetY);
    int onTile = 0, above = 0;
    for (int32_t y = 0; y < kBufferSide; ++y) {
      for (int32_t x = 0; x < kBufferSide; ++x) {
        if (buffer[static_cast<size_t>(y * kBufferSide + x)] == kUntouched) continue;
        if (x >= ax && x < ax + 32 && y >= ay && y < ay + 32) ++onTile;
        if (y < ay - 32) ++above;
      }
    }
    EXPECT_GT(onTile, 60) << "kind " << kind;
    EXPECT_GT(above, 1200) << "kind " << kind;
  }
}

// A ramp's deck (coloured stone; its walls are grey rock) covers most of
// every square its footprint makes walkable and little of those it blocks.
TEST_F(EditorArtTest, RampDecksCoverTheWalkableSquaresOfTheirFootprints) {
  for (uint32_t kind : {3u, 4u}) {
    const DoadKindInfo& info = DoadKindTable(kind);
    const int32_t ax = 100, ay = 100;
    const std::vector<uint16_t> buffer = Blit(static_cast<SpriteSlot>(info.spriteIndex), ax, ay);
    int walkable = 0, blocked = 0;
    for (int r = 0; r < 8; ++r) {
      for (int c = 0; c < 8; ++c) {
        const uint8_t code = (*info.footprint)[static_cast<size_t>(r * 8 + c)];
        if (code == kFootLeave) continue;
        int deck = 0;
        for (int y = 0; y < 32; ++y) {
          for (int x = 0; x < 32; ++x) {
            const uint16_t p =
                buffer[static_cast<size_t>((ay + 32 * r + y) * kBufferSide + ax + 32 * c + x)];
            deck += p != kUntouched && Saturated(FromPixel565(p));
          }
        }
        if (code == kFootClear) {
          ++walkable;
          EXPECT_GT(deck, 512) << "kind " << kind << " square " << c << "," << r;
        } else {
          ++blocked;
          EXPECT_LT(deck, 512) << "kind " << kind << " square " << c << "," << r;
        }
      }
    }
    EXPECT_GT(walkable, 5);
    EXPECT_GT(blocked, 2);
  }
}

// The view at origin (0, 0) as the editor's frame draws it: the terrain
// view, then the resource fields and the doads over it.
QImage DrawSampleView() {
  DrawTerrainView();
  CopyTerrainToFrame();
  if (ResourceList.LastIndex >= 0) DrawResourceFields();
  if (DoadList.LastIndex >= 0) DrawDoads();
  QImage view(800, 608, QImage::Format_RGB32);
  const LockedPixels frame = LockSurface(*Surfaces.SystemBackSurface);
  for (int32_t y = 0; y < 608; ++y) {
    for (int32_t x = 0; x < 800; ++x) {
      view.setPixel(x, y, FromPixel565(*PixelAt(frame, x + kGuardBand, y + kGuardBand)));
    }
  }
  UnlockSurface(*Surfaces.SystemBackSurface);
  return view;
}

double Step(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
         std::abs(qBlue(a) - qBlue(b));
}

// Mean colour step across square edges over the mean step inside squares.
double SeamRatio(const QImage& view) {
  double across = 0, inside = 0;
  int nAcross = 0, nInside = 0;
  for (int y = 0; y + 1 < view.height(); ++y) {
    for (int x = 0; x + 1 < view.width(); ++x) {
      const double h = Step(view.pixel(x, y), view.pixel(x + 1, y));
      const double v = Step(view.pixel(x, y), view.pixel(x, y + 1));
      (x % 32 == 31 ? across : inside) += h;
      (x % 32 == 31 ? nAcross : nInside) += 1;
      (y % 32 == 31 ? across : inside) += v;
      (y % 32 == 31 ? nAcross : nInside) += 1;
    }
  }
  return (across / nAcross) / (inside / nInside);
}

TEST_F(EditorArtTest, SampleMapComposesIntoSeamlessTerrain) {
  BuildSampleMap();
  const QImage terrain = DrawSampleView();
  // Tile edges are invisible on flat ground and hills alike: the squares
  // that composition puts side by side continue each other's pixels.
  ResetDoadList();
  ResetResourceList();
  EXPECT_LT(SeamRatio(DrawSampleView()), 1.25);
  // The single hill: yellow on top, grey rock on its front, brown around.
  // Its raised cell's box is squares 4..7 of rows 4 and 5; the face below it
  // shows in row 6.
  const QRgb top = terrain.pixel(176, 144), face = terrain.pixel(176, 208),
             ground = terrain.pixel(16, 272);
  EXPECT_GT(qGreen(top), qGreen(ground) + 40);
  EXPECT_FALSE(Saturated(face));
  EXPECT_GT(qRed(ground), qBlue(ground) + 30);
  EXPECT_TRUE(terrain.save("../artwork_sample_map.png"));
}

}  // namespace
}  // namespace tesk
