#include "app/input_steps.h"

#include "app/document_map.h"
#include "app/edit_steps.h"
#include "app/editor_edits.h"
#include "app/key_commands.h"
#include "app/object_selection.h"
#include "app/paint_keys.h"
#include "app/pointer_trail.h"
#include "app/region_editing.h"
#include "app/status_notice.h"
#include "app/stroke_steps.h"
#include "core/editor_state.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "platform/key_state.h"
#include "terrain/geometry.h"
#include "terrain/mirror_placement.h"
#include "terrain/radar.h"
#include "terrain/terrain_view.h"

namespace tesk {

namespace {

SquareTile SquareUnderMouse() {
  return ViewToSquareTile(InputLatch.MouseX, InputLatch.MouseY, View.ViewOrigin);
}

// The view point of the press, also when the mouse moved on before the
// frame took it, and the square under it.
ViewPoint PressPoint() {
  if (PointerTrail.leftDownNoted != 1) return {InputLatch.MouseX, InputLatch.MouseY};
  return PointerTrail.points[PointerTrail.leftDownMark];
}
SquareTile SquareUnderPress() {
  const ViewPoint press = PressPoint();
  return ViewToSquareTile(press.x, press.y, View.ViewOrigin);
}

// Shift picks the square's word and makes the stroke a pick; a held letter
// paints the square (and its mirror images); Ctrl makes the stroke fill a
// rectangle at its release. Without either the press goes to the selection
// or a floating copy. In Select mode, with no letter held, a floating copy
// comes first, then an object under the press (Shift adds or removes it).
void TakeLeftPress() {
  const SquareTile square = SquareUnderPress();
  const bool pick = IsKeyHeld(vk::kShift);
  if (Tool.EditMode == kSelectMode && !PasteFloats() && !PaintKeyHeld() &&
      PressOnObject(PressPoint(), pick)) {
    return;
  }
  if (pick) {
    Tool.PickedValue =
        ReadTile(DocumentMap, static_cast<int32_t>(square.column), static_cast<int32_t>(square.row))
            .word;
  }
  const bool paint = SelectPaintValue();
  if (!pick && !paint) {
    ClearObjectSelection();
    PressOnView();
    return;
  }
  const PaintStrokeKind kind = pick                      ? PaintStrokeKind::kPick
                               : IsKeyHeld(vk::kControl) ? PaintStrokeKind::kRectangle
                                                         : PaintStrokeKind::kLine;
  BeginPaintStroke(kind);
  if (paint) PaintSquareInMirror(square);
}

}  // namespace

void LeftClickStep() {
  if (InputLatch.LeftDownPending == 1) {
    InputLatch.LeftDownPending = 0;
    TakeLeftPress();
  }
  ContinuePaintStroke();
}

void RightClickStep() {
  if (InputLatch.RightDownPending != 1) return;
  InputLatch.RightDownPending = 0;
  const SquareTile square = SquareUnderMouse();
  const SquarePlace place{static_cast<int32_t>(square.column), static_cast<int32_t>(square.row)};
  const MapMirror mirror = MirrorInEffect();
  switch (Tool.EditMode) {
    case kDoadsMode: {
      const EditStepScope step(EditStepKind::kPlaceDoad);
      const DoadMirrorResult placed = PlaceDoadMirrored(DocumentMap, Tool.CurrentDoadKind, place,
                                                        mirror, IsKeyHeld(vk::kShift));
      if (placed.imagesWithoutKind != 0 || placed.originalAlone || placed.Refused()) {
        ShowStatusNotice(MissingMirrorKindText(Tool.CurrentDoadKind, placed, mirror.mode).c_str());
      }
      if (placed.paintCovered) {
        DrawTerrainView(DocumentMap);
        BuildRadarImage(DocumentMap);
      }
      break;
    }
    case kResourceMode: {
      const EditStepScope step(EditStepKind::kPlaceResource);
      if (!PlaceResourceMirrored(DocumentMap, place, kResourceClickAmount, mirror)) {
        ShowStatusNotice(FieldRefusalText().c_str());
      }
      break;
    }
    case kPlayersMode: {
      const EditStepScope step(EditStepKind::kPlaceStart);
      const StartMirrorResult placed =
          PlaceStartMirrored(DocumentMap, Tool.CurrentPlayer, place, mirror);
      if (placed.breach != StartSiteBreach::kNone) {
        ShowStatusNotice(StartRefusalText(placed).c_str());
      }
      break;
    }
    default:
      break;
  }
}

void KeyboardStep() {
  const bool lowerArmed = InputLatch.LowerHillArmed;
  const bool raiseArmed = InputLatch.RaiseHillArmed;
  HandleKeyDown();
  NoteHillKeyDown(lowerArmed, raiseArmed);
  FinishReleasedHillStroke();
  HandleKeyUp();
  HillStrokeSteps();
}

}  // namespace tesk
