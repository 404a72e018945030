#include "app/input_steps.h"

#include <array>

#include "app/edit_settings.h"
#include "app/edit_steps.h"
#include "app/key_commands.h"
#include "app/pointer_trail.h"
#include "app/region_editing.h"
#include "app/stroke_steps.h"
#include "core/editor_state.h"
#include "core/grids.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "platform/key_state.h"
#include "terrain/geometry.h"
#include "terrain/mirror_placement.h"
#include "terrain/terrain_editing.h"

namespace tesk {

namespace {

struct PaintKey {
  uint32_t virtualKey;
  uint32_t paintValue;  // Q paints PickedValue instead
};

// In the order they are tested.
constexpr std::array<PaintKey, 9> kPaintKeys = {{
    {'Q', 0},
    {'W', 0x80000001u},
    {'E', 2},
    {'R', 3},
    {'T', 4},
    {'Y', 5},
    {'U', 6},
    {'I', 7},
    {'O', 8},
}};

SquareTile SquareUnderMouse() {
  return ViewToSquareTile(InputLatch.MouseX, InputLatch.MouseY, Editor.ViewOrigin);
}

// The square under the press, also when the mouse moved on before the
// frame took it.
SquareTile SquareUnderPress() {
  if (PointerTrail.leftDownNoted != 1) return SquareUnderMouse();
  const ViewPoint press = PointerTrail.points[PointerTrail.leftDownMark];
  return ViewToSquareTile(press.x, press.y, Editor.ViewOrigin);
}

// Shift picks the square's word and makes the stroke a pick; a held letter
// paints the square (and its mirror images); Ctrl makes the stroke fill a
// rectangle at its release. Without either the press goes to the selection
// or a floating copy.
void TakeLeftPress() {
  const SquareTile square = SquareUnderPress();
  const bool pick = IsKeyHeld(vk::kShift);
  if (pick) {
    Editor.PickedValue =
        ReadTile(static_cast<int32_t>(square.column), static_cast<int32_t>(square.row)).word;
  }
  const bool paint = SelectPaintValue();
  if (!pick && !paint) {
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

bool SelectPaintValue() {
  for (const PaintKey& key : kPaintKeys) {
    if (!IsKeyHeld(key.virtualKey)) continue;
    Editor.PaintValue = key.virtualKey == 'Q' ? Editor.PickedValue : key.paintValue;
    return true;
  }
  return false;
}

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
  switch (Editor.EditMode) {
    case kDoadsMode: {
      const EditStepScope step(EditStepKind::kPlaceDoad);
      const DoadMirrorResult placed = PlaceDoadMirrored(Editor.CurrentDoadKind, place, mirror);
      if (placed.imagesWithoutKind != 0) {
        ShowStatusNotice(
            MissingMirrorKindText(Editor.CurrentDoadKind, placed, mirror.mode).c_str());
      }
      break;
    }
    case kResourceMode: {
      const EditStepScope step(EditStepKind::kPlaceResource);
      PlaceResourceMirrored(place, kResourceClickAmount, mirror);
      break;
    }
    case kPlayersMode: {
      const EditStepScope step(EditStepKind::kPlaceStart);
      PlaceStartMirrored(Editor.CurrentPlayer, place, mirror);
      break;
    }
    default:
      break;
  }
}

void KeyboardStep() {
  const bool lowerArmed = Editor.LowerHillArmed == 1;
  const bool raiseArmed = Editor.RaiseHillArmed == 1;
  HandleKeyDown();
  NoteHillKeyDown(lowerArmed, raiseArmed);
  FinishReleasedHillStroke();
  HandleKeyUp();
  HillStrokeSteps();
}

}  // namespace tesk
