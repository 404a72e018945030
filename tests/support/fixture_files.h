#pragma once
// Fixture files and capture helpers for the tests.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace tesk {

// An empty folder for the running test, named by the prefix, the test and
// the process, so parallel runs of the same test never share it.
std::filesystem::path FreshTestFolder(std::string_view prefix);

// The file's bytes; empty when it cannot be read.
std::string FileContents(const std::filesystem::path& path);
// Writes the bytes as the whole file, making its folders first.
void WriteTestFile(const std::filesystem::path& path, std::string_view bytes);

// Writes an uncompressed 24-bit .bmp (rows stored bottom-up, as the format
// has them); colour(x, y) gives 0xRRGGBB for the pixel x, y from the top.
void WriteBmp24(const std::filesystem::path& path, uint32_t width, uint32_t height,
                const std::function<uint32_t(uint32_t x, uint32_t y)>& colour);

// The bytes of a small PNG picture: a file of another kind under a map
// file's name.
std::string PngPictureBytes();

// The 24-bit colour that decodes to exactly this 565 pixel.
uint32_t Rgb888From565(uint16_t pixel);

// The text as a POSIX extended regular expression that matches it literally,
// for death-test expectations on standard error.
std::string LiteralPattern(std::string_view text);

// Message box handler for death tests: writes "BOX<caption|text>" to
// standard error, where the parent can see it.
void ShowBoxOnStandardError(std::string_view text, std::string_view caption);

}  // namespace tesk
