/*
 * Finds the user's state folder and wraps the POSIX and std::filesystem calls that make, list,
 * rename, remove and lock entries. Functions with an error string put the path and a reason in it
 * when they return false. Nothing is kept between calls except the descriptor inside a FileLock,
 * which TakeFileLock fills and ReleaseFileLock closes.
 */
#include "platform/folders.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace tesk {
namespace fs = std::filesystem;

namespace {
// An unset or relative HOME falls through to the password database, then to "/".
std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return home;
  const passwd* user = ::getpwuid(::getuid());
  return user != nullptr && user->pw_dir != nullptr ? user->pw_dir : "/";
}
}  // namespace

std::string UserStateFolder() {
  // Relative paths in these variables are invalid and ignored.
  const char* state = std::getenv("XDG_STATE_HOME");
  if (state != nullptr && state[0] == '/') return state;
  return (fs::path(HomeFolder()) / ".local" / "state").string();
}

bool MakeFolders(std::string_view path, std::string& error) {
  fs::path made;
  for (const fs::path& part : fs::path(path)) {
    made /= part;
    // For a/b this tries a, then a/b. EEXIST also passes for a plain file of that name; the check
    // after the loop catches one at the last part.
    if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) {
      error = made.string() + ": " + std::generic_category().message(errno);
      return false;
    }
  }
  std::error_code ec;
  if (fs::is_directory(fs::path(path), ec)) return true;
  error = std::string(path) + ": not a folder";
  return false;
}

bool MakeUniqueFolder(std::string_view parent, std::string_view prefix, std::string& path,
                      std::string& error) {
  std::string pattern = (fs::path(parent) / prefix).string() + "XXXXXX";
  // mkdtemp overwrites the six X's in place, so pattern must be a writable copy: parent /a and
  // prefix b- give /a/b-XXXXXX.
  if (::mkdtemp(pattern.data()) == nullptr) {
    error = std::string(parent) + ": " + std::generic_category().message(errno);
    return false;
  }
  path = pattern;
  return true;
}

std::vector<std::string> FolderEntries(std::string_view path) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(fs::path(path), ec), end; !ec && it != end; it.increment(ec)) {
    names.push_back(it->path().filename().string());
  }
  return names;
}

bool RenameEntry(std::string_view from, std::string_view to, std::string& error) {
  if (::rename(std::string(from).c_str(), std::string(to).c_str()) == 0) return true;
  error = std::string(to) + ": " + std::generic_category().message(errno);
  return false;
}

void RemoveEntry(std::string_view path) {
  std::error_code ec;
  fs::remove_all(fs::path(path), ec);
}

LockResult TakeFileLock(std::string_view path, bool create, FileLock& lock) {
  // Dropped first, so a failed call leaves lock empty.
  ReleaseFileLock(lock);
  // A flock lock lasts while any copy of the descriptor is open; O_CLOEXEC keeps a program started
  // by exec from holding on to it.
  const int flags = O_RDWR | O_CLOEXEC | (create ? O_CREAT : 0);
  const int descriptor = ::open(std::string(path).c_str(), flags, 0600);
  if (descriptor < 0) return LockResult::kNoFile;
  if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    ::close(descriptor);
    return LockResult::kHeldByAnother;
  }
  lock.descriptor = descriptor;
  return LockResult::kTaken;
}

void ReleaseFileLock(FileLock& lock) {
  if (lock.descriptor >= 0) ::close(lock.descriptor);
  lock.descriptor = -1;
}

}  // namespace tesk
