#pragma once
// File access for the editor: reading whole or in parts, and writing through
// a temporary file that replaces the target only once every byte is on disk.
//
// Paths may use backslashes as folder separators; a path component with no
// exact match on disk matches one that differs only in letter case.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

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
bool SeekFile(FileReader& reader, uint32_t offset);
void CloseFile(FileReader& reader);

struct SaveFileState;  // the backend's temporary file
struct FileWriter {
  std::unique_ptr<SaveFileState> state;
  FileWriter();
  ~FileWriter();
  FileWriter(FileWriter&&) noexcept;
  FileWriter& operator=(FileWriter&&) noexcept;
};

// Starts writing a file that replaces path when committed. On failure the
// reason is in error and nothing on disk has changed.
bool OpenFileForWriting(std::string_view path, FileWriter& writer, std::string& error);
bool WriteFileBytes(FileWriter& writer, const void* data, uint32_t count);
// Flushes the bytes to disk and renames the temporary file over the target.
// On failure the target is unchanged and the reason is in error.
bool CommitFile(FileWriter& writer, std::string& error);
// Drops the temporary file; the target is unchanged.
void DiscardFile(FileWriter& writer);

// Test hook: after this many more bytes have been written (across all
// writers), every further write fails until the hook is cleared with -1.
void FailFileWritesAfter(int64_t bytes);

}  // namespace tesk
