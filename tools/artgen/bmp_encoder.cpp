/*
 * Appends the bytes of a bitmap strictly in file order, so the row and file sizes are worked out
 * before the first byte is written.
 */
#include "tools/artgen/bmp_encoder.h"

#include "tools/artgen/file_output.h"

namespace artgen {

std::vector<uint8_t> EncodeBmp24(const QImage& image) {
  const uint32_t width = static_cast<uint32_t>(image.width());
  const uint32_t height = static_cast<uint32_t>(image.height());
  // Adding 3 and clearing the low two bits rounds up to a multiple of 4: a width of 5 needs 15
  // bytes and gets 16.
  const uint32_t rowBytes = (width * 3 + 3) & ~3u;  // rows padded to 4 bytes
  const uint32_t pixelOffset = 14 + 40;
  const uint32_t fileSize = pixelOffset + rowBytes * height;
  std::vector<uint8_t> out;
  out.reserve(fileSize);
  // File header.
  out.push_back('B');
  out.push_back('M');
  PutLittleEndian(out, fileSize, 4);
  PutLittleEndian(out, 0, 4);
  PutLittleEndian(out, pixelOffset, 4);
  // Info header: positive height (bottom-up), one plane, 24 bits, no compression.
  PutLittleEndian(out, 40, 4);
  PutLittleEndian(out, width, 4);
  PutLittleEndian(out, height, 4);
  PutLittleEndian(out, 1, 2);
  PutLittleEndian(out, 24, 2);
  PutLittleEndian(out, 0, 4);
  PutLittleEndian(out, rowBytes * height, 4);
  PutLittleEndian(out, 2835, 4);  // 72 dots per inch
  PutLittleEndian(out, 2835, 4);
  PutLittleEndian(out, 0, 4);
  PutLittleEndian(out, 0, 4);
  // Tests row and then lowers it, so a height of 2 visits 1 and 0, and a height of 0 visits
  // nothing, without the unsigned counter being used below zero.
  for (uint32_t row = height; row-- > 0;) {
    for (uint32_t x = 0; x < width; ++x) {
      const QRgb c = image.pixel(static_cast<int>(x), static_cast<int>(row));
      out.push_back(static_cast<uint8_t>(qBlue(c)));
      out.push_back(static_cast<uint8_t>(qGreen(c)));
      out.push_back(static_cast<uint8_t>(qRed(c)));
    }
    for (uint32_t pad = width * 3; pad < rowBytes; ++pad) out.push_back(0);
  }
  return out;
}

}  // namespace artgen
