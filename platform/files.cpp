#include "platform/files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace tesk {
namespace fs = std::filesystem;

namespace {
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// The entry of folder whose name equals name up to letter case, if any.
bool FindIgnoringCase(const fs::path& folder, std::string_view name, fs::path& found) {
  std::error_code ec;
  for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end;
       !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (SameIgnoringCase(entry, name)) {
      found = folder / entry;
      return true;
    }
  }
  return false;
}

// Calls part(name) for each non-empty component of a path with slashes.
template <typename Part>
void ForEachComponent(std::string_view slashed, Part part) {
  size_t start = 0;
  while (start <= slashed.size()) {
    const size_t end = std::min(slashed.find('/', start), slashed.size());
    const std::string_view name = slashed.substr(start, end - start);
    start = end + 1;
    if (!name.empty()) part(name);
  }
}
}  // namespace

std::string ResolvePath(std::string_view path) {
  std::string slashed(path);
  std::replace(slashed.begin(), slashed.end(), '\\', '/');
  const fs::path root = slashed.starts_with('/') ? fs::path("/") : fs::path();
  // Most paths are spelled as on disk: then every component matches exactly
  // and one look-up of the whole path gives the same answer as the walk.
  fs::path whole = root;
  ForEachComponent(slashed, [&whole](std::string_view name) { whole /= std::string(name); });
  std::error_code wholeError;
  if (fs::exists(whole, wholeError)) return whole.string();

  fs::path resolved = root;
  bool onDisk = true;
  ForEachComponent(slashed, [&](std::string_view part) {
    const fs::path exact = resolved / std::string(part);
    std::error_code ec;
    fs::path matched;
    if (!onDisk || part == "." || part == ".." || fs::exists(exact, ec)) {
      resolved = exact;
    } else if (FindIgnoringCase(resolved, part, matched)) {
      resolved = matched;
    } else {
      onDisk = false;
      resolved = exact;
    }
  });
  return resolved.string();
}

bool OpenFileForReading(std::string_view path, FileReader& reader) {
  CloseFile(reader);
  const std::string resolved = ResolvePath(path);
  std::error_code ec;
  if (fs::is_directory(resolved, ec)) return false;
  reader.file = std::fopen(resolved.c_str(), "rb");
  return reader.file != nullptr;
}

uint32_t ReadFileBytes(FileReader& reader, void* buffer, uint32_t count) {
  if (reader.file == nullptr) return 0;
  return static_cast<uint32_t>(std::fread(buffer, 1, count, reader.file));
}

bool SeekFile(FileReader& reader, uint32_t offset) {
  return reader.file != nullptr &&
         std::fseek(reader.file, static_cast<long>(offset), SEEK_SET) == 0;
}

void CloseFile(FileReader& reader) {
  if (reader.file != nullptr) std::fclose(reader.file);
  reader.file = nullptr;
}

}  // namespace tesk
