#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/artwork_root.h"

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
  // The fixed paths are relative to a folder one level below the asset root
  // ("../BITMAPS/..."); with a root set they are taken from it, whatever the
  // working folder.
  if (!ArtworkRoot().empty() && !slashed.starts_with('/')) {
    slashed = (fs::path(ArtworkRoot()) / "bin" / slashed).lexically_normal().string();
  }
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

PathKind KindOfMode(mode_t mode) {
  if (S_ISREG(mode)) return PathKind::kRegular;
  if (S_ISDIR(mode)) return PathKind::kFolder;
  if (S_ISFIFO(mode)) return PathKind::kFifo;
  if (S_ISCHR(mode)) return PathKind::kCharacterDevice;
  if (S_ISBLK(mode)) return PathKind::kBlockDevice;
  return PathKind::kSocket;
}

PathKind KindOfPath(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 ? KindOfMode(status.st_mode) : PathKind::kMissing;
}

std::string_view PathKindName(PathKind kind) {
  switch (kind) {
    case PathKind::kFolder:
      return "a folder";
    case PathKind::kFifo:
      return "a FIFO";
    case PathKind::kCharacterDevice:
      return "a character device";
    case PathKind::kBlockDevice:
      return "a block device";
    case PathKind::kSocket:
      return "a socket";
    default:
      return {};
  }
}

namespace {
std::string NotRegularText(PathKind kind) {
  return "it is " + std::string(PathKindName(kind)) + ", not a regular file";
}
}  // namespace

bool OpenFileForReading(std::string_view path, FileReader& reader) {
  CloseFile(reader);
  reader.refusal.clear();
  reader.size = 0;
  const std::string name(path);
  // Looked at before it is opened, as opening a device can act on it; the
  // open itself does not wait (a FIFO without a writer) and what it opened
  // is looked at again, in case the name was replaced in between.
  const PathKind named = KindOfPath(name);
  if (named != PathKind::kRegular && named != PathKind::kMissing) {
    reader.refusal = NotRegularText(named);
    return false;
  }
  const int descriptor = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) return false;
  struct stat opened {};
  if (::fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    if (opened.st_mode != 0) reader.refusal = NotRegularText(KindOfMode(opened.st_mode));
    ::close(descriptor);
    return false;
  }
  ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
  reader.file = ::fdopen(descriptor, "rb");
  if (reader.file == nullptr) {
    ::close(descriptor);
    return false;
  }
  reader.size = static_cast<uint64_t>(opened.st_size);
  return true;
}

bool OpenArtworkFileForReading(std::string_view path, FileReader& reader) {
  return OpenFileForReading(ResolvePath(path), reader);
}

FileFacts LookUpFile(std::string_view path) {
  const std::string name(path);
  FileFacts facts;
  struct stat status {};
  if (::stat(name.c_str(), &status) == 0) {
    facts.exists = true;
    facts.regular = S_ISREG(status.st_mode);
    if (facts.regular) {
      facts.size = static_cast<uint64_t>(status.st_size);
      facts.modified = static_cast<int64_t>(status.st_mtime);
    }
  } else {
    facts.exists = ::lstat(name.c_str(), &status) == 0;
  }
  return facts;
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

std::string SystemError(int code) {
  return std::generic_category().message(code);
}

std::string WriteTargetOf(const std::string& path) {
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

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool SyncFolder(const std::string& folder, std::string& error) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) {
    error = SystemError(errno);
    return false;
  }
  // A file system that cannot sync a folder says so with EINVAL; its
  // entries are then as safe as it makes them.
  const bool synced = ::fsync(descriptor) == 0 || errno == EINVAL;
  if (!synced) error = SystemError(errno);
  ::close(descriptor);
  return synced;
}

namespace {
int64_t& BytesBeforeFailure() {
  static int64_t bytes = -1;
  return bytes;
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

bool OpenFileForWriting(const std::string& target, const std::string& temporaryPath,
                        FileWriter& writer, std::string& error) {
  DiscardFile(writer);
  struct stat existing {};
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  const PathKind kind = exists ? KindOfMode(existing.st_mode) : PathKind::kMissing;
  // Renaming a file over a device, a FIFO or a socket would put the file in
  // its place: such a name is never written.
  if (kind != PathKind::kMissing && kind != PathKind::kRegular && kind != PathKind::kFolder) {
    error = target + " is " + std::string(PathKindName(kind)) + ", not a regular file";
    return false;
  }
  if (exists && ::access(target.c_str(), W_OK) != 0) {
    error = "Existing file " + target + " is not writable";
    return false;
  }
  if (kind == PathKind::kFolder) {
    error = "Filename refers to a directory";
    return false;
  }
  // Until it has the old file's permissions, nobody else may read the new one.
  const int descriptor =
      ::open(temporaryPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, exists ? 0600 : 0666);
  if (descriptor < 0) {
    error = SystemError(errno);
    return false;
  }
  if (exists) ::fchmod(descriptor, existing.st_mode & 0777);
  writer.descriptor = descriptor;
  writer.temporaryPath = temporaryPath;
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

bool SyncFile(FileWriter& writer, std::string& error) {
  if (writer.descriptor < 0) {
    error = "the file was not opened";
    return false;
  }
  if (writer.writeFailed) {
    error = "a write failed";
    DiscardFile(writer);
    return false;
  }
  // A file system that cannot sync says so with EINVAL and stores the bytes
  // as well as it can; any other failure means they may not be on disk.
  int failure = ::fdatasync(writer.descriptor) == 0 || errno == EINVAL ? 0 : errno;
  if (::close(writer.descriptor) != 0 && failure == 0) failure = errno;
  writer.descriptor = -1;
  if (failure != 0) {
    error = SystemError(failure);
    ::unlink(writer.temporaryPath.c_str());
  }
  ForgetFile(writer);
  return failure == 0;
}

void DiscardFile(FileWriter& writer) {
  if (writer.descriptor >= 0) {
    ::close(writer.descriptor);
    ::unlink(writer.temporaryPath.c_str());
  }
  ForgetFile(writer);
}

}  // namespace tesk
