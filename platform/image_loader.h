#pragma once
// Decoding of bitmap files into 565 pixels.

#include <cstdint>
#include <string_view>
#include <vector>

namespace tesk {

// A decoded image, rows back to back (pitch = 2 * width).
struct DecodedImage {
  uint32_t width = 0;
  uint32_t height = 0;
  std::vector<uint16_t> pixels;
};

// Decodes the artwork file at path (resolved as ResolvePath in
// platform/files.h does: backslashes, letter case) and scales it to width x height with nearest-neighbour
// sampling. Colours are truncated to 565 without dithering, so black stays 0.
// False when the file is missing or cannot be decoded.
bool LoadImageFile(std::string_view path, uint32_t width, uint32_t height, DecodedImage& image);

}  // namespace tesk
