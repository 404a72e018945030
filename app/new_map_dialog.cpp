/*
 * Runs the New Map dialog: fills three lists, keeps the size note current and builds the map from
 * the lists' texts. The same NewMapSideFromEntry conversion serves the note and the new map, so
 * the size shown is the size built. The dialog closes only through EndDialog, on Cancel or after a
 * successful Create.
 */
#include "app/new_map_dialog.h"

#include <string>

#include "app/document_edits.h"
#include "app/resources.h"
#include "core/editor_state.h"
#include "document/new_map.h"
#include "terrain/mirror.h"

namespace tesk {
namespace {

void FillList(WindowHandle dialog, uint32_t list, std::initializer_list<const char*> entries,
              const char* text) {
  for (const char* entry : entries) {
    SendDlgItemMessage(dialog, list, CB_ADDSTRING, 0, TextParam(entry));
  }
  // Sets the start value as text, which need not be one of the entries.
  SetDlgItemText(dialog, list, text);
}

// Reads the three lists; the map is built only when all three are numbers.
// The base altitude is taken at once, also when another list is wrong.
void CreateNewMapFromLists(WindowHandle dialog) {
  // Collects failures instead of returning at the first, so that all three lists are read. The
  // flag translated is reused, so it must be tested before the next reading overwrites it.
  uint32_t error = 0;
  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t base = 0;
  bool translated = false;
  const uint32_t w = GetDlgItemInt(dialog, kNewMapWidthList, &translated);
  if (translated) {
    width = NewMapSideFromEntry(w);
  } else {
    error = 1;
  }
  const uint32_t h = GetDlgItemInt(dialog, kNewMapHeightList, &translated);
  if (translated) {
    height = NewMapSideFromEntry(h);
  } else {
    error = 1;
  }
  const uint32_t a = GetDlgItemInt(dialog, kNewMapAltitudeList, &translated);
  if (translated) {
    base = NewMapAltitudeFromEntry(a);
    Tool.CurrentAltitude = base;
  } else {
    error = 1;
  }
  if (error != 0) return;
  StartNewMap(width, height, base);
  EndDialog(dialog, 0);
}

// The size the two size lists make and the mirrors it allows, under them.
void ShowNewMapSize(WindowHandle dialog) {
  bool widthRead = false;
  bool heightRead = false;
  const uint32_t w = GetDlgItemInt(dialog, kNewMapWidthList, &widthRead);
  const uint32_t h = GetDlgItemInt(dialog, kNewMapHeightList, &heightRead);
  const std::string text =
      widthRead && heightRead ? MirrorsAllowedText({NewMapSideFromEntry(w), NewMapSideFromEntry(h)})
                              : std::string("The width and the height are numbers");
  SetDlgItemText(dialog, kNewMapSizeNote, text.c_str());
}

// WM_COMMAND carries the control in the low word and the notification in the high word. Typing and
// choosing an entry both count.
bool IsSizeList(uintptr_t wParam) {
  const uint32_t list = LowWord(wParam);
  const uint32_t code = HighWord(wParam);
  return (list == kNewMapWidthList || list == kNewMapHeightList) &&
         (code == CBN_EDITCHANGE || code == CBN_SELENDOK);
}

}  // namespace

intptr_t NewMapDialogProc(WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t) {
  switch (message) {
    case WM_INITDIALOG:
      FillList(dialog, kNewMapWidthList, {"64", "128", "192", "256"}, "128");
      FillList(dialog, kNewMapHeightList, {"64", "128", "192", "256"}, "128");
      FillList(dialog, kNewMapAltitudeList, {"32", "64", "128"}, "64");
      ShowNewMapSize(dialog);
      return 1;
    case WM_COMMAND:
      // The whole wParam is compared, so this matches only with a high word of 0, which is a
      // button's click notification.
      if (wParam == kNewMapCancel) EndDialog(dialog, 0);
      if (wParam == kNewMapCreate) CreateNewMapFromLists(dialog);
      if (IsSizeList(wParam)) ShowNewMapSize(dialog);
      return 1;
    default:
      return 0;
  }
}

}  // namespace tesk
