#pragma once
// The held-key table: which keys and mouse buttons are down at this moment,
// by Win32 virtual key code. The window backend sets a key on every press
// and clears it on every release; the editor's frame steps and its loop only
// ask. One table per process, on the main thread only.

#include <array>
#include <cstdint>

namespace tesk {

// The virtual key codes the editor's commands use.
namespace vk {
inline constexpr uint32_t kLeftButton = 0x01;
inline constexpr uint32_t kRightButton = 0x02;
inline constexpr uint32_t kMiddleButton = 0x04;
inline constexpr uint32_t kBackspace = 0x08;
inline constexpr uint32_t kShift = 0x10;
inline constexpr uint32_t kControl = 0x11;
inline constexpr uint32_t kEscape = 0x1B;
inline constexpr uint32_t kSpace = 0x20;
inline constexpr uint32_t kPageUp = 0x21;
inline constexpr uint32_t kPageDown = 0x22;
inline constexpr uint32_t kEnd = 0x23;
inline constexpr uint32_t kHome = 0x24;
inline constexpr uint32_t kLeft = 0x25;
inline constexpr uint32_t kUp = 0x26;
inline constexpr uint32_t kRight = 0x27;
inline constexpr uint32_t kDown = 0x28;
inline constexpr uint32_t kInsert = 0x2D;
inline constexpr uint32_t kDigit0 = 0x30;       // digits 0 to 9: 0x30 to 0x39
inline constexpr uint32_t kLetterA = 0x41;      // letters A to Z: 0x41 to 0x5A
inline constexpr uint32_t kBracketLeft = 0xDB;  // [ and ] on a US layout
inline constexpr uint32_t kBracketRight = 0xDD;
}  // namespace vk

struct HeldKeyTable {
  std::array<uint8_t, 256> held{};
};
extern HeldKeyTable HeldKeys;

// Nothing held.
void ResetHeldKeys();
// Codes of 256 and above are not keys: setting them does nothing.
void SetKeyHeld(uint32_t virtualKey, bool held);
bool IsKeyHeld(uint32_t virtualKey);
// Whether any key or mouse button is down.
bool AnyKeyHeld();

}  // namespace tesk
