#pragma once
// Loading bitmap files into 565 pixels. The file is read whole and its
// structure checked here; the decoding itself is the caller's input, an
// ImageDecoder (the toolkit's is DecodeBitmap, platform/toolkit.h).

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace tesk {

// A decoded image, rows back to back (pitch = 2 * width).
struct DecodedImage {
  uint32_t width = 0;
  uint32_t height = 0;
  std::vector<uint16_t> pixels;
};

// Decodes the bytes of a whole bitmap file and scales the image to width x
// height with nearest-neighbour sampling. Colours are truncated to 565
// without dithering, so black stays 0. False when the bytes do not decode.
using ImageDecoder = bool (*)(std::span<const uint8_t> file, uint32_t width, uint32_t height,
                              DecodedImage& image);

// What became of a bitmap file.
enum class ImageFileStatus : uint8_t {
  Loaded,
  NotOpened,       // missing, a folder, or not readable
  TooLarge,        // larger than kLargestImageFile
  NotWholeBitmap,  // cut short, another format, or headers a bitmap cannot have
  NotDecoded,      // the decoder refused it
};

// Larger files are refused: the decoder allocates no more for an image.
inline constexpr size_t kLargestImageFile = 256u << 20;

// Checks that the bytes are a whole bitmap file of at most kLargestImageFile
// bytes and decodes them with decode at width x height into image.
ImageFileStatus DecodeImageBytes(std::span<const uint8_t> file, uint32_t width, uint32_t height,
                                 ImageDecoder decode, DecodedImage& image);
// Reads the image file at path (backslashes and letter case as in
// platform/files.h) and decodes its bytes as DecodeImageBytes does.
ImageFileStatus LoadImageFile(std::string_view path, uint32_t width, uint32_t height,
                              ImageDecoder decode, DecodedImage& image);

}  // namespace tesk
