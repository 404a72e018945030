#include "app/input_steps.h"

#include <array>

#include "app/edit_steps.h"
#include "app/key_commands.h"
#include "app/region_editing.h"
#include "core/editor_state.h"
#include "core/grids.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "platform/key_state.h"
#include "terrain/geometry.h"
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
  if (InputLatch.LeftDownPending != 1) return;
  InputLatch.LeftDownPending = 0;
  const SquareTile square = SquareUnderMouse();
  const bool pick = IsKeyHeld(vk::kShift);
  if (pick) {
    Editor.PickedValue =
        ReadTile(static_cast<int32_t>(square.column), static_cast<int32_t>(square.row)).word;
  }
  if (!SelectPaintValue()) {
    if (!pick) PressOnView();
    return;
  }
  const EditStepScope step(EditStepKind::kPaintSquare);
  PaintSquare();
}

void RightClickStep() {
  if (InputLatch.RightDownPending != 1) return;
  InputLatch.RightDownPending = 0;
  const SquareTile square = SquareUnderMouse();
  const int32_t tx = static_cast<int32_t>(square.column);
  const int32_t ty = static_cast<int32_t>(square.row);
  switch (Editor.EditMode) {
    case kDoadsMode: {
      const EditStepScope step(EditStepKind::kPlaceDoad);
      PlaceDoad(Editor.CurrentDoadKind, 32 * tx, 32 * ty);
      break;
    }
    case kResourceMode: {
      const EditStepScope step(EditStepKind::kPlaceResource);
      PlaceResource(32 * tx + 16, 32 * ty + 16, kResourceClickAmount, kResourceClickAmount);
      break;
    }
    case kPlayersMode: {
      const EditStepScope step(EditStepKind::kPlaceStart);
      PlaceStartPosition(tx, ty);
      break;
    }
    default:
      break;
  }
}

void KeyboardStep() {
  HandleKeyDown();
  HandleKeyUp();
  LowerHillStep();
  RaiseHillStep();
}

}  // namespace tesk
