#pragma once
// File access for the editor: reading whole or in parts, and writing into a
// temporary file beside the file it is to replace (platform/file_set.h puts
// such files in place together).
//
// Paths are bytes and reach the system as given, except the editor's fixed
// artwork paths (ResolvePath): there backslashes are folder
// separators and a component with no exact match on disk matches one that
// differs only in letter case.

#include <sys/types.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace tesk {

// The artwork path as it exists on disk, or the path with '/' separators
// when some component does not exist.
std::string ResolvePath(std::string_view path);

// What a path names, symbolic links followed.
enum class PathKind { kMissing, kRegular, kFolder, kFifo, kCharacterDevice, kBlockDevice, kSocket };
PathKind KindOfPath(const std::string& path);
PathKind KindOfMode(mode_t mode);
// "a FIFO", "a folder", ... for the user; empty for kMissing and kRegular.
std::string_view PathKindName(PathKind kind);

struct FileReader {
  std::FILE* file = nullptr;
  uint64_t size = 0;  // the file's length when it was opened
  // Why the last open failed when the path names something that is not a
  // regular file: "it is a FIFO, not a regular file". Empty otherwise.
  std::string refusal;
};

// Opens an existing regular file for reading. Anything else is refused at
// once, without waiting on it (a FIFO without a writer, a device), with the
// reason in reader.refusal; false too when the file cannot be opened.
bool OpenFileForReading(std::string_view path, FileReader& reader);
// The same for one of the editor's fixed artwork paths.
bool OpenArtworkFileForReading(std::string_view path, FileReader& reader);

// What a path names on disk, symbolic links followed.
struct FileFacts {
  bool exists = false;   // anything at all, also a dangling link
  bool regular = false;  // a regular file (not a folder, device or pipe)
  uint64_t size = 0;     // of a regular file
  int64_t modified = 0;  // of a regular file: when it was last written, in seconds since 1970
};
FileFacts LookUpFile(std::string_view path);
// Reads up to count bytes; returns how many were read.
uint32_t ReadFileBytes(FileReader& reader, void* buffer, uint32_t count);
// Reads up to count more bytes onto the end of bytes, which grows only by
// what arrives; returns how many arrived.
uint64_t AppendFileBytes(FileReader& reader, std::vector<uint8_t>& bytes, uint64_t count);
bool SeekFile(FileReader& reader, uint32_t offset);
void CloseFile(FileReader& reader);

// The file that writing to path replaces: the file its symbolic links
// finally name (a chain of more than 127 links counts as no link at all).
// Writing through a link replaces its target and keeps the link.
std::string WriteTargetOf(const std::string& path);

// A file being written: the bytes go to a temporary file beside the target.
// A writer that goes without being synced discards its file.
struct FileWriter {
  int descriptor = -1;        // the temporary file, open for writing; -1: none
  std::string temporaryPath;  // beside targetPath
  std::string targetPath;     // the file to replace, links followed
  bool writeFailed = false;   // a write did not take all its bytes
  FileWriter() = default;
  ~FileWriter();
  FileWriter(FileWriter&& other) noexcept;
  FileWriter& operator=(FileWriter&& other) noexcept;
};

// Creates temporaryPath (which must not exist) to replace target, a path
// with its links followed. Refused, with the reason in error and nothing on
// disk changed, when an existing target is not writable or is not a regular
// file (a folder, a FIFO, a device, a socket), or when the temporary file
// cannot be created. A new file gets the permissions of the umask; a
// replaced one keeps its own.
bool OpenFileForWriting(const std::string& target, const std::string& temporaryPath,
                        FileWriter& writer, std::string& error);
bool WriteFileBytes(FileWriter& writer, const void* data, uint32_t count);
// Flushes the bytes to disk and closes the temporary file, which stays for
// the caller to rename. False, with the reason in error, when a write
// failed or the disk reports that it could not store the bytes.
bool SyncFile(FileWriter& writer, std::string& error);
// Closes and removes the temporary file; the target is unchanged.
void DiscardFile(FileWriter& writer);

// Flushes a folder's entries (renames, new and removed names) to disk.
bool SyncFolder(const std::string& folder, std::string& error);
// The folder a path lies in ("." for a bare name).
std::string FolderOf(const std::string& path);
// The text of a system error code.
std::string SystemError(int code);

// Test hook: after this many more bytes have been written (across all
// writers), every further write fails until the hook is cleared with -1. One
// count per process, for tests that write on one thread only.
void FailFileWritesAfter(int64_t bytes);

}  // namespace tesk
