#include "app/key_commands.h"

#include <cstdint>

#include "app/document_map.h"
#include "app/edit_settings.h"
#include "app/edit_steps.h"
#include "app/frame_timer.h"
#include "app/mode_status.h"
#include "app/options_refresh.h"
#include "app/regenerate_outside.h"
#include "app/region_editing.h"
#include "app/stroke_steps.h"
#include "core/editor_state.h"
#include "objects/doads.h"
#include "objects/resources.h"
#include "platform/key_state.h"
#include "terrain/painted_squares.h"
#include "terrain/radar.h"
#include "terrain/terrain_view.h"

namespace tesk {

namespace {

constexpr uint32_t Digit(uint32_t d) {
  return vk::kDigit0 + d;
}

uint32_t StepAltitude(bool up) {
  const uint32_t altitude = Tool.CurrentAltitude;
  if (IsKeyHeld(vk::kShift)) return (up ? altitude + 1 : altitude - 1) & 0xFFu;
  return (up ? (altitude & 0xFEu) + 2 : (altitude & 0xFEu) - 2) & 0xFFu;
}

bool ChooseDoadKind(uint32_t kind) {
  if (Tool.EditMode != kDoadsMode) return false;
  Tool.CurrentDoadKind = kind;
  return true;
}

// The general table; true when the command changed what the Options dialog
// or the mode's status part shows (7 and 8 count, as they always have).
bool RunGeneralKey(uint32_t key) {
  switch (key) {
    case vk::kSpace:
      // Shift+Space steps back: Select goes round to Players.
      Tool.EditMode = IsKeyHeld(vk::kShift)
                          ? (Tool.EditMode == kSelectMode ? kPlayersMode : Tool.EditMode - 1)
                          : Tool.EditMode + 1;
      return true;
    case vk::kInsert:
      Tool.TextOverlayOn = !Tool.TextOverlayOn;
      return false;
    case vk::kHome:
      Tool.ShowWalkMap = !Tool.ShowWalkMap;
      return true;
    case vk::kEnd:
      Tool.ShowAltitudeMap = !Tool.ShowAltitudeMap;
      return true;
    case vk::kPageUp:
      Tool.CurrentAltitude = StepAltitude(true);
      return true;
    case vk::kPageDown:
      Tool.CurrentAltitude = StepAltitude(false);
      return true;
    case vk::kBackspace:
      if (Tool.EditMode == kResourceMode) {
        const EditStepScope step(EditStepKind::kRemoveResource);
        RemoveLastResource(DocumentMap);
      }
      if (Tool.EditMode == kDoadsMode) {
        const EditStepScope step(EditStepKind::kRemoveDoad);
        if (RemoveLastDoadOverPaint(DocumentMap)) {
          DrawTerrainView(DocumentMap);
          BuildRadarImage(DocumentMap);
        }
      }
      return false;
    case Digit(1):
    case Digit(2):
    case Digit(3):
    case Digit(4):
      return ChooseDoadKind(kDoadKindsInListOrder[key - Digit(1)]);
    case Digit(7):
      InputLatch.HillDirection = 0;
      InputLatch.LowerHillArmed = true;
      BeginHeldStroke(DocumentMap, EditStepKind::kLowerHill);
      return true;
    case Digit(8):
      InputLatch.HillDirection = 1;
      InputLatch.RaiseHillArmed = true;
      BeginHeldStroke(DocumentMap, EditStepKind::kRaiseHill);
      return true;
    case Digit(9):
      Tool.CurrentTileset += 1;
      if (Tool.CurrentTileset == 2) Tool.CurrentTileset = 0;
      return true;
    case 'G':
      Tool.ShowGrid = !Tool.ShowGrid;
      return true;
    case vk::kBracketLeft:
      StepBrushSize(-1);
      return true;
    case vk::kBracketRight:
      StepBrushSize(1);
      return true;
    case 'X':
      RestartFrameAverage();
      return false;
    default:
      return false;
  }
}

// What a key changed shows at once: in the Options dialog, when it is
// open, and in the status bar.
void ShowChangedSettings() {
  RequestOptionsRefresh();
  ShowModeStatus();
}

}  // namespace

void HandleKeyDown() {
  if (InputLatch.KeyDownPending != 1) return;
  InputLatch.KeyDownPending = 0;
  // The shortcut of Regenerate Outside Selection reaches the view only while
  // the item is grey; the command then says why.
  if (InputLatch.KeyDownCode == 'G' && IsKeyHeld(vk::kControl) && IsKeyHeld(vk::kShift)) {
    RegenerateOutsideSelection();
    return;
  }
  if (RunRegionKey(InputLatch.KeyDownCode)) return;
  const bool changed =
      Tool.EditMode == kPlayersMode ? HandlePlayersKey() : RunGeneralKey(InputLatch.KeyDownCode);
  if (changed) ShowChangedSettings();
}

bool HandlePlayersKey() {
  const uint32_t key = InputLatch.KeyDownCode;
  if (key == vk::kSpace && IsKeyHeld(vk::kShift)) {
    Tool.EditMode = kResourceMode;
    return true;
  }
  if (key == vk::kEscape || key == vk::kSpace) {
    Tool.EditMode = kSelectMode;
    return true;
  }
  if (key >= Digit(1) && key <= Digit(8)) {
    Tool.CurrentPlayer = key - vk::kDigit0;
    return true;
  }
  return false;
}

void HandleKeyUp() {
  if (InputLatch.KeyUpPending != 1) return;
  InputLatch.KeyUpPending = 0;
  if (InputLatch.KeyUpCode == Digit(7)) {
    InputLatch.LowerHillArmed = false;
    InputLatch.HillDirection = -1;
  } else if (InputLatch.KeyUpCode == Digit(8)) {
    InputLatch.RaiseHillArmed = false;
    InputLatch.HillDirection = -1;
  } else {
    return;
  }
  // The stroke lasts while either hill key is held, and a drag of the
  // button made meanwhile.
  if (!InputLatch.LowerHillArmed && !InputLatch.RaiseHillArmed &&
      PaintStrokeInProgress() == PaintStrokeKind::kNone) {
    FinishHeldStroke();
  }
}

}  // namespace tesk
