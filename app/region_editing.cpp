/*
 * Runs the selection, the drag and the floating paste of the editor, all kept in one State.
 * PressOnView starts a drag or places a floating copy; RegionStep, run each frame, ends the drag
 * once the button is up, moves the copy with the mouse and refreshes the status bar and menu. The
 * commands and keys change State or the document, and the drawing functions only read it. Changes
 * to the document's map are made inside an EditStepScope and followed by ShowEditedMap.
 */
#include "app/region_editing.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/document_map.h"
#include "app/edit_steps.h"
#include "app/file_commands.h"
#include "app/map_problems.h"
#include "app/object_selection.h"
#include "app/region_menu.h"
#include "app/shell_state.h"
#include "core/editor_state.h"
#include "document/document.h"
#include "platform/clipboard.h"
#include "platform/file_dialog.h"
#include "platform/key_state.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "region/region_file.h"
#include "region/region_outline.h"
#include "region/region_preview.h"
#include "terrain/terrain_image.h"

namespace tesk {
namespace {

constexpr uint32_t kDeleteKey = 0x2E;
// A press and release closer than this, in view pixels, is a click.
constexpr int32_t kDragSlack = 4;

constexpr FileDialogFilter kRegionFileFilters[] = {
    {"Tesk Map Files (*.isotiles)", "*.isotiles"},
    {"All Files (*.*)", "*.*"},
};

// The floating origin, fit and cell fits mean something only while floating holds a region;
// FollowMouse sets the three together. The selection can stay set while a copy floats, but the
// copy comes first in the status text, the outlines and Escape.
struct RegionEditState {
  CellBlock selection;
  bool dragging = false;
  // True while the button is up. RegionStep ends a drag on it, so NoteLeftButton(true) has to come
  // before the first RegionStep after a press, or the drag would end at once as a click.
  bool upSinceDown = true;
  PixelPoint dragFrom{0, 0};  // map pixels
  std::optional<Region> floating;
  SquareSpot floatingOrigin;
  PasteFit floatingFit = PasteFit::kFits;
  std::vector<uint8_t> floatingCellFits;
  std::string notice;  // the outcome of the last command
  std::string shown;   // what the status part shows
  // Whether the status part is held here; it keeps ShowStatus from giving back a part it has not
  // taken.
  bool partLent = false;
};
RegionEditState State;

// The view origin counts squares of 32 pixels: mouse x 100 with origin column 3 is map x 196.
PixelPoint MouseOnMap() {
  return {static_cast<int32_t>(InputLatch.MouseX + 32 * View.ViewOrigin.column),
          static_cast<int32_t>(InputLatch.MouseY + 32 * View.ViewOrigin.row)};
}

// The smaller and larger coordinates are sorted out, so a drag may run in any direction. The far
// edges lie one past the larger coordinate: from (50, 80) to (20, 90) gives 20 to 51 across and 80
// to 91 down, and the rectangle is at least one pixel wide and high.
CellBlock DraggedBlock() {
  const PixelPoint to = MouseOnMap();
  return BlockInPixelRect(DocumentMap, std::min(State.dragFrom.x, to.x),
                          std::min(State.dragFrom.y, to.y), std::max(State.dragFrom.x, to.x) + 1,
                          std::max(State.dragFrom.y, to.y) + 1);
}

// The floating copy's origin with its centre nearest the mouse.
void FollowMouse() {
  // The caller must have checked that a copy floats.
  const Region& region = *State.floating;
  const PixelPoint mouse = MouseOnMap();
  // Half the region's size is 16 pixels per square; the added 16 rounds to the nearest square.
  // With a width of 4 and mouse x 200 the corner is at pixel 136, and (200 - 64 + 16) / 32 gives
  // column 4.
  const SquareSpot corner{(mouse.x - 16 * region.SquareWidth() + 16) / 32,
                          (mouse.y - 16 * region.SquareHeight() + 16) / 32};
  // The fit is found again every frame: a held hill key or Delete can change
  // the ground under a copy that stays where it is.
  State.floatingOrigin = NearestBlockOrigin(corner, region.stagger);
  State.floatingFit =
      FitRegionAt(DocumentMap, region, State.floatingOrigin, &State.floatingCellFits);
}

// Replaces a copy that already floats, and finds origin and fit at once so that neither is left
// over from the earlier one.
void Float(Region region) {
  State.floating = std::move(region);
  State.notice.clear();
  FollowMouse();
}

std::string CellCount(int32_t columns, int32_t rows) {
  return std::to_string(columns) + " x " + std::to_string(rows) + " cells";
}

// The first text that applies wins: floating copy, notice, selected objects, then the size of the
// selection. A notice therefore hides the size until something clears it.
std::string StatusText() {
  if (State.floating) {
    if (State.floatingFit != PasteFit::kFits) return PasteFitReason(State.floatingFit);
    return "Paste " + CellCount(State.floating->columns, State.floating->rows) + ": click";
  }
  if (!State.notice.empty()) return State.notice;
  if (std::string objects = ObjectSelectionStatus(); !objects.empty()) return objects;
  if (State.dragging || !State.selection.Empty()) {
    const CellBlock block = State.dragging ? DraggedBlock() : State.selection;
    return "Selection " + CellCount(block.columns, block.rows);
  }
  return "";
}

// Regenerate Outside Selection is grey while nothing is selected.
void ShowStatus() {
  const std::string text = StatusText();
  if (text.empty() && !State.partLent) return;
  if (text.empty()) {
    State.partLent = false;
    State.shown.clear();
    LendProblemsStatusPart(false);
    return;
  }
  // This runs every frame, so an unchanged text is not sent again.
  if (State.partLent && text == State.shown) return;
  State.partLent = true;
  State.shown = text;
  LendProblemsStatusPart(true);
  SendMessage(Shell.StatusBar, SB_SETTEXT, kProblemsStatusPart, TextParam(text.c_str()));
}

void ShowEditedMap() {
  DrawTerrainView(DocumentMap);
  BuildRadarImage(DocumentMap);
}

void PlaceFloatingCopy() {
  // The mouse may have moved since the last frame's step, so the fit is taken again at the click.
  // A refused copy keeps floating and can be clicked elsewhere.
  FollowMouse();
  if (State.floatingFit != PasteFit::kFits) return;
  PlacementReport report;
  {
    const EditStepScope step(EditStepKind::kPasteRegion);
    PlaceRegion(DocumentMap, *State.floating, State.floatingOrigin, report);
  }
  ShowEditedMap();
  // Built before the reset below, since it reads the size of the floating copy.
  State.notice = report.Complete()
                     ? "Pasted " + CellCount(State.floating->columns, State.floating->rows)
                     : PlacementReportText(report);
  State.floating.reset();
}

// The caller opens the edit step. The result says whether the ground was flattened; when it was
// not, the notice says so.
bool RemoveSelection() {
  const bool flattened = DeleteBlock(DocumentMap, State.selection);
  ShowEditedMap();
  State.notice = flattened ? "" : "Ground around not one level: terrain kept";
  return flattened;
}

bool TakeClipboardRegion(Region& region) {
  std::vector<uint8_t> bytes;
  const ClipboardTake take = TakeClipboardBytes(kRegionMimeType, kLargestRegionBytes, bytes);
  // Only an oversized region leaves a notice; other failures return false silently. The text
  // spells out the limit, so it has to change together with kLargestRegionBytes.
  if (take == ClipboardTake::kTooLarge) {
    State.notice = "Clipboard region over 1 MiB: not pasted";
    return false;
  }
  return take == ClipboardTake::kTaken && RegionFromBytes(bytes, region);
}

bool ChooseRegionPath(FileDialogKind kind, std::string_view title, std::string& path) {
  const FileDialogRequest request{kind,      title, kRegionFileFilters, 1, "Prefab.isotiles",
                                  "isotiles"};
  return ShowFileDialog(request, path);
}

}  // namespace

void NoteLeftButton(bool down) {
  State.upSinceDown = !down;
}

void PressOnView() {
  // Comes before the mode test, so a copy can be placed in any edit mode.
  if (State.floating) {
    PlaceFloatingCopy();
    return;
  }
  State.notice.clear();
  if (Tool.EditMode != kSelectMode) {
    State.selection = {};
    return;
  }
  // The old selection stays in State until RegionStep ends the drag and replaces it.
  State.dragging = true;
  State.dragFrom = MouseOnMap();
}

void RegionStep() {
  // The drag ends first, so that the status and the menu below already see the new selection.
  if (State.dragging && State.upSinceDown) {
    State.dragging = false;
    const PixelPoint to = MouseOnMap();
    // Both distances must be under 4: a move of (3, 3) is a click and clears the selection, while
    // (4, 0) selects. They are measured on the map, so a view scrolled under a still mouse counts
    // as a drag.
    const bool click = std::abs(to.x - State.dragFrom.x) < kDragSlack &&
                       std::abs(to.y - State.dragFrom.y) < kDragSlack;
    State.selection = click ? CellBlock{} : DraggedBlock();
  }
  if (State.floating) FollowMouse();
  if (Shell.StatusBar != 0) ShowStatus();
  ShowRegionMenuState(!State.selection.Empty(), ObjectsSelected(), State.floating.has_value());
}

void DrawFloatingCopy(Surface& frame) {
  if (State.floating) DrawRegionContents(frame, *State.floating, State.floatingOrigin);
}

void DrawRegionOutlines(Surface& frame) {
  if (State.floating) {
    DrawBlockOutline(frame, RegionBlockAt(*State.floating, State.floatingOrigin),
                     kFittingRhombusRow, &State.floatingCellFits);
  } else if (State.dragging) {
    DrawBlockOutline(frame, DraggedBlock(), kOutlineRhombusRow, nullptr);
  } else {
    DrawBlockOutline(frame, State.selection, kOutlineRhombusRow, nullptr);
  }
}

bool RunRegionKey(uint32_t key) {
  if (key == kDeleteKey) {
    DeleteSelection();
    return true;
  }
  if (State.floating && (key == 'H' || key == 'V')) {
    FlipFloatingCopy(key == 'H' ? FlipAxis::kLeftRight : FlipAxis::kTopBottom);
    return true;
  }
  // Each Escape drops one thing: with a copy floating over a selection, the first press drops the
  // copy and the second the selection. Selected objects come last, and with nothing to drop the
  // key is left to others.
  if (key != vk::kEscape || Tool.EditMode == kPlayersMode) return false;
  if (State.floating) {
    State.floating.reset();
  } else if (!State.selection.Empty()) {
    State.selection = {};
  } else if (ObjectsSelected()) {
    ClearObjectSelection();
  } else {
    return false;
  }
  State.notice.clear();
  return true;
}

const CellBlock& SelectedBlock() {
  return State.selection;
}

void ShowRegionNotice(std::string text) {
  State.notice = std::move(text);
}

void SelectWholeMap() {
  State.selection = WholeMapBlock(DocumentMap);
  State.notice.clear();
}

void CopySelection() {
  if (State.selection.Empty()) return;
  PutClipboardBytes(kRegionMimeType, RegionToBytes(CopyRegion(DocumentMap, State.selection)));
  State.notice = "Copied " + CellCount(State.selection.columns, State.selection.rows);
}

void CutSelection() {
  if (State.selection.Empty()) return;
  // The copy must be taken first, because RemoveSelection changes the ground it is read from.
  CopySelection();
  const EditStepScope step(EditStepKind::kCutRegion);
  // When the terrain was kept, the notice of RemoveSelection stays in place of this one; the
  // clipboard holds the copy either way.
  if (RemoveSelection())
    State.notice = "Cut " + CellCount(State.selection.columns, State.selection.rows);
}

void PasteCopy() {
  Region region;
  // A failed take leaves a copy that already floats as it is.
  if (TakeClipboardRegion(region)) Float(std::move(region));
}

void DeleteSelection() {
  // With objects selected, Delete removes them and nothing else.
  if (DeleteSelectedObjects()) return;
  if (State.selection.Empty()) return;
  // Opened only after the empty test, so that Delete with nothing selected opens no step.
  const EditStepScope step(EditStepKind::kDeleteRegion);
  RemoveSelection();
}

void FlipFloatingCopy(FlipAxis axis) {
  if (!State.floating) return;
  // Goes through Float again because the flipped region needs its origin and fit found anew.
  Float(FlipRegion(*State.floating, axis));
}

void ExportSelection() {
  if (State.selection.Empty()) {
    ShowMessageBox("Select a region to export first.", kEditorTitle);
    return;
  }
  std::string path;
  if (!ChooseRegionPath(FileDialogKind::kSave, "Export Selection", path)) return;
  // Also the open map's own set: its files would hold the region afterwards.
  if (!MayReplaceAnySetAt(path)) return;
  const std::string text =
      MapSetReportMessage(ExportRegion(CopyRegion(DocumentMap, State.selection), path));
  // An empty text means there is nothing to report, and no box is shown.
  if (!text.empty()) ShowMessageBox(text, kEditorTitle);
}

void PasteFromFile() {
  std::string path;
  if (!ChooseRegionPath(FileDialogKind::kOpen, "Paste From File", path)) return;
  Region region;
  MapSetReport report;
  if (ImportRegion(path, region, report)) {
    Float(std::move(region));
    return;
  }
  const std::string text = MapSetReportMessage(report);
  // The import can fail with an empty report text, so the path is named instead of showing an
  // empty box.
  ShowMessageBox(text.empty() ? "No map set to paste at " + path : text, kEditorTitle);
}

bool PasteFloats() {
  return State.floating.has_value();
}

// The button state and the lent status part are left alone: the button may still be down, and the
// next RegionStep gives the part back when no text remains.
void ClearRegionEditing() {
  State.selection = {};
  State.dragging = false;
  State.floating.reset();
  State.notice.clear();
}

void ResetRegionEditing() {
  State = RegionEditState{};
}

}  // namespace tesk
