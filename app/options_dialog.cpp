/*
 * Shows the editing settings in a dialog that stays open beside the main window. OptionsCommand
 * carries the user's choices into Tool, directly or through ChooseBrushSize and ChooseMirror,
 * while RefreshOptionsDialog goes the other way and fills the controls from Tool and Map. List
 * positions stand for values in both directions, so the order in which a list is filled must match
 * the way its index is read. Shell.OptionsDialogHandle tells whether the dialog is open, and the
 * refresh routines do nothing while it is 0.
 */
#include "app/options_dialog.h"

#include <array>
#include <string>

#include "app/document_map.h"
#include "app/edit_settings.h"
#include "app/editor_edits.h"
#include "app/frame_pipeline.h"
#include "app/mode_status.h"
#include "app/options_refresh.h"
#include "app/resources.h"
#include "app/shell_state.h"
#include "core/editor_state.h"
#include "core/map_data.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "platform/window.h"
#include "terrain/brush.h"
#include "terrain/mirror.h"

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

// Which mirrors are grey and why: the modes that break the same rule of the
// map's size together ("Off: Left-Right, Both, Point (width 126 is not a
// multiple of 4)"); empty when every mode is exact.
std::string MirrorNote(MapExtent extent) {
  std::string note;
  // Marks the modes already named, so each appears once. If modes 1 and 3 share reason A and mode
  // 2 has reason B, the note takes the form "Off: 1, 3 (A); 2 (B)", with the modes' names for the
  // numbers.
  std::array<bool, kMirrorModeCount> told{};
  for (uint32_t mode = 0; mode < kMirrorModeCount; ++mode) {
    const std::string reason = MirrorInexactReason(static_cast<MirrorMode>(mode), extent);
    if (reason.empty() || told[mode]) continue;
    note += note.empty() ? "Off: " : "; ";
    // Starting at mode is enough: an earlier mode with the same reason would already have marked
    // this one as told.
    for (uint32_t same = mode; same < kMirrorModeCount; ++same) {
      if (MirrorInexactReason(static_cast<MirrorMode>(same), extent) != reason) continue;
      if (same != mode) note += ", ";
      note += kMirrorModeNames[same];
      told[same] = true;
    }
    note += " (" + reason + ")";
  }
  return note;
}

intptr_t DoadKindListIndex(uint32_t kind) {
  for (size_t i = 0; i < kDoadKindsInListOrder.size(); ++i) {
    if (kDoadKindsInListOrder[i] == kind) return static_cast<intptr_t>(i);
  }
  // CB_SETCURSEL takes -1 as no selection, so a kind missing from the list leaves no entry chosen.
  return -1;
}

// Entry i of the item list chosen: what it sets depends on the mode. An
// index outside the list (none chosen) sets nothing.
void ChooseItem(intptr_t index) {
  // CB_GETCURSEL gives -1 when nothing is chosen; it must be caught before the cast to an unsigned
  // index.
  if (index < 0) return;
  const auto i = static_cast<size_t>(index);
  switch (Tool.EditMode) {
    case kTerrainMode:
      if (i < kTilesetNames.size()) Tool.CurrentTileset = static_cast<uint32_t>(i);
      return;
    case kDoadsMode:
      if (i < kDoadKindsInListOrder.size()) Tool.CurrentDoadKind = kDoadKindsInListOrder[i];
      return;
    case kPlayersMode:
      // Players count from 1 and entries from 0, so entry 2 is player 3. FillItemList subtracts
      // the 1 again.
      if (i < kPlayerItemNames.size()) Tool.CurrentPlayer = static_cast<uint32_t>(i) + 1;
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
        // A text that is no number leaves the current altitude as it was.
        if (translated) Tool.CurrentAltitude = value;
      }
      return;
    case kOptionsModeList:
      if (notification == CBN_SELENDOK) {
        const intptr_t index = SendDlgItemMessage(dialog, kOptionsModeList, CB_GETCURSEL, 0, 0);
        if (index != -1) {
          // Set before the two calls below, because both read the mode: one to fill the item list,
          // the other for the status text.
          Tool.EditMode = static_cast<uint32_t>(index);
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
    case kOptionsBrushList:
      if (notification == CBN_SELENDOK) {
        const intptr_t index = SendDlgItemMessage(dialog, kOptionsBrushList, CB_GETCURSEL, 0, 0);
        if (index >= 0) ChooseBrushSize(static_cast<uint32_t>(index) + kSmallestBrush);
      }
      return;
    case kOptionsMirrorList:
      if (notification == CBN_SELENDOK) {
        const intptr_t index = SendDlgItemMessage(dialog, kOptionsMirrorList, CB_GETCURSEL, 0, 0);
        if (index >= 0) ChooseMirror(static_cast<MirrorMode>(index));
        // Filled again from MirrorInEffect, so the list shows the mirror that really applies, also
        // when it is not the entry just chosen.
        FillMirrorControls(dialog);
      }
      return;
    case kOptionsShowAltitudeMap:
      // The flag is flipped, not read from the box; RefreshOptionsDialog sets the box from the
      // flag. RunFrame shows the change at once.
      Tool.ShowAltitudeMap = !Tool.ShowAltitudeMap;
      RunFrame();
      return;
    case kOptionsShowWalkMap:
      Tool.ShowWalkMap = !Tool.ShowWalkMap;
      RunFrame();
      return;
    case kOptionsShowGrid:
      Tool.ShowGrid = !Tool.ShowGrid;
      RunFrame();
      return;
    default:
      return;
  }
}

// The brush sizes with the current one chosen.
void FillBrushList(WindowHandle dialog) {
  SendDlgItemMessage(dialog, kOptionsBrushList, CB_RESETCONTENT, 0, 0);
  for (uint32_t size = kSmallestBrush; size <= kLargestBrush; ++size) {
    const std::string text = std::to_string(size);
    AddItem(dialog, kOptionsBrushList, text.c_str());
  }
  // The smallest size is entry 0, and OptionsCommand adds kSmallestBrush back. Both values are
  // made signed first, so a size below the smallest gives a negative index instead of a huge one.
  SelectItem(dialog, kOptionsBrushList,
             static_cast<intptr_t>(Tool.BrushSize) - static_cast<intptr_t>(kSmallestBrush));
}

// The map's altitude range as the dialog shows it.
struct ShownAltitudeRange {
  uint32_t min = 0;
  uint32_t max = 0;
};
// Remembers what the two fields say, so FollowAltitudeRangeInOptions can skip writing them while
// the map's range is the same. Both fields must be written through ShowAltitudeRange to keep this
// true.
ShownAltitudeRange ShownRange;

void ShowAltitudeRange(WindowHandle dialog) {
  SetDlgItemInt(dialog, kOptionsMinAltitude, Map.MinAltitude);
  SetDlgItemInt(dialog, kOptionsMaxAltitude, Map.MaxAltitude);
  ShownRange = {Map.MinAltitude, Map.MaxAltitude};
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
      // Uses the dialog parameter because this message arrives before CreateDialogParam returns,
      // when Shell.OptionsDialogHandle is still 0.
      RefreshOptionsDialog(dialog);
      // The low word is the upper limit and the high word the lower one, so the arrows run from 0
      // to 255.
      SendDlgItemMessage(dialog, kOptionsAltitudeUpDown, UDM_SETRANGE, 0,
                         static_cast<intptr_t>(MakeParam(255, 0)));
      // Read-only stops typing into the field, while the program can still set its text.
      SendDlgItemMessage(dialog, kOptionsCurrentAltitude, EM_SETREADONLY, 1, 0);
      return 1;
    case WM_COMMAND:
      OptionsCommand(dialog, LowWord(wParam), HighWord(wParam));
      // A choice made (a list entry, a box ticked) gives the keyboard back
      // to the main window, so the editor's keys act at once; only typing
      // into a field keeps it here.
      if (HighWord(wParam) == CBN_SELENDOK || HighWord(wParam) == BN_CLICKED)
        SetActiveWindow(Shell.MainWindow);
      return 1;
    case WM_CLOSE:
      DestroyWindow(dialog);
      // Lets OpenOptionsDialog create the dialog again and keeps the refresh routines away from
      // the destroyed window.
      Shell.OptionsDialogHandle = 0;
      return 1;
    default:
      return 0;
  }
}

void OpenOptionsDialog() {
  if (Shell.OptionsDialogHandle != 0) return;
  // Both routines test the handle themselves, so they can stay registered after the dialog is
  // closed.
  OptionsRefresh.routine = &RefreshOpenOptionsDialog;
  OptionsRefresh.followAltitudeRange = &FollowAltitudeRangeInOptions;
  Shell.OptionsDialogHandle =
      CreateDialogParam(kOptionsDialog, Shell.MainWindow, &OptionsDialogProc);
}

void FollowAltitudeRangeInOptions() {
  if (Shell.OptionsDialogHandle == 0) return;
  if (ShownRange.min == Map.MinAltitude && ShownRange.max == Map.MaxAltitude) return;
  ShowAltitudeRange(Shell.OptionsDialogHandle);
}

// Empties and refills the lists rather than adding to them, so it can run any number of times on
// an open dialog. The item list depends on Tool.EditMode and the mirror controls on the map's
// size, so both are rebuilt here too.
void RefreshOptionsDialog(WindowHandle dialog) {
  SendDlgItemMessage(dialog, kOptionsModeList, CB_RESETCONTENT, 0, 0);
  for (const char* mode : kEditModeNames) AddItem(dialog, kOptionsModeList, mode);
  SelectItem(dialog, kOptionsModeList, static_cast<intptr_t>(Tool.EditMode));
  SendDlgItemMessage(dialog, kOptionsShowAltitudeMap, BM_SETCHECK, Tool.ShowAltitudeMap ? 1 : 0, 0);
  SendDlgItemMessage(dialog, kOptionsShowWalkMap, BM_SETCHECK, Tool.ShowWalkMap ? 1 : 0, 0);
  SendDlgItemMessage(dialog, kOptionsShowGrid, BM_SETCHECK, Tool.ShowGrid ? 1 : 0, 0);
  SetDlgItemInt(dialog, kOptionsCurrentAltitude, Tool.CurrentAltitude);
  ShowAltitudeRange(dialog);
  SetDlgItemInt(dialog, kOptionsMapWidth, Map.MapWidth);
  SetDlgItemInt(dialog, kOptionsMapHeight, Map.MapHeight);
  FillItemList(dialog);
  FillBrushList(dialog);
  FillMirrorControls(dialog);
}

void FillMirrorControls(WindowHandle dialog) {
  const MapExtent extent{Map.MapWidth, Map.MapHeight};
  SendDlgItemMessage(dialog, kOptionsMirrorList, CB_RESETCONTENT, 0, 0);
  for (const char* name : kMirrorModeNames) AddItem(dialog, kOptionsMirrorList, name);
  // The entries must be in the list before they are enabled or greyed, and each entry's position
  // is its MirrorMode value.
  for (uint32_t mode = 0; mode < kMirrorModeCount; ++mode) {
    SendDlgItemMessage(dialog, kOptionsMirrorList, CB_ENABLEITEM, mode,
                       MirrorIsExact(static_cast<MirrorMode>(mode), extent) ? 1 : 0);
  }
  SelectItem(dialog, kOptionsMirrorList, static_cast<intptr_t>(MirrorInEffect().mode));
  SetDlgItemText(dialog, kOptionsMirrorNote, MirrorNote(extent).c_str());
}

void FillItemList(WindowHandle dialog) {
  // Emptied before the mode is looked at, so a mode without items leaves an empty list and not the
  // entries of the previous mode.
  SendDlgItemMessage(dialog, kOptionsItemList, CB_RESETCONTENT, 0, 0);
  switch (Tool.EditMode) {
    case kTerrainMode:
      for (const char* name : kTilesetNames) AddItem(dialog, kOptionsItemList, name);
      SelectItem(dialog, kOptionsItemList, static_cast<intptr_t>(Tool.CurrentTileset));
      return;
    case kDoadsMode:
      for (uint32_t kind : kDoadKindsInListOrder) {
        AddItem(dialog, kOptionsItemList, DoadKindTable(kind).itemName);
      }
      // The list has its own order of kinds, so the current kind is looked up and not used as an
      // index.
      SelectItem(dialog, kOptionsItemList, DoadKindListIndex(Tool.CurrentDoadKind));
      return;
    case kPlayersMode:
      for (const char* name : kPlayerItemNames) AddItem(dialog, kOptionsItemList, name);
      SelectItem(dialog, kOptionsItemList, static_cast<intptr_t>(Tool.CurrentPlayer) - 1);
      return;
    default:
      return;
  }
}

}  // namespace tesk
