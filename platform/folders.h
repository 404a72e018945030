#pragma once
// The user's state folder and the folder operations of the editor's
// recovery files: folders made for this user alone, their entries, removal,
// and file locks that end with the process that holds them.

#include <string>
#include <string_view>
#include <vector>

namespace tesk {

// Where programs keep state between runs for this user: $XDG_STATE_HOME
// when it is an absolute path, otherwise $HOME/.local/state.
std::string UserStateFolder();

// Makes the folder and any missing folder above it, each new one for the
// owner alone (mode 0700); true when it exists as a folder afterwards.
bool MakeFolders(std::string_view path, std::string& error);
// Makes a new, empty folder named prefix and six random characters in
// parent; false, with the reason in error, when none can be made.
bool MakeUniqueFolder(std::string_view parent, std::string_view prefix, std::string& path,
                      std::string& error);
// The names in a folder, without "." and ".."; none when it cannot be read.
std::vector<std::string> FolderEntries(std::string_view path);
bool RenameEntry(std::string_view from, std::string_view to, std::string& error);
// Removes a file, or a folder with everything in it; nothing when the path
// names nothing.
void RemoveEntry(std::string_view path);

// An exclusive lock on a file, held until it is released or the process
// ends, however it ends.
struct FileLock {
  int descriptor = -1;  // -1: no lock held
};
enum class LockResult { kTaken, kHeldByAnother, kNoFile };
// Takes the lock of the file at path without waiting; with create, the file
// is made when it does not exist.
LockResult TakeFileLock(std::string_view path, bool create, FileLock& lock);
void ReleaseFileLock(FileLock& lock);

}  // namespace tesk
