// The bytes of a region as the clipboard and Paste From File hand them to
// the region decoder: accepted or refused, the map is left as it was; an
// accepted region encodes to bytes that decode to the same region, and
// those bytes are stable from then on.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "region/region_file.h"
#include "support/map_fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tesk;
  using namespace tesk::fuzz;
  StartFromBaseline();
  MapDocument before;
  TakeMapDocument(before);
  Region region;
  const bool accepted = RegionFromBytes(std::span(data, size), region);
  MapDocument after;
  TakeMapDocument(after);
  RequireSameMapDocument(before, after, "after decoding region bytes");
  if (!accepted) return 0;
  const std::vector<uint8_t> encoded = RegionToBytes(region);
  Region again;
  Require(!encoded.empty() && RegionFromBytes(encoded, again),
          "an accepted region does not decode from its own bytes");
  Require(RegionToBytes(again) == encoded, "a region's bytes change when decoded and encoded");
  TakeMapDocument(after);
  RequireSameMapDocument(before, after, "after encoding the region");
  return 0;
}
