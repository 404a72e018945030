// The bytes of a region as the clipboard and Paste From File hand them to
// the region decoder (which reads no map and changes none): an accepted
// region encodes to bytes that decode to the same region, and those bytes
// are stable from then on.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "region/region_file.h"
#include "support/fuzz_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tesk;
  using namespace tesk::fuzz;
  Region region;
  if (!RegionFromBytes(std::span(data, size), region)) return 0;
  const std::vector<uint8_t> encoded = RegionToBytes(region);
  Region again;
  Require(!encoded.empty() && RegionFromBytes(encoded, again),
          "an accepted region does not decode from its own bytes");
  Require(RegionToBytes(again) == encoded, "a region's bytes change when decoded and encoded");
  return 0;
}
