/*
 * Builds a whole bitmap file in memory. Each colour from the callback becomes a palette index, a
 * 565 word or plain RGB, and a row encoder turns the values into stored bytes. The palette grows
 * in stored row order as new colours turn up, so the colour tables wait for the last row, and the
 * headers wait for both because they hold their sizes.
 */
#include "bmp_variants.h"

#include <map>
#include <stdexcept>
#include <vector>

namespace tesk {
namespace {
void Put16(std::string& out, uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// One stored row: the pixels packed at the depth, padded to 4 bytes.
std::string PackRow(const std::vector<uint32_t>& values, uint16_t bits) {
  std::string row;
  uint32_t acc = 0, filled = 0;
  for (uint32_t v : values) {
    if (bits >= 8) {
      for (uint32_t b = 0; b < bits; b += 8) row += static_cast<char>((v >> b) & 0xFF);
      continue;
    }
    // The leftmost pixel ends in the highest bits: at 4 bits, indices 1 and 2 give 0x12.
    acc = (acc << bits) | v;
    filled += bits;
    if (filled == 8) {
      row += static_cast<char>(acc);
      acc = filled = 0;
    }
  }
  // Leftover pixels move up to the high bits: 1, 0, 1 at 1 bit leave 5, stored as 0xA0.
  if (filled > 0) row += static_cast<char>(acc << (8 - filled));
  row.resize((row.size() + 3) / 4 * 4, '\0');
  return row;
}

// A row as runs of equal indices (at most 255 each), then the end of line.
std::string EncodeRle8Row(const std::vector<uint32_t>& indices) {
  std::string out;
  for (size_t i = 0; i < indices.size();) {
    // The count must fit a byte, so 300 equal indices become runs of 255 and 45. It starts at 1
    // because a zero count marks an escape such as the end of line.
    size_t run = 1;
    while (i + run < indices.size() && run < 255 && indices[i + run] == indices[i]) ++run;
    out += static_cast<char>(run);
    out += static_cast<char>(indices[i]);
    i += run;
  }
  out += '\0';
  out += '\0';
  return out;
}
}  // namespace

std::string BmpFileBytes(uint32_t width, uint32_t height, const BmpVariant& variant,
                         const std::function<uint32_t(uint32_t x, uint32_t y)>& colour) {
  const uint16_t bits = variant.bitsPerPixel;
  const bool palette = bits <= 8;
  std::map<uint32_t, uint32_t> indexOf;
  std::vector<uint32_t> entries;
  std::string pixels;
  for (uint32_t stored = 0; stored < height; ++stored) {
    const uint32_t y = variant.topDown ? stored : height - 1 - stored;
    std::vector<uint32_t> values;
    for (uint32_t x = 0; x < width; ++x) {
      const uint32_t rgb = colour(x, y);
      if (palette) {
        // emplace keeps an existing entry, so a repeated colour gets the index of its first use.
        auto [at, added] = indexOf.emplace(rgb, static_cast<uint32_t>(entries.size()));
        if (added) entries.push_back(rgb);
        if (entries.size() > (1u << bits)) throw std::invalid_argument("too many colours");
        values.push_back(at->second);
      } else if (bits == 16) {
        // Keeps the top 5, 6 and 5 bits: 0xFF8040 becomes 0xFC08.
        values.push_back(((rgb >> 8) & 0xF800) | ((rgb >> 5) & 0x07E0) | ((rgb >> 3) & 0x1F));
      } else {
        values.push_back(rgb);
      }
    }
    pixels += variant.rle8 ? EncodeRle8Row(values) : PackRow(values, bits);
  }
  if (variant.rle8) pixels += std::string("\0\1", 2);  // end of bitmap

  const uint32_t headerBytes = variant.coreHeader ? 12 : 40;
  std::string tables;
  if (palette) {
    // Unused entries are filled with black, since the palette has its full length whatever the
    // number of colours met.
    entries.resize(size_t{1} << bits, 0);
    for (uint32_t rgb : entries) {
      tables += static_cast<char>(rgb & 0xFF);
      tables += static_cast<char>((rgb >> 8) & 0xFF);
      tables += static_cast<char>((rgb >> 16) & 0xFF);
      if (!variant.coreHeader) tables += '\0';
    }
  } else if (bits == 16) {
    Put32(tables, 0xF800);
    Put32(tables, 0x07E0);
    Put32(tables, 0x001F);
  }
  // With 8 bits this is 14 + 40 + 1024 = 1078, or 14 + 12 + 768 = 794 with the core header.
  const uint32_t dataOffset = 14 + headerBytes + static_cast<uint32_t>(tables.size());
  std::string file = "BM";
  Put32(file, dataOffset + static_cast<uint32_t>(pixels.size()));
  Put32(file, 0);
  Put32(file, dataOffset);
  Put32(file, headerBytes);
  if (variant.coreHeader) {
    Put16(file, width);
    Put16(file, height);
    Put16(file, 1);
    Put16(file, bits);
  } else {
    Put32(file, width);
    // A negative height marks rows stored from the top: 2 is written as 0xFFFFFFFE.
    Put32(file, variant.topDown ? static_cast<uint32_t>(-static_cast<int32_t>(height)) : height);
    Put16(file, 1);
    Put16(file, bits);
    // Value 3 tells a reader to take the channel masks from the three words after the header.
    Put32(file, variant.rle8 ? 1u : bits == 16 ? 3u : 0u);
    Put32(file, static_cast<uint32_t>(pixels.size()));
    Put32(file, 2835);
    Put32(file, 2835);
    Put32(file, 0);  // colours used: the whole palette
    Put32(file, 0);
  }
  return file + tables + pixels;
}

}  // namespace tesk
