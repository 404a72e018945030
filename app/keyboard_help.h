#pragma once
// Help > Keyboard and Mouse: the table of every key and mouse command
// (app/key_command_table.h) in a window of its own.

namespace tesk {

// The table in a window beside the main window (brought to the front when
// it is open already).
void ShowKeyboardHelp();

}  // namespace tesk
