#pragma once
// The editor's virtual-key codes for Qt key events.

#include <QKeyEvent>
#include <cstdint>

namespace tesk::qtbackend {

inline constexpr uint32_t kKeyMenu = 0x12;  // Alt
inline constexpr uint32_t kKeyF10 = 0x79;

// The code of the key of the event, 0 for keys the editor has no code for.
// Letters give 0x41..0x5A and the digit row 0x30..0x39 whatever Shift or
// the keyboard layout make of them; keypad digits give 0x60..0x69. A key
// whose letter is not Latin gives the letter of its place on the keyboard
// (the key beside Tab is Q), and so does each digit key.
uint32_t VirtualKeyOf(const QKeyEvent& event);

// Keys that go to the menu rather than to the window: Alt itself, F10 and
// every key pressed with Alt.
bool IsSystemKey(const QKeyEvent& event, uint32_t key);

}  // namespace tesk::qtbackend
