// The .resources decoder on any bytes; then the round trip through the
// encoder.
#include <cstddef>
#include <cstdint>

#include "document/map_file_readers.h"
#include "document/map_file_writers.h"
#include "support/map_fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return tesk::fuzz::FuzzMapFile(tesk::DecodeResourcesFile, tesk::EncodeResourcesFile, data, size);
}
