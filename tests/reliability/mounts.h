#pragma once
// File systems a test makes for itself: a small tmpfs that fills up, and
// read-only bind mounts of a folder or a file. They live in a mount
// namespace of the test process, so nothing outside it sees them and they
// vanish with the process. Each returns false, with the reason, when the
// machine does not allow it (no privilege to make a namespace or to mount).

#include <filesystem>
#include <string>

namespace tesk {

bool MountTmpfs(const std::filesystem::path& where, const std::string& size, std::string& why);
bool ResizeTmpfs(const std::filesystem::path& where, const std::string& size, std::string& why);
// Bind-mounts path (a folder or a file) over itself, read-only.
bool BindReadOnly(const std::filesystem::path& path, std::string& why);
void Unmount(const std::filesystem::path& where);

}  // namespace tesk
