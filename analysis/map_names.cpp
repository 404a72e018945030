/*
 * Turns doad kinds into the text that messages show, taking names from the kind tables and
 * substituting a fixed phrase where a table has none.
 */
#include "analysis/map_names.h"

#include "objects/doads.h"

namespace tesk {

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
