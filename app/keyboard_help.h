#pragma once
// Help > Keyboard and Mouse: every key and mouse command with the modes in
// which it acts. The README's table of keys is this table (a test compares
// the two).

#include <array>
#include <span>
#include <string_view>

namespace tesk {

struct KeyCommandHelp {
  const char* input;
  const char* modes;
  const char* action;
};

inline constexpr std::array<std::string_view, 3> kKeyCommandHeaders = {"Input", "Modes",
                                                                       "What it does"};
std::span<const KeyCommandHelp> KeyCommandTable();

// The table in a window beside the main window (brought to the front when
// it is open already).
void ShowKeyboardHelp();

}  // namespace tesk
