// The .doads reader on any bytes, fed as a file; then the round trip
// through the writer.
#include <cstddef>
#include <cstdint>

#include "document/map_file_readers.h"
#include "document/map_file_set.h"
#include "support/map_fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return tesk::fuzz::FuzzMapFile(tesk::kDoadsExtension, tesk::ReadDoadsFile, data, size);
}
