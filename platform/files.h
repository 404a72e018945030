#pragma once
// File access for the editor: reading whole or in parts, and writing through
// a temporary file that replaces the target only once every byte is on disk.
//
// Paths may use backslashes as folder separators; a path component with no
// exact match on disk matches one that differs only in letter case.

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace tesk {

// The path as it exists on disk, or the path with '/' separators when some
// component does not exist.
std::string ResolvePath(std::string_view path);

struct FileReader {
  std::FILE* file = nullptr;
};

// Opens an existing file for reading; false if it cannot be opened.
bool OpenFileForReading(std::string_view path, FileReader& reader);
// Reads up to count bytes; returns how many were read.
uint32_t ReadFileBytes(FileReader& reader, void* buffer, uint32_t count);
// Reads up to count more bytes onto the end of bytes, which grows only by
// what arrives; returns how many arrived.
uint64_t AppendFileBytes(FileReader& reader, std::vector<uint8_t>& bytes, uint64_t count);
bool SeekFile(FileReader& reader, uint32_t offset);
void CloseFile(FileReader& reader);

// A file being written: the bytes go to a temporary file beside the target
// (the target's name, a dot and six random characters), which CommitFile
// renames over the target and DiscardFile removes. A writer that goes
// without a commit discards its file.
struct FileWriter {
  int descriptor = -1;        // the temporary file, open for writing; -1: none
  std::string temporaryPath;  // beside targetPath
  std::string targetPath;     // the path to replace, symbolic links followed
  bool writeFailed = false;   // a write did not take all its bytes
  FileWriter() = default;
  ~FileWriter();
  FileWriter(FileWriter&& other) noexcept;
  FileWriter& operator=(FileWriter&& other) noexcept;
};

// Starts writing a file that replaces path when committed. Refused, with
// the reason in error and nothing on disk changed, when an existing file of
// that name is not writable or is a folder, or when no temporary file can be
// created in its folder. A new file gets the permissions of the umask; a
// replaced one keeps its own.
bool OpenFileForWriting(std::string_view path, FileWriter& writer, std::string& error);
bool WriteFileBytes(FileWriter& writer, const void* data, uint32_t count);
// Flushes the bytes to disk and renames the temporary file over the target.
// On failure the target is unchanged, the temporary file is gone and the
// reason is in error.
bool CommitFile(FileWriter& writer, std::string& error);
// Drops the temporary file; the target is unchanged.
void DiscardFile(FileWriter& writer);

// Test hook: after this many more bytes have been written (across all
// writers), every further write fails until the hook is cleared with -1.
void FailFileWritesAfter(int64_t bytes);

}  // namespace tesk
