// The .isotiles decoder on any bytes; then the round trip through the
// encoder.
#include <cstddef>
#include <cstdint>
#include <span>

#include "document/map_file_readers.h"
#include "document/map_file_writers.h"
#include "support/map_fuzzing.h"

namespace {
// As the editor's start-up leaves the altitude it edits at.
tesk::MapFileResult DecodeAtStartup(tesk::MapData& map, std::span<const uint8_t> bytes) {
  return tesk::DecodeIsoTilesFile(map, bytes, tesk::fuzz::kStartupAltitude);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return tesk::fuzz::FuzzMapFile(DecodeAtStartup, tesk::EncodeIsoTilesFile, data, size);
}
