// Which files the bitmap loader takes: every layout of the format when the
// file is whole, nothing that is cut short or has a header the decoder
// cannot honour, and nothing of another format under a bitmap's name.
#include "platform/bitmap_file.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <array>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

#include "platform/image_loader.h"
#include "platform/toolkit.h"
#include "support/bmp_variants.h"
#include "support/fixture_files.h"

namespace tesk {
namespace {
namespace fs = std::filesystem;

// At 24 bits a row takes 21 bytes and is padded to 24, while at 32 bits its 28 bytes need no
// padding.
constexpr uint32_t kWidth = 7, kHeight = 5;  // odd, so rows are padded
constexpr std::array<uint16_t, 16> kColours = {0x0001, 0xF800, 0x07E0, 0x001F, 0xFFFF, 0x8410,
                                               0x4208, 0x1234, 0xABCD, 0x7BEF, 0xC618, 0x39E7,
                                               0xF81F, 0x07FF, 0xFFE0, 0x2945};

// Pixel x, y of a test image with at most `colours` colours.
uint16_t Expected(uint32_t colours, uint32_t x, uint32_t y) {
  // Steps of 1 along a row and 3 down a column make neighbouring pixels differ with 2 or 16
  // colours. With 16 colours the top row starts at entry 0 and the bottom row at entry 12, so an
  // image loaded upside down is noticed.
  return kColours[(x + 3 * y) % colours];
}

struct Layout {
  const char* name;
  // In order: bits per pixel, run-length, core header, top-down.
  BmpVariant variant;
  // Must fit the bit depth: 1 bit holds 2 colours, 4 bits hold 16.
  uint32_t colours;
};
// The header test picks entries 2, 3 and 5 by position, so new layouts belong at the end.
const Layout kLayouts[] = {
    {"1-bit palette", {1, false, false, false}, 2},
    {"4-bit palette", {4, false, false, false}, 16},
    {"8-bit palette", {8, false, false, false}, 16},
    {"8-bit run-length", {8, true, false, false}, 16},
    {"16-bit 565 bit fields", {16, false, false, false}, 16},
    {"24-bit", {24, false, false, false}, 16},
    {"24-bit top-down", {24, false, false, true}, 16},
    {"32-bit", {32, false, false, false}, 16},
    {"8-bit core header", {8, false, true, false}, 16},
    {"24-bit core header", {24, false, true, false}, 16},
};

std::string FileOf(const Layout& layout) {
  return BmpFileBytes(kWidth, kHeight, layout.variant, [&](uint32_t x, uint32_t y) {
    // The file holds the 565 colour widened to 888, and the loader must bring it back to exactly
    // the same 565 value.
    return Rgb888From565(Expected(layout.colours, x, y));
  });
}

bool Whole(const std::string& bytes) {
  return IsWholeBitmapFile(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

class BitmapFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder carries the test's name, so different tests do not share a file, and leftovers of
    // an interrupted run are removed first.
    folder = fs::temp_directory_path() /
             ("tesk_bitmap_" +
              std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }
  bool Load(const std::string& bytes, DecodedImage& image) const {
    const fs::path path = folder / "image.bmp";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the loader opens it. Truncating lets one test load many files in turn.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    return LoadImageFile(path.string(), kWidth, kHeight, &DecodeBitmap, image) ==
           ImageFileStatus::Loaded;
  }
  fs::path folder;
};

TEST_F(BitmapFileTest, EveryLayoutLoadsWithItsColours) {
  for (const Layout& layout : kLayouts) {
    const std::string bytes = FileOf(layout);
    EXPECT_TRUE(Whole(bytes)) << layout.name;
    DecodedImage image;
    ASSERT_TRUE(Load(bytes, image)) << layout.name;
    // Stops the test before the loops below could index past a short pixel buffer.
    ASSERT_EQ(image.pixels.size(), size_t{kWidth} * kHeight) << layout.name;
    for (uint32_t y = 0; y < kHeight; ++y) {
      for (uint32_t x = 0; x < kWidth; ++x) {
        // Pixels are expected top row first, whether the file stores its rows bottom-up or
        // top-down.
        EXPECT_EQ(image.pixels[y * kWidth + x], Expected(layout.colours, x, y))
            << layout.name << " at " << x << ", " << y;
      }
    }
  }
}

TEST_F(BitmapFileTest, AFileCutAnywhereIsRefused) {
  for (const Layout& layout : kLayouts) {
    const std::string bytes = FileOf(layout);
    // Tries every proper prefix, from the empty file to one byte short. Loading goes through the
    // disk and is tried at two lengths only.
    for (size_t length = 0; length < bytes.size(); ++length) {
      ASSERT_FALSE(Whole(bytes.substr(0, length))) << layout.name << " cut to " << length;
    }
    DecodedImage image;
    EXPECT_FALSE(Load(bytes.substr(0, bytes.size() - 1), image)) << layout.name;
    EXPECT_FALSE(Load(bytes.substr(0, bytes.size() / 2), image)) << layout.name;
  }
}

TEST_F(BitmapFileTest, HeadersTheDecoderCannotHonourAreRefused) {
  const std::string plain = FileOf(kLayouts[5]);  // 24-bit, info header
  const std::string rle = FileOf(kLayouts[3]);
  const std::string paletted = FileOf(kLayouts[2]);
  // Takes the file by value, so each case patches its own copy and the bases stay whole. Bytes
  // beyond the patch keep their values.
  const auto with = [](std::string bytes, size_t at, std::initializer_list<uint8_t> patch) {
    for (uint8_t b : patch) bytes[at++] = static_cast<char>(b);
    return bytes;
  };
  struct Case {
    const char* name;
    std::string bytes;
  };
  // Numbers in the header are little-endian: 0x40, 0x9C gives 0x9C40 = 40000, and 0xFB followed by
  // three 0xFF is -5, the same five rows marked top-down. The file and info headers take 14 + 40 =
  // 54 bytes, so offset 40 lies inside them and 54 + 16 leaves room for only four palette entries
  // of 4 bytes. 0x01, 0x01 asks for 257 colours where 8 bits hold 256.
  const Case cases[] = {
      {"signature BA", with(plain, 0, {'B', 'A'})},
      {"a header of 20 bytes", with(plain, 14, {20})},
      {"width 0", with(plain, 18, {0, 0, 0, 0})},
      {"a negative width", with(plain, 18, {0xFF, 0xFF, 0xFF, 0xFF})},
      {"width 40000", with(plain, 18, {0x40, 0x9C, 0, 0})},
      {"height 0", with(plain, 22, {0, 0, 0, 0})},
      {"two planes", with(plain, 26, {2})},
      {"7 bits per pixel", with(plain, 28, {7})},
      {"JPEG compression", with(plain, 30, {4})},
      {"run-length with 24 bits", with(plain, 30, {1})},
      {"run-length without its size", with(rle, 34, {0, 0, 0, 0})},
      {"run-length top-down", with(rle, 22, {0xFB, 0xFF, 0xFF, 0xFF})},
      {"data offset past the end", with(plain, 10, {0xFF, 0xFF, 0, 0})},
      {"data offset inside the header", with(plain, 10, {40})},
      {"palette overlapping the pixels", with(paletted, 10, {54 + 16})},
      {"more colours than the depth holds", with(paletted, 46, {0x01, 0x01})},
  };
  // The unpatched files must pass, or a refusal below would say nothing about the patch.
  ASSERT_TRUE(Whole(plain) && Whole(rle) && Whole(paletted));
  for (const Case& c : cases) {
    EXPECT_FALSE(Whole(c.bytes)) << c.name;
    DecodedImage image;
    EXPECT_FALSE(Load(c.bytes, image)) << c.name;
  }
}

TEST_F(BitmapFileTest, AnotherImageFormatUnderABitmapsNameIsRefused) {
  // Has the size the loader is asked for, so a wrong size cannot be what refuses it.
  QImage picture(kWidth, kHeight, QImage::Format_RGB32);
  picture.fill(0x336699);
  for (const char* format : {"PNG", "PPM"}) {
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(picture.save(&buffer, format)) << format;
    DecodedImage image;
    EXPECT_FALSE(Load(encoded.toStdString(), image)) << format;
  }
}

}  // namespace
}  // namespace tesk
