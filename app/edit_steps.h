#pragma once
// Where the shell's actions meet the edit history: a scope around each
// action that makes it one step, the held hill stroke, the Edit menu's
// Undo and Redo, and the menu's texts and states, which follow the history.

#include "history/edit_history.h"

namespace tesk {

// The action run while the scope lives is one step of the kind.
class EditStepScope {
 public:
  explicit EditStepScope(EditStepKind kind) { BeginEditStep(kind); }
  ~EditStepScope();
  EditStepScope(const EditStepScope&) = delete;
  EditStepScope& operator=(const EditStepScope&) = delete;
};

// The release of the hill keys ends their stroke (BeginHeldStroke began it).
void FinishHeldStroke();

// Undo and Redo: the step taken back or made again, the view clamped to the
// map's size and drawn again with the radar. False when there was no step.
bool UndoMapEdit();
bool RedoMapEdit();

// The view clamped to the map's size, drawn again with the radar, and the
// Edit menu's state: after undo, redo and a resize.
void ShowRestoredMap();

// The Edit menu's items name the step they act on ("&Undo Raise Hill") and
// are disabled when there is none.
void ShowEditMenuState();

}  // namespace tesk
