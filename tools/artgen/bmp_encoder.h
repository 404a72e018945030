#pragma once
// Windows bitmap files: 24 bits per pixel, uncompressed, rows bottom-up.

#include <QImage>
#include <cstdint>
#include <vector>

namespace artgen {

std::vector<uint8_t> EncodeBmp24(const QImage& image);

}  // namespace artgen
