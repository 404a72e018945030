#include "analysis/map_names.h"

#include "objects/doads.h"
#include "objects/player_starts.h"

namespace tesk {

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
