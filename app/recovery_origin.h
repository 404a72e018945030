#pragma once
// The origin file of a recovery set: the map's file identity, which the
// autosave keeps beside the set and a later start reads back. Its text is a
// heading line, UntitledFlag, ExtensionOffset, then MapPath to the end of
// the file. The file comes from disk, so its reader takes only what the
// writer makes.

#include <cstdint>
#include <string>

namespace tesk {

struct MapOrigin {
  uint32_t untitled = 1;
  uint32_t extensionOffset = 0;
  std::string path;
  bool operator==(const MapOrigin&) const = default;
};

std::string OriginText(const MapOrigin& origin);
// False when text is not an origin's: no heading, a flag other than 0 or 1,
// an offset that is no number or a path longer than MapPath holds.
bool ParseOrigin(const std::string& text, MapOrigin& origin);

}  // namespace tesk
