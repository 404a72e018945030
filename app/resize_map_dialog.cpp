#include "app/resize_map_dialog.h"

#include <array>
#include <string>

#include "app/document_map.h"
#include "app/edit_steps.h"
#include "app/resources.h"
#include "document/new_map.h"
#include "region/map_resize.h"

namespace tesk {
namespace {

// New Map's list entries; a side is what New Map makes of its entry.
constexpr std::array<uint32_t, 4> kSideEntries = {64, 128, 192, 256};
// Must keep the order and length of kSideEntries, since the chosen position indexes that array.
constexpr std::array<const char*, 4> kSideTexts = {"64", "128", "192", "256"};
// Row by row, three to a row, because PlanFromDialog splits the position into column and row.
constexpr std::array<const char*, 9> kAnchorNames = {"Top left",    "Top",    "Top right",
                                                     "Left",        "Centre", "Right",
                                                     "Bottom left", "Bottom", "Bottom right"};
constexpr int kCentreAnchor = 4;

// The entry whose side is nearest the map's.
int NearestEntry(uint32_t side) {
  int best = 0;
  for (int k = 1; k < static_cast<int>(kSideEntries.size()); ++k) {
    const auto gap = [side](uint32_t entry) {
      // Signed 64-bit, so a side smaller than the map's gives a negative difference instead of
      // wrapping.
      const int64_t d = int64_t{NewMapSideFromEntry(entry)} - side;
      return d < 0 ? -d : d;
    };
    // Strictly less, so a tie keeps the earlier entry.
    if (gap(kSideEntries[static_cast<size_t>(k)]) < gap(kSideEntries[static_cast<size_t>(best)]))
      best = k;
  }
  return best;
}

void FillList(WindowHandle dialog, uint32_t list, const auto& texts, int selected) {
  for (const char* text : texts) SendDlgItemMessage(dialog, list, CB_ADDSTRING, 0, TextParam(text));
  SendDlgItemMessage(dialog, list, CB_SETCURSEL, static_cast<uintptr_t>(selected), 0);
}

// CB_GETCURSEL gives -1 when nothing is chosen, which must not reach the arrays as an index.
int Selected(WindowHandle dialog, uint32_t list, int fallback) {
  const intptr_t index = SendDlgItemMessage(dialog, list, CB_GETCURSEL, 0, 0);
  return index < 0 ? fallback : static_cast<int>(index);
}

// A size list at the entry nearest the map's side, or, when that entry makes
// another side and one typed entry makes the map's, at that typed entry
// (129 for a side of 128).
void FillSideList(WindowHandle dialog, uint32_t list, uint32_t side) {
  FillList(dialog, list, kSideTexts, NearestEntry(side));
  const uint32_t entry = kSideEntries[static_cast<size_t>(NearestEntry(side))];
  if (NewMapSideFromEntry(entry) != side && NewMapSideFromEntry(side + 1) == side) {
    SetDlgItemText(dialog, list, std::to_string(side + 1).c_str());
  }
}

// A size list's side, chosen or typed, with New Map's arithmetic; a text
// that is no number gives the side of the entry nearest the map's.
uint32_t SideFromList(WindowHandle dialog, uint32_t list, uint32_t side) {
  bool translated = false;
  const uint32_t entered = GetDlgItemInt(dialog, list, &translated);
  return NewMapSideFromEntry(translated ? entered
                                        : kSideEntries[static_cast<size_t>(NearestEntry(side))]);
}

ResizePlan PlanFromDialog(WindowHandle dialog) {
  const int anchor = Selected(dialog, kResizeAnchorList, kCentreAnchor);
  return PlanMapResize(DocumentMap, SideFromList(dialog, kResizeWidthList, Map.MapWidth),
                       SideFromList(dialog, kResizeHeightList, Map.MapHeight),
                       {static_cast<uint32_t>(anchor % 3), static_cast<uint32_t>(anchor / 3)});
}

void ShowDrops(WindowHandle dialog) {
  const ResizePlan plan = PlanFromDialog(dialog);
  const std::string text = std::to_string(plan.width) + " x " + std::to_string(plan.height) + ". " +
                           ResizeDropText(plan);
  SetDlgItemText(dialog, kResizeDrops, text.c_str());
}

}  // namespace

intptr_t ResizeMapDialogProc(WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t) {
  switch (message) {
    case WM_INITDIALOG:
      FillSideList(dialog, kResizeWidthList, Map.MapWidth);
      FillSideList(dialog, kResizeHeightList, Map.MapHeight);
      FillList(dialog, kResizeAnchorList, kAnchorNames, kCentreAnchor);
      ShowDrops(dialog);
      return 1;
    case WM_COMMAND:
      if (LowWord(wParam) == kResizeCancel || LowWord(wParam) == IDCANCEL) EndDialog(dialog, 0);
      if (LowWord(wParam) == kResizeApply) {
        const ResizePlan plan = PlanFromDialog(dialog);
        {
          const EditStepScope step(EditStepKind::kResizeMap);
          ResizeMap(DocumentMap, plan);
        }
        EndDialog(dialog, 1);
      }
      if (HighWord(wParam) == CBN_SELENDOK || HighWord(wParam) == CBN_EDITCHANGE) {
        ShowDrops(dialog);
      }
      return 1;
    default:
      return 0;
  }
}

}  // namespace tesk
