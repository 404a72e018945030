/*
 * Stops the process on a failed check and puts fuzz inputs into files in a folder named after the
 * process id, so parallel runs do not touch each other's files.
 */
#include "support/fuzz_files.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace tesk::fuzz {
namespace fs = std::filesystem;

void Fail(std::string_view what) {
  // The precision carries the length, since a string_view need not end in a zero byte.
  std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

const fs::path& WorkFolder() {
  static const fs::path folder = [] {
    const fs::path memory("/dev/shm");
    std::error_code ec;
    const fs::path root = fs::is_directory(memory, ec) && ::access("/dev/shm", W_OK) == 0
                              ? memory
                              : fs::temp_directory_path();
    fs::path own = root / ("tesk_fuzz_" + std::to_string(::getpid()));
    // A process that had the same id and was aborted may have left its folder, as abort runs no
    // atexit handlers.
    fs::remove_all(own, ec);
    fs::create_directories(own);
    return own;
  }();
  // Registered once the folder exists, so it runs before the path is gone.
  static const bool removedAtExit = [] {
    return std::atexit([] {
             std::error_code ignored;
             fs::remove_all(folder, ignored);
           }) == 0;
  }();
  (void)removedAtExit;
  return folder;
}

void WriteInputFile(const fs::path& path, const uint8_t* data, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  Require(out.good(), "the input file could not be written");
}

}  // namespace tesk::fuzz
