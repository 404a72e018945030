/*
 * Wraps mount(2) for the tests: the two functions that create mounts first enter the private
 * namespace through OwnMountNamespace, while resizing and unmounting act on a mount already made
 * there.
 */
#include "mounts.h"

#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>

namespace tesk {
namespace {
std::string Reason(const char* what) {
  return std::string(what) + ": " + std::strerror(errno);
}

// Moves the process into a mount namespace of its own, once; mounts made
// afterwards do not reach the rest of the machine.
bool OwnMountNamespace(std::string& why) {
  // The static runs the lambda on the first call only, so a failure is remembered and later calls
  // give the same reason without trying again.
  static const std::string failure = [] {
    if (::unshare(CLONE_NEWNS) != 0) return Reason("unshare(CLONE_NEWNS)");
    // A new namespace copies the propagation type of its mounts: with / still shared, later mounts
    // would spread back to the parent namespace.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
      return Reason("making / private");
    }
    return std::string();
  }();
  why = failure;
  return failure.empty();
}
}  // namespace

bool MountTmpfs(const std::filesystem::path& where, const std::string& size, std::string& why) {
  if (!OwnMountNamespace(why)) return false;
  const std::string options = "size=" + size;
  if (::mount("tesk-test", where.c_str(), "tmpfs", 0, options.c_str()) == 0) return true;
  why = Reason("mount -t tmpfs");
  return false;
}

bool ResizeTmpfs(const std::filesystem::path& where, const std::string& size, std::string& why) {
  const std::string options = "size=" + size;
  if (::mount(nullptr, where.c_str(), nullptr, MS_REMOUNT, options.c_str()) == 0) return true;
  why = Reason("mount -o remount,size");
  return false;
}

bool BindReadOnly(const std::filesystem::path& path, std::string& why) {
  if (!OwnMountNamespace(why)) return false;
  if (::mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) != 0) {
    why = Reason("mount --bind");
    return false;
  }
  // Linux ignores MS_RDONLY while creating a bind mount, so read-only takes this second call.
  if (::mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0) {
    return true;
  }
  // Built before umount2, which may overwrite errno.
  why = Reason("mount -o remount,bind,ro");
  ::umount2(path.c_str(), MNT_DETACH);
  return false;
}

void Unmount(const std::filesystem::path& where) {
  ::umount2(where.c_str(), MNT_DETACH);
}

}  // namespace tesk
