#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <random>
#include <system_error>
#include <utility>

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

uint64_t AppendFileBytes(FileReader& reader, std::vector<uint8_t>& bytes, uint64_t count) {
  // In steps, so a count far beyond the file's end allocates no more than arrives.
  constexpr uint64_t kStep = 1u << 20;
  uint64_t total = 0;
  while (reader.file != nullptr && total < count) {
    const size_t step = static_cast<size_t>(std::min(count - total, kStep));
    const size_t before = bytes.size();
    bytes.resize(before + step);
    const size_t got = std::fread(bytes.data() + before, 1, step, reader.file);
    bytes.resize(before + got);
    total += got;
    if (got < step) break;
  }
  return total;
}

bool SeekFile(FileReader& reader, uint32_t offset) {
  return reader.file != nullptr &&
         std::fseek(reader.file, static_cast<long>(offset), SEEK_SET) == 0;
}

void CloseFile(FileReader& reader) {
  if (reader.file != nullptr) std::fclose(reader.file);
  reader.file = nullptr;
}

namespace {
std::string SystemError(int code) {
  return std::generic_category().message(code);
}

int64_t& BytesBeforeFailure() {
  static int64_t bytes = -1;
  return bytes;
}

// The file a symbolic link finally names; a chain of more than 127 links
// counts as no link at all.
std::string FollowLinks(const std::string& path) {
  fs::path current(path);
  for (int depth = 1; depth < 128; ++depth) {
    std::error_code ec;
    if (!fs::is_symlink(current, ec)) return current.string();
    const fs::path target = fs::read_symlink(current, ec);
    if (ec) return current.string();
    current = (target.is_absolute() ? target : current.parent_path() / target).lexically_normal();
  }
  return path;
}

// Creates and opens a new file named path, a dot and six random letters or
// digits; false, with the reason in error, when none can be created.
bool CreateTemporaryBeside(const std::string& path, mode_t mode, FileWriter& writer,
                           std::string& error) {
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static std::mt19937_64 random(std::random_device{}() ^ static_cast<uint64_t>(::getpid()));
  std::uniform_int_distribution<size_t> letter(0, sizeof kLetters - 2);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = path + ".";
    for (int i = 0; i < 6; ++i) name += kLetters[letter(random)];
    const int descriptor = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (descriptor >= 0) {
      writer.descriptor = descriptor;
      writer.temporaryPath = std::move(name);
      return true;
    }
    if (errno != EEXIST) break;
  }
  error = SystemError(errno);
  return false;
}

// Writes all of data unless the file refuses; returns how many bytes it took.
uint64_t WriteAll(int descriptor, const uint8_t* data, uint64_t count) {
  uint64_t done = 0;
  while (done < count) {
    const ssize_t written = ::write(descriptor, data + done, count - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) break;
    done += static_cast<uint64_t>(written);
  }
  return done;
}

void ForgetFile(FileWriter& writer) {
  writer.descriptor = -1;
  writer.temporaryPath.clear();
  writer.targetPath.clear();
  writer.writeFailed = false;
}
}  // namespace

FileWriter::~FileWriter() {
  DiscardFile(*this);
}

FileWriter::FileWriter(FileWriter&& other) noexcept
    : descriptor(std::exchange(other.descriptor, -1)),
      temporaryPath(std::move(other.temporaryPath)),
      targetPath(std::move(other.targetPath)),
      writeFailed(other.writeFailed) {
  ForgetFile(other);
}

FileWriter& FileWriter::operator=(FileWriter&& other) noexcept {
  if (this == &other) return *this;
  DiscardFile(*this);
  descriptor = std::exchange(other.descriptor, -1);
  temporaryPath = std::move(other.temporaryPath);
  targetPath = std::move(other.targetPath);
  writeFailed = other.writeFailed;
  ForgetFile(other);
  return *this;
}

void FailFileWritesAfter(int64_t bytes) {
  BytesBeforeFailure() = bytes;
}

bool OpenFileForWriting(std::string_view path, FileWriter& writer, std::string& error) {
  DiscardFile(writer);
  const std::string resolved = ResolvePath(path);
  struct stat existing {};
  const bool exists = ::stat(resolved.c_str(), &existing) == 0;
  if (exists && ::access(resolved.c_str(), W_OK) != 0) {
    error = "Existing file " + resolved + " is not writable";
    return false;
  }
  if (exists && S_ISDIR(existing.st_mode)) {
    error = "Filename refers to a directory";
    return false;
  }
  const std::string target = FollowLinks(resolved);
  // Until it has the old file's permissions, nobody else may read the new one.
  if (!CreateTemporaryBeside(target, exists ? 0600 : 0666, writer, error)) return false;
  if (exists) ::fchmod(writer.descriptor, existing.st_mode & 0777);
  writer.targetPath = target;
  return true;
}

bool WriteFileBytes(FileWriter& writer, const void* data, uint32_t count) {
  if (writer.descriptor < 0 || writer.writeFailed) return false;
  int64_t& budget = BytesBeforeFailure();
  uint32_t allowed = count;
  if (budget >= 0 && budget < count) allowed = static_cast<uint32_t>(budget);
  const uint64_t written = WriteAll(writer.descriptor, static_cast<const uint8_t*>(data), allowed);
  if (budget >= 0) budget -= static_cast<int64_t>(written);
  if (written == count) return true;
  writer.writeFailed = true;
  return false;
}

bool CommitFile(FileWriter& writer, std::string& error) {
  if (writer.descriptor < 0) {
    error = "the file was not opened";
    return false;
  }
  if (writer.writeFailed) {
    error = "a write failed";
    DiscardFile(writer);
    return false;
  }
  // A file system that cannot sync (it reports so) does not stop the
  // commit; the rename below is what replaces the old file.
  ::fdatasync(writer.descriptor);
  ::close(writer.descriptor);
  writer.descriptor = -1;
  if (::rename(writer.temporaryPath.c_str(), writer.targetPath.c_str()) != 0) {
    error = SystemError(errno);
    ::unlink(writer.temporaryPath.c_str());
    ForgetFile(writer);
    return false;
  }
  ForgetFile(writer);
  return true;
}

void DiscardFile(FileWriter& writer) {
  if (writer.descriptor >= 0) {
    ::close(writer.descriptor);
    ::unlink(writer.temporaryPath.c_str());
  }
  ForgetFile(writer);
}

}  // namespace tesk
