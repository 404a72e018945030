#include "platform/key_state.h"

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

}  // namespace tesk
