/*
 * Holds the single View, Tool and InputLatch and restores their defaults.
 */
#include "core/editor_state.h"

namespace tesk {

ViewState View;
ToolState Tool;
InputLatchRecord InputLatch;

void ResetEditorState() {
  View = ViewState{};
  Tool = ToolState{};
  InputLatch = InputLatchRecord{};
}

}  // namespace tesk
