/*
 * Owns the global editor state and restores defaults, dropping pending input.
 */
#include "core/editor_state.h"

namespace tesk {

EditorState Editor;
InputLatchRecord InputLatch;

void ResetEditorState() {
  Editor = EditorState{};
  InputLatch = InputLatchRecord{};
}

}  // namespace tesk
