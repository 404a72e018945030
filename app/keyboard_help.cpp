/*
 * Flattens the key command table into one list of cells, three per command in header order, and
 * shows it in a table window.
 */
#include "app/keyboard_help.h"

#include <vector>

#include "app/key_command_table.h"
#include "app/shell_state.h"
#include "platform/table_window.h"

namespace tesk {

void ShowKeyboardHelp() {
  std::vector<std::string_view> cells;
  for (const KeyCommandHelp& command : KeyCommandTable()) {
    cells.insert(cells.end(), {command.input, command.modes, command.action});
  }
  ShowTableWindow(Shell.MainWindow, {"Keyboard and Mouse", kKeyCommandHeaders, cells});
}

}  // namespace tesk
