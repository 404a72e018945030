// Bitmap decoding through Qt's image reader, reduced to 565 by truncation
// (no dithering), so that black stays 0 and is the transparent colour.
#include "platform/image_loader.h"

#include <QImage>
#include <QImageReader>
#include <QString>

#include "platform/files.h"

namespace tesk {

bool LoadImageFile(std::string_view path, uint32_t width, uint32_t height, DecodedImage& image) {
  QImageReader reader(QString::fromStdString(ResolvePath(path)));
  QImage decoded = reader.read();
  if (decoded.isNull()) return false;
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
