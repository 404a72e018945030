#pragma once
// What every fuzz target shares: a work folder of its own for the files it
// feeds to the editor, and the check that turns a wrong result into a
// finding.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace tesk::fuzz {

// Stops the run with a message; libFuzzer keeps the input as a finding.
[[noreturn]] void Fail(std::string_view what);
inline void Require(bool ok, std::string_view what) {
  if (!ok) Fail(what);
}

// A folder of this process (in memory when /dev/shm is there, so that the
// saves' flushes cost nothing), emptied at start and removed at exit.
const std::filesystem::path& WorkFolder();
void WriteInputFile(const std::filesystem::path& path, const uint8_t* data, size_t size);

}  // namespace tesk::fuzz
