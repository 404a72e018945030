// The generated artwork through the editor's own code: its loaders accept
// every file, the sprites decode through its sprite loader, and a sample map
// composed by its composition looks like terrain. The sample picture is
// written to the build root (artwork_sample_map.png), the views of the cases
// where the tiles of different stamps meet to artwork_cases/, for a person to
// judge.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "artgen/sample_map.h"
#include "core/editor_state.h"
#include "core/map_data.h"
#include "objects/doads.h"
#include "objects/resources.h"
#include "platform/debug_output.h"
#include "platform/surface.h"
#include "platform/toolkit.h"
#include "render/art_loading.h"
#include "render/rle_sprite.h"
#include "render/surface_set.h"
#include "terrain/object_drawing.h"
#include "terrain/player_markers.h"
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
    ResetEditorState();
    ResetPlayerMarkers();
    ReleaseDisplay();
    ResetSpriteSlots();
    // Any file the loaders reject fails the test.
    const DisplayStatus failed = InitDisplayWithArtwork(&DecodeBitmap);
    ASSERT_FALSE(failed) << failed->file;
  }
  void TearDown() override {
    ReleaseDisplay();
    ResetSpriteSlots();
    ResetPlayerMarkers();
    ResetEditorState();
    SetDebugSink({});
  }

  // A sprite blitted with its origin at (x, y) of a buffer of kUntouched.
  static std::vector<uint16_t> Blit(SpriteSlot slot, int32_t x, int32_t y) {
    std::vector<uint16_t> buffer(kBufferSide * kBufferSide, kUntouched);
    BlitSprite(buffer.data(), kBufferSide * 2, x, y, *Sprites.slot[slot]);
    return buffer;
  }

  // The map the sample views show.
  std::unique_ptr<MapData> ownMap = std::make_unique<MapData>();
  MapData& map = *ownMap;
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

// A ramp's upper end, where it meets the plateau, runs along the crown of
// the face it climbs: a line of the iso grid (one row per two columns),
// rising to the right on the south-east ramp, which climbs a face that looks
// south-east, and falling to the right on the south-west ramp. It lies
// inside the sprite, not cut flat by the sprite's top edge.
TEST_F(EditorArtTest, RampUpperEndsFollowTheCrownInsideTheirSprites) {
  for (const auto& [kind, risesToTheRight] : {std::pair{3u, true}, std::pair{4u, false}}) {
    const DoadKindInfo& info = DoadKindTable(kind);
    const int32_t ax = 100, ay = 100;
    const std::vector<uint16_t> buffer = Blit(static_cast<SpriteSlot>(info.spriteIndex), ax, ay);
    // The deck's highest row in each column of the sprite, -1 where none.
    std::vector<int> top(info.drawWidth, -1);
    for (int x = 0; x < static_cast<int>(info.drawWidth); ++x) {
      for (int y = 0; y < static_cast<int>(info.drawHeight) && top[x] < 0; ++y) {
        const uint16_t p = buffer[static_cast<size_t>((ay + y) * kBufferSide + ax + x)];
        if (p != kUntouched && Saturated(FromPixel565(p))) top[x] = y;
      }
    }
    EXPECT_LE(std::count(top.begin(), top.end(), 0), 4) << "kind " << kind;
    // The upper end: from the deck's highest point to the sprite's side.
    int corner = -1;
    for (int x = 0; x < static_cast<int>(top.size()); ++x) {
      if (top[x] >= 0 && (corner < 0 || top[x] < top[corner])) corner = x;
    }
    ASSERT_GE(corner, 0) << "kind " << kind;
    const int from = risesToTheRight ? 0 : corner;
    const int to = risesToTheRight ? corner : static_cast<int>(top.size()) - 1;
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (int x = from; x <= to; ++x) {
      if (top[x] < 0) continue;
      n += 1, sx += x, sy += top[x], sxx += double(x) * x, sxy += double(x) * top[x];
    }
    EXPECT_GE(n, 24) << "kind " << kind;
    const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    EXPECT_NEAR(slope, risesToTheRight ? -0.5 : 0.5, 0.12) << "kind " << kind;
  }
}

// The view at origin (0, 0) as the editor's frame draws it: the terrain
// view, then the resource fields, the doads and the current player's start
// marker over it.
QImage DrawSampleView(const MapData& map) {
  DrawTerrainView(map);
  CopyTerrainToFrame(*Surfaces.TerrainBackSurface, *Surfaces.SystemBackSurface);
  if (map.resources.LastIndex >= 0)
    DrawResourceFieldsTo(map, *Surfaces.SystemBackSurface, EditorView());
  if (map.doads.LastIndex >= 0) DrawDoadsTo(map, *Surfaces.SystemBackSurface, EditorView());
  DrawStartMarker(map, *Surfaces.SystemBackSurface);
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
  BuildSampleMap(map);
  const QImage terrain = DrawSampleView(map);
  // Tile edges are invisible on flat ground and hills alike: the squares
  // that composition puts side by side continue each other's pixels.
  ResetDoadList(map);
  ResetResourceList(map);
  EXPECT_LT(SeamRatio(DrawSampleView(map)), 1.25);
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

TEST_F(EditorArtTest, CasesWhereStampsMeetComposeIntoSeamlessTerrain) {
  ASSERT_TRUE(QDir("..").mkpath("artwork_cases"));
  for (ArtworkCase c : kArtworkCases) {
    SCOPED_TRACE(ArtworkCaseName(c));
    BuildArtworkCase(map, c);
    const QImage view = DrawSampleView(map);
    EXPECT_LT(SeamRatio(view), 1.25);
    EXPECT_TRUE(view.save(QString("../artwork_cases/%1.png").arg(ArtworkCaseName(c))));
  }
}

}  // namespace
}  // namespace tesk
