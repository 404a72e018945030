#include "terrain/object_drawing.h"

#include "core/editor_state.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "platform/debug_output.h"
#include "render/fatal_exit.h"
#include "render/pixel_pairs.h"
#include "render/rle_sprite.h"
#include "render/surface_set.h"
#include "terrain/player_markers.h"

namespace tesk {

namespace {

constexpr Rect kResourceImage{0, 0, 64, 64};
constexpr Rect kStartMarkerImage{0, 0, 160, 160};
constexpr int32_t kStartMarkerSide = 160;

uint32_t ViewLeft() {
  return 32u * Editor.ViewOrigin.column;
}
uint32_t ViewTop() {
  return 32u * Editor.ViewOrigin.row;
}

// Surface position of map pixel (x, y).
int32_t FrameX(int32_t x) {
  return static_cast<int32_t>(static_cast<uint32_t>(x) - ViewLeft()) + kGuardBand;
}
int32_t FrameY(int32_t y) {
  return static_cast<int32_t>(static_cast<uint32_t>(y) - ViewTop()) + kGuardBand;
}

// The pixel loops do not clip. A block drawn with them must lie inside the
// frame: near the view that is always so, but a mouse position past the view
// could put a preview outside the frame's memory; such a block is not drawn.
bool BlockFitsFrame(int32_t x, int32_t y, int32_t w, int32_t h) {
  return x >= 0 && y >= 0 && x <= static_cast<int32_t>(kSystemBackWidth) - w &&
         y <= static_cast<int32_t>(kSystemBackHeight) - h;
}

// Frame 0 of the kind's sprite with its origin at surface pixel (x, y); a
// kind whose sprite was not loaded is not drawn.
void DrawDoadSprite(uint32_t kind, int32_t x, int32_t y) {
  const DoadKindInfo& info = DoadKindTable(kind);
  const RleSprite* sprite = Sprites.slot[static_cast<size_t>(info.spriteIndex)].get();
  const int32_t ox = x + info.offsetX;
  const int32_t oy = y + info.offsetY;
  constexpr int32_t extent = static_cast<int32_t>(kSpriteExtentLimit);
  if (sprite == nullptr || !BlockFitsFrame(ox, oy, extent, extent)) return;
  Surface& frame = *Surfaces.SystemBackSurface;
  const LockedPixels pixels = LockSurface(frame);
  BlitSprite(pixels.pixels, pixels.pitch, ox, oy, *sprite);
  UnlockSurface(frame);
}

void BlitResourceImage(int32_t left, int32_t top, const char* failure) {
  const Rect dest{left, top, left + 64, top + 64};
  if (BltKeyed(*Surfaces.SystemBackSurface, &dest, *Surfaces.ResourceSurface, &kResourceImage) !=
      kSurfaceOk) {
    OutputDebugText(failure);
    FatalExit();
  }
}

using PairOperation = void (*)(const uint16_t*, int32_t, uint16_t*, int32_t, const Rect&, int32_t,
                               int32_t);

// The 160 x 160 start marker to surface pixel (x, y) with a pixel-pair
// operation, both surfaces locked for the time of it.
void DrawStartImage(PairOperation operation, Surface& marker, int32_t x, int32_t y) {
  if (!BlockFitsFrame(x, y, kStartMarkerSide, kStartMarkerSide)) return;
  Surface& frame = *Surfaces.SystemBackSurface;
  const LockedPixels source = LockSurface(marker);
  const LockedPixels dest = LockSurface(frame);
  operation(source.pixels, source.pitch, dest.pixels, dest.pitch, kStartMarkerImage, x, y);
  UnlockSurface(frame);
  UnlockSurface(marker);
}

// The view pixel of the top-left corner of the square under the mouse.
int32_t MouseSquareX() {
  return static_cast<int32_t>(InputLatch.MouseX & ~31u);
}
int32_t MouseSquareY() {
  return static_cast<int32_t>(InputLatch.MouseY & ~31u);
}

}  // namespace

bool ObjectVisible(int32_t x, int32_t y, uint32_t w, uint32_t h) {
  const uint32_t ux = static_cast<uint32_t>(x);
  const uint32_t uy = static_cast<uint32_t>(y);
  const uint32_t left = ViewLeft();
  const uint32_t top = ViewTop();
  return ux + w / 2 > left && ux < left + 800 + w / 2 && uy + h / 2 > top && uy < top + 608 + h / 2;
}

void DrawResourceFields() {
  for (int32_t i = 0; i <= ResourceList.LastIndex; ++i) {
    const ResourceRecord& field = ResourceList.records[static_cast<size_t>(i)];
    if (field.inUse == 0) continue;
    const uint32_t w = field.drawWidth;
    const uint32_t h = field.drawHeight;
    if (!ObjectVisible(field.x, field.y, w, h)) continue;
    // The image is 64 x 64, as is every field's drawing size.
    BlitResourceImage(FrameX(field.x) - static_cast<int32_t>(w / 2),
                      FrameY(field.y) - static_cast<int32_t>(h / 2), "RES01 BLIT FAILED!");
  }
}

void DrawDoads() {
  for (int32_t i = 0; i <= DoadList.LastIndex; ++i) {
    const DoadRecord& doad = DoadList.records[static_cast<size_t>(i)];
    if (doad.inUse == 0) continue;
    const DoadKindInfo& info = DoadKindTable(doad.kind);
    if (!ObjectVisible(doad.x, doad.y, info.drawWidth, info.drawHeight)) continue;
    DrawDoadSprite(doad.kind, FrameX(doad.x), FrameY(doad.y));
  }
}

void DrawStartMarker() {
  if (Editor.ShowAllStartPositions == 1) {
    DrawAllStartMarkers();
    return;
  }
  DrawPlayerStartMarker(Editor.CurrentPlayer, *Surfaces.PlayerStartLargeSurface);
}

void DrawPlayerStartMarker(uint32_t player, Surface& marker) {
  if (player < 1 || player > kPlayerCount) return;
  const PlayerStart& start = PlayerStarts.PlayerStartTable[player - 1];
  if (!start.IsSet() || !ObjectVisible(start.x, start.y, 160, 160)) return;
  DrawStartImage(&CopyRectKeyed, marker, FrameX(start.x) - 80, FrameY(start.y) - 80);
}

void DrawDoadPreview() {
  if (Editor.EditMode != kDoadsMode) return;
  DrawDoadSprite(Editor.CurrentDoadKind, MouseSquareX() + kGuardBand, MouseSquareY() + kGuardBand);
}

void DrawResourcePreview() {
  if (Editor.EditMode != kResourceMode) return;
  const int32_t px = MouseSquareX() + 16;
  const int32_t py = MouseSquareY() + 16;
  BlitResourceImage(px + kGuardBand - 32, py + kGuardBand - 32, "SHOW RES01 BLIT FAILED!");
}

void DrawStartPreview() {
  if (Editor.EditMode != kPlayersMode) return;
  DrawStartImage(&BlendRectHalf, *Surfaces.PlayerStartLargeSurface,
                 MouseSquareX() + kGuardBand - 64, MouseSquareY() + kGuardBand - 64);
}

}  // namespace tesk
