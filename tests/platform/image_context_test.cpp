/*
 * Follows pictures and text on their way to a surface of 16-bit pixels. LoadImageFile finds a
 * file, passes its bytes to a decoder and yields a DecodedImage, which DrawDecodedImage puts on
 * the surface through a drawing context; DrawContextText uses the same kind of context. A surface
 * admits one context or lock at a time, so the tests release the context before they read pixels
 * back. Text is compared with a picture built separately from Qt's own layout and glyph images.
 * Tests that draw text call StartToolkit before they touch a font.
 */
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QRawFont>
#include <QTextLayout>
#include <QtMath>
#include <filesystem>
#include <fstream>
#include <set>

#include "platform/drawing_context.h"
#include "platform/image_loader.h"
#include "platform/toolkit.h"
#include "support/fixture_files.h"

namespace tesk {
namespace {
namespace fs = std::filesystem;

class ImageContextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = FreshTestFolder("tesk_images_");
    ASSERT_EQ(CreateSurface(40, 30, surface), kSurfaceOk);
  }
  void TearDown() override {
    // A failure set up but not used by a test that ended early must not strike the next one.
    ResetSurfaceFailures();
    fs::remove_all(root);
  }
  // Takes and gives back a lock for each pixel, so it works only while no drawing context or other
  // lock is held on the surface.
  uint16_t At(int32_t x, int32_t y) {
    LockedPixels p;
    EXPECT_EQ(Lock(*surface, p), kSurfaceOk);
    const uint16_t value = *PixelAt(p, x, y);
    EXPECT_EQ(Unlock(*surface), kSurfaceOk);
    return value;
  }
  fs::path root;
  std::unique_ptr<Surface> surface;
};

TEST_F(ImageContextTest, DecodingKeepsBlackAtZeroAndTruncatesTo565) {
  // Left to right: black, white, near-black, exact 565 colours, and colours
  // whose low bits 565 drops.
  const uint32_t row[] = {0x000000, 0xFFFFFF, 0x070307, 0xF80000,
                          0x00FC00, 0x0000F8, 0x0F0F0F, 0x123456};
  // Each channel loses its low bits without rounding. 0x123456 gives red 0x12 >> 3 = 2, green 0x34
  // >> 2 = 13 and blue 0x56 >> 3 = 10, together 0x11AA. Near-black 0x070307 falls to 0 in all
  // three.
  const uint16_t expected[] = {0x0000, 0xFFFF, 0x0000, 0xF800, 0x07E0, 0x001F, 0x0861, 0x11AA};
  WriteBmp24(root / "Pal" / "Colours.BMP", 8, 2,
             [&](uint32_t x, uint32_t y) { return y == 0 ? row[x] : 0xFFFFFF; });
  DecodedImage image;
  // Backslashes and letter case as the asset table spells paths.
  ASSERT_EQ(LoadImageFile(root.string() + "\\pal\\colours.bmp", 8, 2, &DecodeBitmap, image),
            ImageFileStatus::Loaded);
  ASSERT_EQ(image.width, 8u);
  ASSERT_EQ(image.height, 2u);
  for (int x = 0; x < 8; ++x) EXPECT_EQ(image.pixels[x], expected[x]) << x;
  EXPECT_EQ(image.pixels[8], 0xFFFF);  // second row: the file's rows are bottom-up
}

TEST_F(ImageContextTest, DecodingScalesToTheRequestedSizeWithoutMixingColours) {
  // A 2 x 2 checker of black and red scaled to 6 x 4: every pixel stays
  // black or red, and each quarter keeps its colour.
  WriteBmp24(root / "checker.bmp", 2, 2,
             [](uint32_t x, uint32_t y) { return (x + y) % 2 ? 0xF80000 : 0x000000; });
  DecodedImage image;
  ASSERT_EQ(LoadImageFile((root / "checker.bmp").string(), 6, 4, &DecodeBitmap, image),
            ImageFileStatus::Loaded);
  // Six columns by four rows, without padding between rows.
  ASSERT_EQ(image.pixels.size(), 24u);
  for (uint32_t y = 0; y < 4; ++y) {
    for (uint32_t x = 0; x < 6; ++x) {
      // Each source pixel covers 3 columns and 2 rows. At x = 4, y = 1 this is 1 + 0, odd, so red;
      // a smoothing scaler would give darker reds along the borders.
      const uint16_t want = ((x / 3) + (y / 2)) % 2 ? 0xF800 : 0x0000;
      EXPECT_EQ(image.pixels[y * 6 + x], want) << x << "," << y;
    }
  }
}

TEST_F(ImageContextTest, MissingOrUndecodableFilesAreRefusedWithTheirReason) {
  DecodedImage image;
  EXPECT_EQ(LoadImageFile((root / "none.bmp").string(), 4, 4, &DecodeBitmap, image),
            ImageFileStatus::NotOpened);
  // The unnamed stream closes at the end of the statement, so the text is in the file before it is
  // loaded.
  std::ofstream(root / "text.bmp") << "not an image";
  EXPECT_EQ(LoadImageFile((root / "text.bmp").string(), 4, 4, &DecodeBitmap, image),
            ImageFileStatus::NotWholeBitmap);
  EXPECT_EQ(LoadImageFile(root.string(), 4, 4, &DecodeBitmap, image),  // a folder
            ImageFileStatus::NotOpened);
  // A whole bitmap the decoder refuses.
  WriteBmp24(root / "whole.bmp", 2, 2, [](uint32_t, uint32_t) { return 0xFFFFFFu; });
  // Stands in for DecodeBitmap to keep two outcomes apart: a file that is no whole bitmap, and a
  // sound file whose decoder says no.
  const ImageDecoder refuses = [](std::span<const uint8_t>, uint32_t, uint32_t, DecodedImage&) {
    return false;
  };
  EXPECT_EQ(LoadImageFile((root / "whole.bmp").string(), 2, 2, refuses, image),
            ImageFileStatus::NotDecoded);
}

TEST_F(ImageContextTest, DecodedImageLandsUnchangedAndIsCutAtTheEdges) {
  // Row by row from the top: 0x0000, 0x1234, 0xFFFF, then 0x0821, 0xF800, 0x07E0. The black first
  // pixel would show if drawing treated 0 as transparent.
  DecodedImage image{3, 2, {0x0000, 0x1234, 0xFFFF, 0x0821, 0xF800, 0x07E0}};
  // A colour the image does not contain, so a pixel that was left alone can be told from one that
  // was drawn.
  ASSERT_EQ(BltFill(*surface, nullptr, 0x5555), kSurfaceOk);
  DrawingContext* context = nullptr;
  ASSERT_EQ(GetDrawingContext(*surface, context), kSurfaceOk);
  DrawDecodedImage(*context, 10, 5, image, 3, 2);
  // The surface is 40 x 30, so only columns 38 and 39 of row 29 remain. The cut pixels must not
  // run on into the next row or past the memory.
  DrawDecodedImage(*context, 38, 29, image, 3, 2);  // only its top-left 2 x 1 fits
  DrawDecodedImage(*context, 0, 20, image, 2, 1);   // part of the image
  // Has to come before the checks, because At needs a lock and the context would keep it out.
  ReleaseDrawingContext(context);

  EXPECT_EQ(At(10, 5), 0x0000);  // black is drawn like any colour
  EXPECT_EQ(At(11, 5), 0x1234);
  EXPECT_EQ(At(12, 5), 0xFFFF);
  EXPECT_EQ(At(10, 6), 0x0821);
  EXPECT_EQ(At(12, 6), 0x07E0);
  EXPECT_EQ(At(13, 5), 0x5555);
  EXPECT_EQ(At(10, 7), 0x5555);
  EXPECT_EQ(At(38, 29), 0x0000);
  EXPECT_EQ(At(39, 29), 0x1234);
  EXPECT_EQ(At(1, 20), 0x1234);
  // Just past the two columns asked for: the image's third pixel, white, must not appear.
  EXPECT_EQ(At(2, 20), 0x5555);
  EXPECT_EQ(At(0, 21), 0x5555);
}

TEST_F(ImageContextTest, TextIsBlackOnAnOpaqueWhiteBox) {
  StartToolkit();
  ASSERT_EQ(BltFill(*surface, nullptr, 0x5555), kSurfaceOk);
  DrawingContext* context = nullptr;
  ASSERT_EQ(GetDrawingContext(*surface, context), kSurfaceOk);
  DrawContextText(*context, DefaultGlyphFont(), 4, 3, "80");
  ReleaseDrawingContext(context);

  std::set<uint16_t> inBox;
  // The box's size depends on the font, so it is measured: from its top-left corner, go right,
  // then down, until the background colour returns.
  int black = 0, right = 4;
  while (right < 40 && At(right, 3) != 0x5555) ++right;
  int bottom = 3;
  while (bottom < 30 && At(4, bottom) != 0x5555) ++bottom;
  // Guards the checks below against a box of almost nothing: it must be at least 5 pixels wide and
  // 6 high.
  ASSERT_GT(right, 8);
  ASSERT_GT(bottom, 8);
  for (int y = 3; y < bottom; ++y) {
    for (int x = 4; x < right; ++x) {
      inBox.insert(At(x, y));
      black += At(x, y) == 0;
    }
  }
  // The set must match exactly, so a box without any ink fails just as one with grey edges does.
  EXPECT_EQ(inBox, (std::set<uint16_t>{0x0000, 0xFFFF}));  // no grey: no antialiasing
  EXPECT_GT(black, 10);
  EXPECT_EQ(At(3, 3), 0x5555);  // nothing left of or above the box
  EXPECT_EQ(At(4, 2), 0x5555);
}

// What the toolkit's own layout and glyph images say a text must look like:
// the box of the text's advance and height, and each glyph's ink at the
// whole pixel left of its position on the baseline.
std::vector<uint16_t> ExpectedText(const Surface& surface, uint16_t background, int32_t x,
                                   int32_t y, const QString& text) {
  QFont font;
  font.setStyleStrategy(QFont::NoAntialias);
  // A one-pixel image of the 16-bit format, given to metrics and layout alike so that both measure
  // for an image and not for a screen.
  const QImage device(1, 1, QImage::Format_RGB16);
  const QFontMetrics metrics(font, &device);
  // The pitch is in bytes and a pixel takes two.
  const int32_t stride = surface.pitch / 2;
  // As large as the surface's memory, with any padding at the row ends, so the same index names
  // the same pixel in both.
  std::vector<uint16_t> pixels(surface.memory.size(), background);
  const auto put = [&](int32_t px, int32_t py, uint16_t colour) {
    // Drops what lies off the surface. Without the check on px, a column of -5 would land near the
    // end of the row above.
    if (px >= 0 && py >= 0 && px < static_cast<int32_t>(surface.width) &&
        py < static_cast<int32_t>(surface.height)) {
      pixels[static_cast<size_t>(py * stride + px)] = colour;
    }
  };
  // The white box goes first, since the ink is put over it.
  for (int32_t py = y; py < y + metrics.height(); ++py) {
    for (int32_t px = x; px < x + metrics.horizontalAdvance(text); ++px) put(px, py, 0xFFFF);
  }
  QTextLayout layout(text, font, &device);
  // Glyph runs exist only after a line has been created between beginLayout and endLayout.
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  for (const QGlyphRun& run : layout.glyphRuns()) {
    const QRawFont raw = run.rawFont();
    for (qsizetype i = 0; i < run.glyphIndexes().size(); ++i) {
      const quint32 glyph = run.glyphIndexes()[i];
      const QImage ink = raw.alphaMapForGlyph(glyph, QRawFont::PixelAntialiasing);
      EXPECT_EQ(ink.depth(), 1);  // one-bit glyphs: no antialiasing
      const QRectF box = raw.boundingRect(glyph);
      // The glyph's position is cut down to a whole pixel before its own left offset is added:
      // with x = 4, position 7.6 and offset 1 the ink starts at 4 + 7 + 1 = 12.
      const int32_t left = x + qFloor(run.positions()[i].x()) + qRound(box.x());
      // y is the top of the box, so adding the ascent gives the baseline. box.y() is measured from
      // there and is negative for ink above it.
      const int32_t top = y + metrics.ascent() + qRound(box.y());
      for (int gy = 0; gy < ink.height(); ++gy) {
        for (int gx = 0; gx < ink.width(); ++gx) {
          if (ink.pixelIndex(gx, gy) != 0) put(left + gx, top + gy, 0x0000);
        }
      }
    }
  }
  return pixels;
}

TEST_F(ImageContextTest, TextShowsTheFontsGlyphsWhereItsLayoutPutsThem) {
  StartToolkit();
  // Wide enough that glyph rows put beside the text would be seen.
  std::unique_ptr<Surface> wide;
  ASSERT_EQ(CreateSurface(300, 40, wide), kSurfaceOk);
  // The last two cases start left of the surface and above it, so the clipping of box and glyphs
  // is compared as well.
  const struct {
    int32_t x, y;
    const char* text;
  } cases[] = {{4, 3, "4711"}, {20, 20, "4294967295"}, {-5, 30, "0000"}, {280, -4, "80"}};
  for (const auto& c : cases) {
    // Wipes the text of the case before, which would otherwise count as wrong pixels.
    ASSERT_EQ(BltFill(*wide, nullptr, 0x5555), kSurfaceOk);
    DrawingContext* context = nullptr;
    ASSERT_EQ(GetDrawingContext(*wide, context), kSurfaceOk);
    DrawContextText(*context, DefaultGlyphFont(), c.x, c.y, c.text);
    ReleaseDrawingContext(context);
    const std::vector<uint16_t> expected =
        ExpectedText(*wide, 0x5555, c.x, c.y, QString::fromLatin1(c.text));
    // Counted rather than checked one by one, so a shifted text gives one failure and not
    // thousands.
    int32_t wrong = 0;
    for (uint32_t y = 0; y < wide->height; ++y) {
      for (uint32_t x = 0; x < wide->width; ++x) {
        // Steps by the pitch, so padding at the end of a row is passed over and not compared.
        const size_t at = y * static_cast<size_t>(wide->pitch / 2) + x;
        wrong += wide->memory[at] != expected[at];
      }
    }
    EXPECT_EQ(wrong, 0) << c.text;
  }
}

TEST_F(ImageContextTest, ContextExcludesLocksAndCopiesAndCanBeMadeToFail) {
  DrawingContext* context = nullptr;
  LockedPixels p;
  // Makes the next request for a context fail. The failure is used up by that one call, since a
  // later request succeeds without a reset.
  FailSurfaceCall(SurfaceCall::Context);
  EXPECT_EQ(GetDrawingContext(*surface, context), kSurfaceErrorInjected);
  EXPECT_EQ(context, nullptr);

  ASSERT_EQ(Lock(*surface, p), kSurfaceOk);
  // An open lock keeps a context out; further down an open context keeps out a second one, a lock
  // and a fill.
  EXPECT_EQ(GetDrawingContext(*surface, context), kSurfaceErrorBusy);
  ASSERT_EQ(Unlock(*surface), kSurfaceOk);

  ASSERT_EQ(GetDrawingContext(*surface, context), kSurfaceOk);
  DrawingContext* second = nullptr;
  EXPECT_EQ(GetDrawingContext(*surface, second), kSurfaceErrorBusy);
  EXPECT_EQ(Lock(*surface, p), kSurfaceErrorBusy);
  EXPECT_EQ(BltFill(*surface, nullptr, 1), kSurfaceErrorBusy);
  ReleaseDrawingContext(context);
  // Locking works again at once, so none of the refused calls left the surface marked as busy.
  EXPECT_EQ(Lock(*surface, p), kSurfaceOk);
  EXPECT_EQ(Unlock(*surface), kSurfaceOk);
}

}  // namespace
}  // namespace tesk
