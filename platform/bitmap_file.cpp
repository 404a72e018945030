#include "platform/bitmap_file.h"

#include "platform/image_loader.h"

namespace tesk {
namespace {
constexpr uint32_t kFileHeaderBytes = 14;
constexpr uint32_t kCoreHeaderBytes = 12;
constexpr uint32_t kInfoHeaderBytes = 40;
constexpr uint64_t kLargestSide = 32768;
constexpr uint32_t kNoCompression = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3;

uint32_t Field16(std::span<const uint8_t> bytes, size_t at) {
  return uint32_t{bytes[at]} | uint32_t{bytes[at + 1]} << 8;
}
uint32_t Field32(std::span<const uint8_t> bytes, size_t at) {
  return Field16(bytes, at) | Field16(bytes, at + 2) << 16;
}

bool KnownHeaderSize(uint32_t size) {
  switch (size) {
    case kCoreHeaderBytes:
    case kInfoHeaderBytes:
    case 52:   // with the colour masks
    case 56:   // with the alpha mask too
    case 108:  // version 4
    case 124:  // version 5
      return true;
    default:
      return false;
  }
}

// What the headers say, with the sizes widened so no sum overflows.
struct BitmapLayout {
  uint64_t headerSize = 0;
  uint64_t width = 0;
  uint64_t height = 0;  // rows, whichever way they run
  bool topDown = false;
  uint32_t planes = 0;
  uint32_t bitsPerPixel = 0;
  uint32_t compression = kNoCompression;
  uint64_t imageBytes = 0;  // the stated size of the pixel data (0: not stated)
  uint64_t coloursUsed = 0;
  uint64_t paletteEntryBytes = 4;
};

bool ReadLayout(std::span<const uint8_t> bytes, BitmapLayout& layout) {
  layout.headerSize = Field32(bytes, kFileHeaderBytes);
  if (!KnownHeaderSize(static_cast<uint32_t>(layout.headerSize)) ||
      kFileHeaderBytes + layout.headerSize > bytes.size()) {
    return false;
  }
  const size_t h = kFileHeaderBytes;
  if (layout.headerSize == kCoreHeaderBytes) {
    layout.width = Field16(bytes, h + 4);
    layout.height = Field16(bytes, h + 6);
    layout.planes = Field16(bytes, h + 8);
    layout.bitsPerPixel = Field16(bytes, h + 10);
    layout.paletteEntryBytes = 3;
    return true;
  }
  const auto width = static_cast<int32_t>(Field32(bytes, h + 4));
  const auto height = static_cast<int32_t>(Field32(bytes, h + 8));
  if (width <= 0 || height == 0) return false;
  layout.width = static_cast<uint64_t>(width);
  layout.topDown = height < 0;
  layout.height = layout.topDown ? uint64_t{0} - static_cast<uint64_t>(int64_t{height})
                                 : static_cast<uint64_t>(height);
  layout.planes = Field16(bytes, h + 12);
  layout.bitsPerPixel = Field16(bytes, h + 14);
  layout.compression = Field32(bytes, h + 16);
  layout.imageBytes = Field32(bytes, h + 20);
  layout.coloursUsed = Field32(bytes, h + 32);
  return true;
}

// The bytes of pixel data the layout needs; 0 when the layout is not one
// the editor accepts.
uint64_t PixelBytes(const BitmapLayout& layout) {
  switch (layout.compression) {
    case kNoCompression:
      return (layout.width * layout.bitsPerPixel + 31) / 32 * 4 * layout.height;
    case kBitFields:
      if (layout.bitsPerPixel != 16 && layout.bitsPerPixel != 32) return 0;
      return (layout.width * layout.bitsPerPixel + 31) / 32 * 4 * layout.height;
    case kRle8:
    case kRle4:
      // Run-length data runs bottom-up and must say how long it is.
      if (layout.topDown || layout.bitsPerPixel != (layout.compression == kRle8 ? 8u : 4u)) {
        return 0;
      }
      return layout.imageBytes;
    default:
      return 0;
  }
}
}  // namespace

bool OpenBitmapFile(std::string_view path, FileReader& reader) {
  if (!OpenArtworkFileForReading(path, reader)) return false;
  if (reader.size <= kLargestImageFile) return true;
  CloseFile(reader);
  return false;
}

bool IsWholeBitmapFile(std::span<const uint8_t> bytes) {
  if (bytes.size() < kFileHeaderBytes + 4 || bytes[0] != 'B' || bytes[1] != 'M') return false;
  BitmapLayout layout;
  if (!ReadLayout(bytes, layout)) return false;
  if (layout.width == 0 || layout.height == 0 || layout.width > kLargestSide ||
      layout.height > kLargestSide || layout.planes != 1) {
    return false;
  }
  switch (layout.bitsPerPixel) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
      break;
    default:
      return false;
  }
  // The palette (depths up to 8) and the three masks of an info header with
  // bit fields sit between the header and the pixels.
  uint64_t tables = 0;
  if (layout.bitsPerPixel <= 8) {
    const uint64_t most = uint64_t{1} << layout.bitsPerPixel;
    const uint64_t colours = layout.coloursUsed == 0 ? most : layout.coloursUsed;
    if (colours > most) return false;
    tables = colours * layout.paletteEntryBytes;
  }
  if (layout.compression == kBitFields && layout.headerSize == kInfoHeaderBytes) tables = 12;
  const uint64_t pixelBytes = PixelBytes(layout);
  const uint64_t dataOffset = Field32(bytes, 10);
  return pixelBytes > 0 && dataOffset >= kFileHeaderBytes + layout.headerSize + tables &&
         dataOffset + pixelBytes <= bytes.size();
}

}  // namespace tesk
