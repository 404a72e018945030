/*
 * Stores finished byte vectors on disk and gives the encoders a helper for multi-byte integers.
 */
#include "tools/artgen/file_output.h"

#include <fstream>
#include <system_error>

namespace artgen {

bool WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  if (error) return false;
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

void PutLittleEndian(std::vector<uint8_t>& out, uint32_t value, int size) {
  // The lowest byte goes first: 0x0102 with size 2 appends 02, then 01. A size above 4 would shift
  // past the value's 32 bits.
  for (int i = 0; i < size; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace artgen
