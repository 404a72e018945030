#pragma once
// Writing the generated files: the encoders return bytes, this stores them.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace artgen {

// Creates the parent folders and writes the bytes; false on any failure.
bool WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

// Appends a little-endian value of `size` bytes.
void PutLittleEndian(std::vector<uint8_t>& out, uint32_t value, int size);

}  // namespace artgen
