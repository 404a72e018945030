#include "app/stroke_steps.h"

#include <array>
#include <span>

#include "app/document_map.h"
#include "app/edit_steps.h"
#include "app/editor_edits.h"
#include "app/paint_keys.h"
#include "app/pointer_trail.h"
#include "core/editor_state.h"
#include "platform/key_state.h"
#include "terrain/edit_guides.h"
#include "terrain/geometry.h"
#include "terrain/mirror.h"
#include "terrain/square_strokes.h"
#include "terrain/terrain_image.h"

namespace tesk {
namespace {

struct PaintStrokeState {
  PaintStrokeKind kind = PaintStrokeKind::kNone;
  PixelPoint start{0, 0};  // map pixels of the press
  PixelPoint last{0, 0};   // of the last position taken
  uint32_t first = 0;      // the trail's first position not yet taken in this frame
};

struct HillStrokeState {
  uint32_t first = 0;  // the trail's first position of the strokes in this frame
  bool pressedThisFrame = false;
  std::array<IsoCellRef, kPointerTrailCapacity> picks{};
};

PaintStrokeState PaintStroke;
HillStrokeState HillStroke;

// The stroke's positions up to `end`; at its end the rectangle is filled
// and the stroke is over.
void AdvancePaintStroke(uint32_t end, bool ends) {
  const std::span<const ViewPoint> points = TrailPoints(PaintStroke.first, end);
  PaintStroke.first = end;
  bool painted = false;
  switch (PaintStroke.kind) {
    case PaintStrokeKind::kLine:
      if (!points.empty() && SelectPaintValue()) {
        for (const ViewPoint point : points) {
          const PixelPoint to = MapPixelOf(point);
          PaintSquaresAlong(DocumentMap, PaintStroke.last, to, TileWord{Tool.PaintValue},
                            MirrorInEffect());
          PaintStroke.last = to;
        }
        painted = true;
      }
      break;
    case PaintStrokeKind::kRectangle:
      if (ends && SelectPaintValue()) {
        const PixelPoint corner = points.empty() ? PaintStroke.last : MapPixelOf(points.back());
        PaintSquareRectangle(DocumentMap, SquareOfMapPixel(PaintStroke.start),
                             SquareOfMapPixel(corner), TileWord{Tool.PaintValue}, MirrorInEffect());
        painted = true;
      }
      break;
    case PaintStrokeKind::kPick:
    case PaintStrokeKind::kNone:
      break;
  }
  if (!points.empty()) PaintStroke.last = MapPixelOf(points.back());
  if (painted) {
    DrawTerrainView(DocumentMap);
    BuildRadarImage(DocumentMap);
  }
  if (!ends) return;
  PaintStroke.kind = PaintStrokeKind::kNone;
  // One step of the edit history, unless a hill stroke goes on: then both
  // end with it.
  if (!InputLatch.LowerHillArmed && !InputLatch.RaiseHillArmed) FinishHeldStroke();
}

// The picks of the trail's positions from `first` to `end`, each cell once
// where the mouse stayed over it.
std::span<const IsoCellRef> PicksOf(uint32_t first, uint32_t end) {
  size_t count = 0;
  for (const ViewPoint point : TrailPoints(first, end)) {
    const IsoCellRef cell = PickIsoCell(point.x, point.y, View.ViewOrigin);
    if (count > 0 && HillStroke.picks[count - 1] == cell) continue;
    HillStroke.picks[count++] = cell;
  }
  return {HillStroke.picks.data(), count};
}

bool IsHillKey(uint32_t key) {
  return key == vk::kDigit0 + 7 || key == vk::kDigit0 + 8;
}

}  // namespace

void BeginPaintStroke(PaintStrokeKind kind) {
  // A stroke whose release never came ends where this press begins.
  if (PaintStroke.kind != PaintStrokeKind::kNone) {
    AdvancePaintStroke(
        PointerTrail.leftDownNoted == 1 ? PointerTrail.leftDownMark : PointerTrail.count, true);
  }
  // The stroke is one step of the edit history (a part of the hill stroke
  // when one is held).
  BeginHeldStroke(DocumentMap, EditStepKind::kPaintSquare);
  PaintStroke.kind = kind;
  if (PointerTrail.leftDownNoted == 1) {
    PaintStroke.start = MapPixelOf(PointerTrail.points[PointerTrail.leftDownMark]);
    PaintStroke.first = PointerTrail.leftDownMark + 1;
  } else {
    PaintStroke.start = MapPixelOf({InputLatch.MouseX, InputLatch.MouseY});
    PaintStroke.first = PointerTrail.count;
  }
  PaintStroke.last = PaintStroke.start;
}

void ContinuePaintStroke() {
  if (PaintStroke.kind == PaintStrokeKind::kNone) return;
  if (PointerTrail.leftUpNoted == 1 && PointerTrail.leftUpMark > PaintStroke.first) {
    AdvancePaintStroke(PointerTrail.leftUpMark, true);
  } else {
    // Released outside the view, the button sends no release here.
    AdvancePaintStroke(PointerTrail.count, !IsKeyHeld(vk::kLeftButton));
  }
  PaintStroke.first = 0;
}

void DrawPaintStrokeGuide(Surface& frame) {
  if (PaintStroke.kind != PaintStrokeKind::kRectangle) return;
  DrawSquareRectangleOutline(frame, SquareOfMapPixel(PaintStroke.start),
                             SquareOfMapPixel(PaintStroke.last));
}

void NoteHillKeyDown(bool lowerArmedBefore, bool raiseArmedBefore) {
  const bool newlyArmed = (!lowerArmedBefore && InputLatch.LowerHillArmed) ||
                          (!raiseArmedBefore && InputLatch.RaiseHillArmed);
  // A stroke begins with its key's press: positions before it are not its.
  HillStroke.pressedThisFrame = newlyArmed && PointerTrail.keyDownNoted == 1;
  HillStroke.first = HillStroke.pressedThisFrame ? PointerTrail.keyDownMark : 0;
}

void FinishReleasedHillStroke() {
  if (InputLatch.KeyUpPending != 1 || !IsHillKey(InputLatch.KeyUpCode)) return;
  if (PointerTrail.keyUpNoted != 1) return;
  // The positions before the release still belong to the released key's
  // stroke; without any, the release frame edits nothing, as before. A press
  // and a release with no move between them, both before one frame, edit
  // nothing either.
  const uint32_t end = PointerTrail.keyUpMark;
  const std::span<const IsoCellRef> picks = PicksOf(HillStroke.first, end);
  const bool onlyThePress = HillStroke.pressedThisFrame && end <= PointerTrail.keyDownMark + 1;
  HillStroke.first = end;
  if (picks.empty() || onlyThePress) return;
  if (InputLatch.KeyUpCode == vk::kDigit0 + 7) {
    LowerHillStep(picks);
  } else {
    RaiseHillStep(picks);
  }
}

void HillStrokeSteps() {
  const std::span<const IsoCellRef> picks = PicksOf(HillStroke.first, PointerTrail.count);
  LowerHillStep(picks);
  RaiseHillStep(picks);
  HillStroke.first = 0;
}

PaintStrokeKind PaintStrokeInProgress() {
  return PaintStroke.kind;
}

void ResetStrokes() {
  PaintStroke = PaintStrokeState{};
  HillStroke.first = 0;
}

}  // namespace tesk
