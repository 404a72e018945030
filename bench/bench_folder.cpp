/*
 * Hands out one temporary folder per name, creating it on the first request and returning the
 * stored path afterwards. The store is a function-local static, built on the first call, and its
 * destructor deletes the folders at normal program exit.
 */
#include "bench/bench_folder.h"

#include <stdlib.h>

#include <cerrno>
#include <map>
#include <string>
#include <system_error>
#include <vector>

namespace tesk::bench {
namespace {

// Removes its folders when the program ends.
class ScratchFolders {
 public:
  ScratchFolders() = default;
  ScratchFolders(const ScratchFolders&) = delete;
  ScratchFolders& operator=(const ScratchFolders&) = delete;
  ~ScratchFolders() {
    for (const auto& [name, folder] : folders_) {
      // The error code overload keeps a failed removal from throwing out of the destructor.
      std::error_code ignored;
      std::filesystem::remove_all(folder, ignored);
    }
  }

  const std::filesystem::path& Folder(std::string_view name) {
    const auto found = folders_.find(name);
    if (found != folders_.end()) return found->second;
    std::string pattern =
        (std::filesystem::temp_directory_path() / ("tesk_bench_" + std::string(name) + "_XXXXXX"))
            .string();
    // mkdtemp overwrites the X's in place, so it needs a writable, null-terminated copy.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr) {
      throw std::filesystem::filesystem_error("mkdtemp", pattern,
                                              std::error_code(errno, std::generic_category()));
    }
    // Map nodes stay put, so references returned earlier survive later insertions.
    return folders_.emplace(std::string(name), std::filesystem::path(buffer.data())).first->second;
  }

 private:
  std::map<std::string, std::filesystem::path, std::less<>> folders_;
};

}  // namespace

const std::filesystem::path& BenchFolder(std::string_view name) {
  static ScratchFolders folders;
  return folders.Folder(name);
}

}  // namespace tesk::bench
