#include "analysis/map_names.h"

#include <array>

#include "objects/doads.h"
#include "objects/player_starts.h"

namespace tesk {
namespace {

struct NamedColour {
  std::string_view name;
  uint8_t r, g, b;
};
constexpr std::array<NamedColour, 8> kColourWords = {{
    {"Yellow", 255, 224, 40},
    {"Blue", 48, 96, 255},
    {"Red", 232, 32, 32},
    {"White", 255, 255, 255},
    {"Orange", 255, 136, 0},
    {"Cyan", 0, 224, 232},
    {"Green", 40, 208, 48},
    {"Magenta", 232, 40, 232},
}};

constexpr uint16_t Pixel565(uint32_t r, uint32_t g, uint32_t b) {
  return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

}  // namespace

std::string PlayerName(int player) {
  std::string name = kPlayerItemNames[static_cast<size_t>(player - 1)];
  name.erase(name.find_last_not_of(' ') + 1);
  return name;
}

std::string_view PlayerColourName(int player) {
  std::string_view name = kPlayerItemNames[static_cast<size_t>(player - 1)];
  name.remove_prefix(name.rfind(" - ") + 3);
  return name.substr(0, name.find(' '));
}

uint16_t PlayerColour(int player) {
  const std::string_view word = PlayerColourName(player);
  for (const NamedColour& c : kColourWords) {
    if (c.name == word) return Pixel565(c.r, c.g, c.b);
  }
  return Pixel565(255, 255, 255);
}

std::string DoadKindName(uint32_t kind) {
  const char* name = DoadKindTable(kind).itemName;
  return name != nullptr ? name : "unknown kind";
}

std::string KnownDoadKindsText() {
  std::string text;
  for (const uint32_t kind : kDoadKindsInListOrder) {
    if (!text.empty()) text += ", ";
    text += std::to_string(kind) + " (" + DoadKindName(kind) + ")";
  }
  return text;
}

}  // namespace tesk
