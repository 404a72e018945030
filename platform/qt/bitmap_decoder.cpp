// Bitmap decoding through Qt's bitmap reader, reduced to 565 by truncation
// (no dithering), so that black stays 0 and is the transparent colour.
#include <QImage>

#include "platform/toolkit.h"

namespace tesk {

bool DecodeBitmap(std::span<const uint8_t> file, uint32_t width, uint32_t height,
                  DecodedImage& image) {
  QImage decoded;
  if (!decoded.loadFromData(file.data(), static_cast<int>(file.size()), "BMP")) return false;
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
