/*
 * Turns held letter keys into the paint value by walking one table, which both functions share so
 * that they agree on which keys count.
 */
#include "app/paint_keys.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/editor_state.h"
#include "platform/key_state.h"

namespace tesk {
namespace {

struct PaintKey {
  uint32_t virtualKey;
  uint32_t paintValue;  // Q paints PickedValue instead
};

// In the order they are tested.
constexpr std::array<PaintKey, 9> kPaintKeys = {{
    {'Q', 0},
    {'W', 0x80000001u},
    {'E', 2},
    {'R', 3},
    {'T', 4},
    {'Y', 5},
    {'U', 6},
    {'I', 7},
    {'O', 8},
}};

}  // namespace

bool PaintKeyHeld() {
  return std::ranges::any_of(kPaintKeys,
                             [](const PaintKey& key) { return IsKeyHeld(key.virtualKey); });
}

bool SelectPaintValue() {
  // Table order decides between several held keys: with W and E down, W is met first and
  // PaintValue becomes 0x80000001.
  for (const PaintKey& key : kPaintKeys) {
    if (!IsKeyHeld(key.virtualKey)) continue;
    Tool.PaintValue = key.virtualKey == 'Q' ? Tool.PickedValue : key.paintValue;
    return true;
  }
  // PaintValue keeps its former value here.
  return false;
}

}  // namespace tesk
