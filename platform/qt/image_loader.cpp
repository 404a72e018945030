// Bitmap decoding through Qt's bitmap reader, reduced to 565 by truncation
// (no dithering), so that black stays 0 and is the transparent colour. The
// file is read whole and checked first: the reader takes any other image
// format for a bitmap and fills the rows a cut file lacks.
#include "platform/image_loader.h"

#include <QImage>
#include <vector>

#include "platform/bitmap_file.h"
#include "platform/files.h"

namespace tesk {

namespace {
constexpr size_t kLargestFile = kLargestBitmapFileBytes;

bool ReadWholeFile(std::string_view path, std::vector<uint8_t>& bytes) {
  FileReader reader;
  if (!OpenBitmapFile(path, reader)) return false;
  constexpr uint32_t kChunk = 64 * 1024;
  uint32_t got = 0;
  do {
    const size_t at = bytes.size();
    bytes.resize(at + kChunk);
    got = ReadFileBytes(reader, bytes.data() + at, kChunk);
    bytes.resize(at + got);
  } while (got == kChunk && bytes.size() <= kLargestFile);
  CloseFile(reader);
  return bytes.size() <= kLargestFile;
}
}  // namespace

bool LoadImageFile(std::string_view path, uint32_t width, uint32_t height, DecodedImage& image) {
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, bytes) || !IsWholeBitmapFile(bytes)) return false;
  QImage decoded;
  if (!decoded.loadFromData(bytes.data(), static_cast<int>(bytes.size()), "BMP")) return false;
  const int w = static_cast<int>(width), h = static_cast<int>(height);
  if (decoded.width() != w || decoded.height() != h) {
    decoded = decoded.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  }
  decoded = decoded.convertToFormat(QImage::Format_RGB32);
  if (decoded.isNull()) return false;
  image.width = width;
  image.height = height;
  image.pixels.resize(size_t{width} * height);
  for (int y = 0; y < h; ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(decoded.constScanLine(y));
    uint16_t* out = image.pixels.data() + size_t{width} * y;
    for (int x = 0; x < w; ++x) {
      out[x] = static_cast<uint16_t>(((qRed(line[x]) >> 3) << 11) | ((qGreen(line[x]) >> 2) << 5) |
                                     (qBlue(line[x]) >> 3));
    }
  }
  return true;
}

}  // namespace tesk
