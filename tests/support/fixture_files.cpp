/*
 * Makes the files that tests read and the texts they match. The writers create the parent folders
 * and close the file before returning, so a test can open it at once. The bitmap writer puts the
 * whole file together in memory first, with sizes worked out from the padded row length.
 */
#include "support/fixture_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QBuffer>
#include <QImage>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace tesk {
namespace {
void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(v & 0xFF);
  out.push_back((v >> 8) & 0xFF);
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}
}  // namespace

// Call it only while a test runs, as the name comes from the current test. A second call with the
// same prefix in that test empties and returns the same folder.
std::filesystem::path FreshTestFolder(std::string_view prefix) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      (std::string(prefix) + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
       std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

std::string FileContents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteTestFile(const std::filesystem::path& path, std::string_view bytes) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string PngPictureBytes() {
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(Qt::darkGreen);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

void WriteBmp24(const std::filesystem::path& path, uint32_t width, uint32_t height,
                const std::function<uint32_t(uint32_t x, uint32_t y)>& colour) {
  // Rows are padded to 4 bytes: width 3 takes 9 bytes, stored as 12, so a height of 2 makes a file
  // of 54 + 24 = 78 bytes.
  const uint32_t rowBytes = (width * 3 + 3) / 4 * 4;
  const uint32_t dataOffset = 14 + 40;
  std::vector<uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  Put32(out, dataOffset + rowBytes * height);
  Put32(out, 0);
  Put32(out, dataOffset);
  Put32(out, 40);  // BITMAPINFOHEADER
  Put32(out, width);
  Put32(out, height);  // positive: bottom-up
  Put16(out, 1);
  Put16(out, 24);
  Put32(out, 0);  // no compression
  Put32(out, rowBytes * height);
  Put32(out, 2835);
  Put32(out, 2835);
  Put32(out, 0);
  Put32(out, 0);
  for (uint32_t row = 0; row < height; ++row) {
    const uint32_t y = height - 1 - row;
    for (uint32_t x = 0; x < width; ++x) {
      const uint32_t rgb = colour(x, y);
      out.push_back(rgb & 0xFF);
      out.push_back((rgb >> 8) & 0xFF);
      out.push_back((rgb >> 16) & 0xFF);
    }
    out.resize(out.size() + (rowBytes - width * 3), 0);
  }
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
}

// The low bits of each channel stay zero, so dropping them again gives back the same fields:
// 0xFFFF becomes 0xF8FCF8.
uint32_t Rgb888From565(uint16_t pixel) {
  const uint32_t r = (pixel >> 11) & 0x1F, g = (pixel >> 5) & 0x3F, b = pixel & 0x1F;
  return (r << 3) << 16 | (g << 2) << 8 | (b << 3);
}

std::string LiteralPattern(std::string_view text) {
  std::string pattern;
  for (const char c : text) {
    // Special characters get a backslash, so "a.b(1)" becomes "a\.b\(1\)" and its dot matches just
    // a dot.
    if (std::string_view(".[]{}()\\*+?^$|").find(c) != std::string_view::npos) pattern += '\\';
    pattern += c;
  }
  return pattern;
}

void ShowBoxOnStandardError(std::string_view text, std::string_view caption) {
  // The views need not end in a zero byte, so the precision passes their lengths.
  std::fprintf(stderr, "BOX<%.*s|%.*s>", static_cast<int>(caption.size()), caption.data(),
               static_cast<int>(text.size()), text.data());
  std::fflush(stderr);
}

}  // namespace tesk
