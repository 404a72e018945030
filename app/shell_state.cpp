/*
 * Holds the one shared shell record and resets its handles.
 */
#include "app/shell_state.h"

namespace tesk {

ShellState Shell;

void ResetShellState() {
  Shell = ShellState{};
}

}  // namespace tesk
