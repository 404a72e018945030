/*
 * Draws map objects and placement previews into a frame, turning map pixels or the mouse position
 * into frame pixels. The map routines walk a record list, skip unused records and those
 * ObjectVisible turns down, and shift the rest by the view's origin and the guard band. Drawing
 * then takes one of two ways: a keyed surface blit for resource fields, or a pixel loop on locked
 * memory for doads and start markers, which needs the block to fit the frame first. The previews
 * snap the mouse to its square, draw the object there and outline the block according to the
 * mirrored placement test.
 */
#include "terrain/object_drawing.h"

#include "objects/doads.h"
#include "objects/player_starts.h"
#include "platform/debug_output.h"
#include "render/fatal_failure.h"
#include "render/pixel_pairs.h"
#include "render/rle_sprite.h"
#include "render/surface_set.h"
#include "terrain/edit_guides.h"
#include "terrain/geometry.h"
#include "terrain/mirror_placement.h"
#include "terrain/player_markers.h"

namespace tesk {

namespace {

constexpr Rect kResourceImage{0, 0, 64, 64};
constexpr Rect kStartMarkerImage{0, 0, 160, 160};
constexpr int32_t kStartMarkerSide = 160;

uint32_t ViewLeft(const ViewArea& view) {
  return 32u * view.origin.column;
}
uint32_t ViewTop(const ViewArea& view) {
  return 32u * view.origin.row;
}

// Frame position of map pixel (x, y).
int32_t FrameX(const ViewArea& view, int32_t x) {
  // The subtraction wraps as unsigned and the cast back makes it signed, so an object left of the
  // view gets a negative offset: x 100 with the origin at column 5 gives 100 - 160 = -60, which
  // the guard band then shifts right.
  return static_cast<int32_t>(static_cast<uint32_t>(x) - ViewLeft(view)) + kGuardBand;
}
int32_t FrameY(const ViewArea& view, int32_t y) {
  return static_cast<int32_t>(static_cast<uint32_t>(y) - ViewTop(view)) + kGuardBand;
}

// The pixel loops do not clip. A block drawn with them must lie inside the
// frame: near the view that is always so, but a mouse position past the view
// could put a preview outside the frame's memory; such a block is not drawn.
bool BlockFitsFrame(const Surface& frame, int32_t x, int32_t y, int32_t w, int32_t h) {
  // The frame's size is made signed before w is taken off, so a frame narrower than the block
  // gives a negative limit and the test fails instead of wrapping to a huge one. A block flush
  // with the right or bottom edge still fits.
  return x >= 0 && y >= 0 && x <= static_cast<int32_t>(frame.width) - w &&
         y <= static_cast<int32_t>(frame.height) - h;
}

void BlitResourceImage(Surface& frame, int32_t left, int32_t top, const char* failure) {
  const Rect dest{left, top, left + 64, top + 64};
  if (BltKeyed(frame, &dest, *Surfaces.ResourceSurface, &kResourceImage) != kSurfaceOk) {
    OutputDebugText(failure);
    HandleFatalFailure();
  }
}

using PairOperation = void (*)(const uint16_t*, int32_t, uint16_t*, int32_t, const Rect&, int32_t,
                               int32_t);

// The 160 x 160 start marker to frame pixel (x, y) with a pixel-pair
// operation, both surfaces locked for the time of it.
void DrawStartImage(PairOperation operation, Surface& frame, Surface& marker, int32_t x,
                    int32_t y) {
  // The test comes before both locks, so leaving early leaves no surface locked.
  if (!BlockFitsFrame(frame, x, y, kStartMarkerSide, kStartMarkerSide)) return;
  const LockedPixels source = LockSurface(marker);
  const LockedPixels dest = LockSurface(frame);
  operation(source.pixels, source.pitch, dest.pixels, dest.pitch, kStartMarkerImage, x, y);
  UnlockSurface(frame);
  UnlockSurface(marker);
}

// The view pixel of the top-left corner of the square under the mouse.
int32_t MouseSquareX() {
  // Clearing the low five bits rounds down to a multiple of 32: mouse x 100 gives 96. This is a
  // view pixel without the guard band, which callers add themselves.
  return static_cast<int32_t>(InputLatch.MouseX & ~31u);
}
int32_t MouseSquareY() {
  return static_cast<int32_t>(InputLatch.MouseY & ~31u);
}

// The three colours are 16-bit pixels with five bits of red, six of green and five of blue; yellow
// is the red and green values combined.
constexpr uint16_t kRefusedColour = 0xF800;     // red, as the refused hill cursor
constexpr uint16_t kJoiningColour = 0x07E0;     // green
constexpr uint16_t kNotJoiningColour = 0xFFE0;  // yellow

// The map square under the mouse.
SquarePlace MouseSquare() {
  const SquareTile square = ViewToSquareTile(InputLatch.MouseX, InputLatch.MouseY, View.ViewOrigin);
  return {static_cast<int32_t>(square.column), static_cast<int32_t>(square.row)};
}

// The block of squares from the top-left square, outlined in the colour.
void OutlineBlock(Surface& frame, SquarePlace topLeft, int32_t columns, int32_t rows,
                  uint16_t colour) {
  // The outline takes its last square as included, hence the - 1: five columns from column 10 end
  // at column 14.
  DrawSquareRectangleOutline(frame, topLeft, {topLeft.column + columns - 1, topLeft.row + rows - 1},
                             colour);
}

}  // namespace

void DrawResourceImage(Surface& frame, int32_t x, int32_t y) {
  BlitResourceImage(frame, x - 32, y - 32, "RES01 BLIT FAILED!");
}

void DrawDoadSprite(Surface& frame, uint32_t kind, int32_t x, int32_t y) {
  const DoadKindInfo& info = DoadKindTable(kind);
  const RleSprite* sprite = Sprites.slot[static_cast<size_t>(info.spriteIndex)].get();
  const int32_t ox = x + info.offsetX;
  const int32_t oy = y + info.offsetY;
  constexpr int32_t extent = static_cast<int32_t>(kSpriteExtentLimit);
  // The fit is tested with the extent limit, not the sprite's own size, so close to the right or
  // bottom edge a small sprite is left out even where its own pixels would fit.
  if (sprite == nullptr || !BlockFitsFrame(frame, ox, oy, extent, extent)) return;
  const LockedPixels pixels = LockSurface(frame);
  BlitSprite(pixels.pixels, pixels.pitch, ox, oy, *sprite);
  UnlockSurface(frame);
}

bool ObjectVisible(const ViewArea& view, int32_t x, int32_t y, uint32_t w, uint32_t h) {
  const uint32_t ux = static_cast<uint32_t>(x);
  const uint32_t uy = static_cast<uint32_t>(y);
  const uint32_t left = ViewLeft(view);
  const uint32_t top = ViewTop(view);
  // With the view's left at 320, 25 columns and w 64, x passes from 289 to 1151. The left edge is
  // compared by adding w / 2 to x, because taking it off `left` would wrap in a view at column 0.
  return ux + w / 2 > left && ux < left + 32 * view.columns + w / 2 && uy + h / 2 > top &&
         uy < top + 32 * view.rows + h / 2;
}

void DrawResourceFieldsTo(const MapData& map, Surface& frame, const ViewArea& view) {
  // LastIndex is the index of the last record, not a count, so the loop includes it; at -1 the
  // list is empty and nothing runs.
  for (int32_t i = 0; i <= map.resources.LastIndex; ++i) {
    const ResourceRecord& field = map.resources.records[static_cast<size_t>(i)];
    if (field.inUse == 0) continue;
    const uint32_t w = field.drawWidth;
    const uint32_t h = field.drawHeight;
    if (!ObjectVisible(view, field.x, field.y, w, h)) continue;
    // The image is 64 x 64, as is every field's drawing size.
    BlitResourceImage(frame, FrameX(view, field.x) - static_cast<int32_t>(w / 2),
                      FrameY(view, field.y) - static_cast<int32_t>(h / 2), "RES01 BLIT FAILED!");
  }
}

void DrawDoadsTo(const MapData& map, Surface& frame, const ViewArea& view) {
  // Rising order decides what covers what: a later doad is painted over an earlier one. ObjectAt
  // in object_edits.cpp searches backwards to match, so change both together.
  for (int32_t i = 0; i <= map.doads.LastIndex; ++i) {
    const DoadRecord& doad = map.doads.records[static_cast<size_t>(i)];
    if (doad.inUse == 0) continue;
    const DoadKindInfo& info = DoadKindTable(doad.kind);
    if (!ObjectVisible(view, doad.x, doad.y, info.drawWidth, info.drawHeight)) continue;
    // The anchor is passed on as it is, since DrawDoadSprite adds the kind's offsets.
    DrawDoadSprite(frame, doad.kind, FrameX(view, doad.x), FrameY(view, doad.y));
  }
}

void DrawPlayerStartMarkerTo(const MapData& map, Surface& frame, const ViewArea& view,
                             uint32_t player, Surface& marker) {
  // Players count from 1 and the table from 0; without this test player 0 would wrap to a huge
  // index.
  if (player < 1 || player > kPlayerCount) return;
  const PlayerStart& start = map.starts.PlayerStartTable[player - 1];
  constexpr int32_t half = kStartMarkerSide / 2;
  if (!start.IsSet()) return;
  if (!ObjectVisible(view, start.x, start.y, kStartMarkerSide, kStartMarkerSide)) return;
  DrawStartImage(&CopyRectKeyed, frame, marker, FrameX(view, start.x) - half,
                 FrameY(view, start.y) - half);
}

void DrawStartMarker(const MapData& map, Surface& frame) {
  if (Tool.ShowAllStartPositions) {
    DrawAllStartMarkersTo(map, frame, EditorView());
    return;
  }
  DrawPlayerStartMarkerTo(map, frame, EditorView(), Tool.CurrentPlayer,
                          *Surfaces.PlayerStartLargeSurface);
}

void DrawDoadPreview(const MapData& map, Surface& frame, const MapMirror& mirror) {
  if (Tool.EditMode != kDoadsMode) return;
  DrawDoadSprite(frame, Tool.CurrentDoadKind, MouseSquareX() + kGuardBand,
                 MouseSquareY() + kGuardBand);
  const SquarePlace square = MouseSquare();
  const DoadBlock block = MirrorDoadBlock(Tool.CurrentDoadKind);
  // Refusal is tested first, so a ramp that cannot be placed shows red whatever it would join. A
  // kind with an empty rampContour that may be placed gets no outline.
  if (JudgeDoadMirrored(map, Tool.CurrentDoadKind, square, mirror).Refused()) {
    OutlineBlock(frame, square, block.columns, block.rows, kRefusedColour);
  } else if (DoadKindTable(Tool.CurrentDoadKind).rampContour != GridStep{}) {
    const bool joins =
        RampJoinsLevels(map, Tool.CurrentDoadKind, 32 * square.column, 32 * square.row);
    OutlineBlock(frame, square, block.columns, block.rows,
                 joins ? kJoiningColour : kNotJoiningColour);
  }
}

void DrawResourcePreview(const MapData& map, Surface& frame, const MapMirror& mirror) {
  if (Tool.EditMode != kResourceMode) return;
  // A field stands at its square's centre, 16 pixels in. For mouse x 100 that is 96 + 16 = 112,
  // and the 64-pixel image covers view pixels 80 to 143.
  const int32_t px = MouseSquareX() + 16;
  const int32_t py = MouseSquareY() + 16;
  BlitResourceImage(frame, px + kGuardBand - 32, py + kGuardBand - 32, "SHOW RES01 BLIT FAILED!");
  if (!ResourceFitsMirrored(map, mirror)) OutlineBlock(frame, MouseSquare(), 1, 1, kRefusedColour);
}

void DrawStartPreview(const MapData& map, Surface& frame, const MapMirror& mirror) {
  if (Tool.EditMode != kPlayersMode) return;
  // The offset of -64 is 16 to the square's centre less 80 for half the marker. The marker thus
  // begins two squares left of and above the mouse square and covers the same 5 x 5 squares as the
  // refusal outline below.
  DrawStartImage(&BlendRectHalf, frame, *Surfaces.PlayerStartLargeSurface,
                 MouseSquareX() + kGuardBand - 64, MouseSquareY() + kGuardBand - 64);
  const SquarePlace square = MouseSquare();
  if (JudgeStartMirrored(map, square, mirror).breach != StartSiteBreach::kNone) {
    OutlineBlock(frame, {square.column - 2, square.row - 2}, 5, 5, kRefusedColour);
  }
}

}  // namespace tesk
