// The file is read whole and checked before it is decoded: the toolkit's
// reader takes any other image format for a bitmap and fills the rows a cut
// file lacks.
#include "platform/image_loader.h"

#include "platform/bitmap_file.h"
#include "platform/files.h"

namespace tesk {

namespace {

// The file's bytes, or false when it cannot be opened; reading stops once
// the bytes pass kLargestImageFile.
bool ReadWholeFile(std::string_view path, std::vector<uint8_t>& bytes) {
  FileReader reader;
  if (!OpenFileForReading(path, reader)) return false;
  constexpr uint32_t kChunk = 64 * 1024;
  uint32_t got = 0;
  do {
    const size_t at = bytes.size();
    bytes.resize(at + kChunk);
    got = ReadFileBytes(reader, bytes.data() + at, kChunk);
    bytes.resize(at + got);
  } while (got == kChunk && bytes.size() <= kLargestImageFile);
  CloseFile(reader);
  return true;
}

}  // namespace

ImageFileStatus DecodeImageBytes(std::span<const uint8_t> file, uint32_t width, uint32_t height,
                                 ImageDecoder decode, DecodedImage& image) {
  if (file.size() > kLargestImageFile) return ImageFileStatus::TooLarge;
  if (!IsWholeBitmapFile(file)) return ImageFileStatus::NotWholeBitmap;
  if (!decode(file, width, height, image)) return ImageFileStatus::NotDecoded;
  return ImageFileStatus::Loaded;
}

ImageFileStatus LoadImageFile(std::string_view path, uint32_t width, uint32_t height,
                              ImageDecoder decode, DecodedImage& image) {
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, bytes)) return ImageFileStatus::NotOpened;
  return DecodeImageBytes(bytes, width, height, decode, image);
}

}  // namespace tesk
