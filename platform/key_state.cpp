/*
 * Keeps one flag, not a count, per virtual key code, so repeated presses end with one release;
 * codes of 256 and above read as not held.
 */
#include "platform/key_state.h"

#include <algorithm>

namespace tesk {

HeldKeyTable HeldKeys;

void ResetHeldKeys() {
  HeldKeys = HeldKeyTable{};
}

void SetKeyHeld(uint32_t virtualKey, bool held) {
  if (virtualKey < HeldKeys.held.size()) HeldKeys.held[virtualKey] = held ? 1 : 0;
}

bool IsKeyHeld(uint32_t virtualKey) {
  return virtualKey < HeldKeys.held.size() && HeldKeys.held[virtualKey] != 0;
}

bool AnyKeyHeld() {
  return std::any_of(HeldKeys.held.begin(), HeldKeys.held.end(),
                     [](uint8_t held) { return held != 0; });
}

}  // namespace tesk
