#include "app/options_dialog.h"

#include <array>

#include "app/frame_pipeline.h"
#include "app/mode_status.h"
#include "app/options_refresh.h"
#include "app/resources.h"
#include "app/shell_state.h"
#include "core/editor_state.h"
#include "core/grids.h"
#include "objects/doads.h"
#include "objects/player_starts.h"

namespace tesk {
namespace {

constexpr std::array<const char*, 2> kTilesetNames = {"Brown  - mud waste ",
                                                      "Yellow - sulphuric   "};

void AddItem(WindowHandle dialog, uint32_t list, const char* text) {
  SendDlgItemMessage(dialog, list, CB_ADDSTRING, 0, TextParam(text));
}

void SelectItem(WindowHandle dialog, uint32_t list, intptr_t index) {
  SendDlgItemMessage(dialog, list, CB_SETCURSEL, static_cast<uintptr_t>(index), 0);
}

intptr_t DoadKindListIndex(uint32_t kind) {
  for (size_t i = 0; i < kDoadKindsInListOrder.size(); ++i) {
    if (kDoadKindsInListOrder[i] == kind) return static_cast<intptr_t>(i);
  }
  return -1;
}

// Entry i of the item list chosen: what it sets depends on the mode. An
// index outside the list (none chosen) sets nothing.
void ChooseItem(intptr_t index) {
  if (index < 0) return;
  const auto i = static_cast<size_t>(index);
  switch (Editor.EditMode) {
    case kTerrainMode:
      if (i < kTilesetNames.size()) Map.CurrentTileset = static_cast<uint32_t>(i);
      return;
    case kDoadsMode:
      if (i < kDoadKindsInListOrder.size()) Editor.CurrentDoadKind = kDoadKindsInListOrder[i];
      return;
    case kPlayersMode:
      if (i < kPlayerItemNames.size()) Editor.CurrentPlayer = static_cast<uint32_t>(i) + 1;
      return;
    default:
      return;
  }
}

void OptionsCommand(WindowHandle dialog, uint32_t control, uint32_t notification) {
  switch (control) {
    case kOptionsCurrentAltitude:
      if (notification == EN_CHANGE) {
        bool translated = false;
        const uint32_t value = GetDlgItemInt(dialog, kOptionsCurrentAltitude, &translated);
        if (translated) Map.CurrentAltitude = value;
      }
      return;
    case kOptionsModeList:
      if (notification == CBN_SELENDOK) {
        const intptr_t index = SendDlgItemMessage(dialog, kOptionsModeList, CB_GETCURSEL, 0, 0);
        if (index != -1) {
          Editor.EditMode = static_cast<uint32_t>(index);
          FillItemList(dialog);
          ShowModeStatus();
        }
      }
      return;
    case kOptionsItemList:
      if (notification == CBN_SELENDOK) {
        ChooseItem(SendDlgItemMessage(dialog, kOptionsItemList, CB_GETCURSEL, 0, 0));
        ShowModeStatus();
      }
      return;
    case kOptionsShowAltitudeMap:
      Editor.ShowAltitudeMap ^= 1;
      RunFrame();
      return;
    case kOptionsShowWalkMap:
      Editor.ShowWalkMap ^= 1;
      RunFrame();
      return;
    case kOptionsShowGrid:
      Editor.ShowGrid ^= 1;
      RunFrame();
      return;
    default:
      return;
  }
}

// The refresh that key commands, New Map and Open ask for: only while the
// dialog is open.
void RefreshOpenOptionsDialog() {
  if (Shell.OptionsDialogHandle != 0) RefreshOptionsDialog(Shell.OptionsDialogHandle);
}

}  // namespace

intptr_t OptionsDialogProc(WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t) {
  switch (message) {
    case WM_INITDIALOG:
      SendDlgItemMessage(dialog, kOptionsAltitudeUpDown, UDM_SETBUDDY,
                         GetDlgItem(dialog, kOptionsCurrentAltitude), 0);
      RefreshOptionsDialog(dialog);
      SendDlgItemMessage(dialog, kOptionsAltitudeUpDown, UDM_SETRANGE, 0,
                         static_cast<intptr_t>(MakeParam(255, 0)));
      SendDlgItemMessage(dialog, kOptionsCurrentAltitude, EM_SETREADONLY, 1, 0);
      return 1;
    case WM_COMMAND:
      OptionsCommand(dialog, LowWord(wParam), HighWord(wParam));
      return 1;
    case WM_CLOSE:
      DestroyWindow(dialog);
      Shell.OptionsDialogHandle = 0;
      return 1;
    default:
      return 0;
  }
}

void OpenOptionsDialog() {
  if (Shell.OptionsDialogHandle != 0) return;
  OptionsRefresh.routine = &RefreshOpenOptionsDialog;
  Shell.OptionsDialogHandle =
      CreateDialogParam(kOptionsDialog, Shell.MainWindow, &OptionsDialogProc);
}

void RefreshOptionsDialog(WindowHandle dialog) {
  SendDlgItemMessage(dialog, kOptionsModeList, CB_RESETCONTENT, 0, 0);
  for (const char* mode : kEditModeNames) AddItem(dialog, kOptionsModeList, mode);
  SelectItem(dialog, kOptionsModeList, static_cast<intptr_t>(Editor.EditMode));
  SendDlgItemMessage(dialog, kOptionsShowAltitudeMap, BM_SETCHECK, Editor.ShowAltitudeMap, 0);
  SendDlgItemMessage(dialog, kOptionsShowWalkMap, BM_SETCHECK, Editor.ShowWalkMap, 0);
  SendDlgItemMessage(dialog, kOptionsShowGrid, BM_SETCHECK, Editor.ShowGrid, 0);
  SetDlgItemInt(dialog, kOptionsCurrentAltitude, Map.CurrentAltitude);
  SetDlgItemInt(dialog, kOptionsMinAltitude, Map.MinAltitude);
  SetDlgItemInt(dialog, kOptionsMaxAltitude, Map.MaxAltitude);
  SetDlgItemInt(dialog, kOptionsMapWidth, Map.MapWidth);
  SetDlgItemInt(dialog, kOptionsMapHeight, Map.MapHeight);
  FillItemList(dialog);
}

void FillItemList(WindowHandle dialog) {
  SendDlgItemMessage(dialog, kOptionsItemList, CB_RESETCONTENT, 0, 0);
  switch (Editor.EditMode) {
    case kTerrainMode:
      for (const char* name : kTilesetNames) AddItem(dialog, kOptionsItemList, name);
      SelectItem(dialog, kOptionsItemList, static_cast<intptr_t>(Map.CurrentTileset));
      return;
    case kDoadsMode:
      for (uint32_t kind : kDoadKindsInListOrder) {
        AddItem(dialog, kOptionsItemList, DoadKindTable(kind).itemName);
      }
      SelectItem(dialog, kOptionsItemList, DoadKindListIndex(Editor.CurrentDoadKind));
      return;
    case kPlayersMode:
      for (const char* name : kPlayerItemNames) AddItem(dialog, kOptionsItemList, name);
      SelectItem(dialog, kOptionsItemList, static_cast<intptr_t>(Editor.CurrentPlayer) - 1);
      return;
    default:
      return;
  }
}

}  // namespace tesk
