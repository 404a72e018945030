#pragma once
// Every key and mouse command of the editor with the modes in which it acts:
// the table that Help > Keyboard and Mouse shows, the editor's manual page
// lists (app/manpage) and the README holds (a test compares them).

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

}  // namespace tesk
