// The file is read whole and checked before it is decoded: the toolkit's
// reader takes any other image format for a bitmap and fills the rows a cut
// file lacks.
#include "platform/image_loader.h"

#include "platform/bitmap_file.h"
#include "platform/files.h"

namespace tesk {

namespace {

// The file's bytes: NotOpened when it cannot be opened or is no regular
// file, TooLarge (before it is read) when it is larger than
// kLargestImageFile.
ImageFileStatus ReadWholeFile(std::string_view path, std::vector<uint8_t>& bytes) {
  FileReader reader;
  if (!OpenBitmapFile(path, reader)) {
    return reader.size > kLargestImageFile ? ImageFileStatus::TooLarge : ImageFileStatus::NotOpened;
  }
  constexpr uint32_t kChunk = 64 * 1024;
  uint32_t got = 0;
  do {
    const size_t at = bytes.size();
    bytes.resize(at + kChunk);
    got = ReadFileBytes(reader, bytes.data() + at, kChunk);
    bytes.resize(at + got);
  } while (got == kChunk && bytes.size() <= kLargestImageFile);
  CloseFile(reader);
  return ImageFileStatus::Loaded;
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
  const ImageFileStatus read = ReadWholeFile(path, bytes);
  if (read != ImageFileStatus::Loaded) return read;
  return DecodeImageBytes(bytes, width, height, decode, image);
}

}  // namespace tesk
