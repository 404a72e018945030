#pragma once
// Where the shell's actions meet the edit history: a scope around each
// action that makes it one step, the held hill stroke, the Edit menu's
// Undo and Redo, and the menu's texts and states, which follow the history.

#include <cstdint>

#include "history/edit_history.h"

namespace tesk {

// The action run while the scope lives is one step of the kind. An edit
// that changed the map marks it as having unsaved changes; New Map and Open
// set the mark themselves.
class EditStepScope {
 public:
  explicit EditStepScope(EditStepKind kind);
  ~EditStepScope();
  EditStepScope(const EditStepScope&) = delete;
  EditStepScope& operator=(const EditStepScope&) = delete;

 private:
  EditStepKind kind_;
  uint64_t newestBefore_;
};

// The release of the hill keys or the mouse button ends their stroke
// (BeginHeldStroke began it); one that changed the map marks it as having
// unsaved changes.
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
