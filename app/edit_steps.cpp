#include "app/edit_steps.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "app/document_map.h"
#include "app/resources.h"
#include "app/shell_state.h"
#include "app/unsaved_changes.h"
#include "app/view_scrolling.h"
#include "core/editor_state.h"
#include "terrain/terrain_image.h"

namespace tesk {
namespace {

// What the Edit menu of a window shows; a new window shows its template's
// items, both disabled.
struct EditMenuShown {
  WindowHandle window = 0;
  std::optional<EditStepKind> undo;
  std::optional<EditStepKind> redo;
};
EditMenuShown Shown;

// The template's text with the step's name before the shortcut text.
std::string ItemText(std::string_view templateText, std::optional<EditStepKind> step) {
  std::string text(templateText);
  if (step)
    text.insert(std::min(text.find('\t'), text.size()), std::string(" ") + EditStepName(*step));
  return text;
}

void ShowItem(uint32_t item, std::string_view templateText, std::optional<EditStepKind> step,
              std::optional<EditStepKind>& shown) {
  if (step == shown) return;
  SetMenuItemText(Shell.MainWindow, item, ItemText(templateText, step).c_str());
  EnableMenuItem(Shell.MainWindow, item, step.has_value());
  shown = step;
}

// After a step ended: an edit that stored changes marks the map as having
// unsaved changes; then the saved generation and the Edit menu follow.
void NoteStepEnded(bool editedTheMap) {
  if (editedTheMap) NoteMapEdited();
  NoteEditStepEnded();
  ShowEditMenuState();
}

}  // namespace

void ShowRestoredMap() {
  View.ViewOrigin.column =
      std::min(View.ViewOrigin.column, LargestViewOrigin(Map.MapWidth, ViewExtent.page.columns));
  View.ViewOrigin.row =
      std::min(View.ViewOrigin.row, LargestViewOrigin(Map.MapHeight, ViewExtent.page.rows));
  DrawTerrainView(DocumentMap);
  BuildRadarImage(DocumentMap);
  ShowEditMenuState();
}

EditStepScope::EditStepScope(EditStepKind kind)
    : kind_(kind), newestBefore_(NewestEditGeneration()) {
  BeginEditStep(DocumentMap, kind);
}

EditStepScope::~EditStepScope() {
  EndEditStep(DocumentMap);
  // New Map and Open set the mark themselves.
  const bool fileCommand = kind_ == EditStepKind::kNewMap || kind_ == EditStepKind::kOpenMap;
  NoteStepEnded(!fileCommand && NewestEditGeneration() != newestBefore_);
}

void FinishHeldStroke() {
  const uint64_t newestBefore = NewestEditGeneration();
  EndHeldStroke(DocumentMap);
  NoteStepEnded(NewestEditGeneration() != newestBefore);
}

bool UndoMapEdit() {
  if (!UndoEditStep(DocumentMap)) return false;
  ShowRestoredMap();
  NoteHistoryMoved();
  return true;
}

bool RedoMapEdit() {
  if (!RedoEditStep(DocumentMap)) return false;
  ShowRestoredMap();
  NoteHistoryMoved();
  return true;
}

void ShowEditMenuState() {
  if (Shell.MainWindow == 0) return;
  if (Shown.window != Shell.MainWindow)
    Shown = EditMenuShown{Shell.MainWindow, std::nullopt, std::nullopt};
  ShowItem(kMenuUndo, kUndoItemText, StepToUndoKind(), Shown.undo);
  ShowItem(kMenuRedo, kRedoItemText, StepToRedoKind(), Shown.redo);
}

}  // namespace tesk
