#pragma once
// The five files of a map set as bytes, for tests that compare sets.

#include <array>
#include <string>

#include "document/map_file_set.h"

namespace tesk {

using SetBytes = std::array<std::string, kMapFileKindCount>;  // in kMapSetReadOrder

// The extensions of the files in which two sets differ; empty when equal.
inline std::string Differences(const SetBytes& a, const SetBytes& b) {
  std::string names;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) names += " ." + std::string(kMapSetReadOrder[i]);
  }
  return names;
}

}  // namespace tesk
