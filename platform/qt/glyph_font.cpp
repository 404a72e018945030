// The default font's glyph masks, taken from the font engine's own one-bit
// glyph images (QRawFont), which are the hinted bitmaps a painter would use.
// Drawing them ourselves also avoids the raster engine's path for one-bit
// glyphs, which in this toolkit version puts every other glyph row of text
// drawn into a 16-bit image beside the text instead of in it.
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QRawFont>
#include <QString>

#include "platform/toolkit.h"

namespace tesk {
namespace {

// A one-bit glyph image by its colour index; any other (a font engine that
// only gives grey levels) by its alpha, cut at half.
QImage InkImage(const QImage& glyph) {
  if (glyph.depth() == 1) return glyph;
  return glyph.convertToFormat(QImage::Format_Alpha8);
}
bool IsInk(const QImage& ink, int x, int y) {
  if (ink.depth() == 1) return ink.pixelIndex(x, y) != 0;
  return ink.constScanLine(y)[x] >= 128;
}

void AddMask(GlyphFont& font, GlyphMask& mask, const QImage& glyph) {
  const QImage ink = InkImage(glyph);
  mask.width = ink.width();
  mask.height = ink.height();
  mask.firstWord = static_cast<uint32_t>(font.maskWords.size());
  const int words = (mask.width + 63) / 64;
  for (int y = 0; y < mask.height; ++y) {
    for (int word = 0; word < words; ++word) {
      uint64_t bits = 0;
      for (int bit = 0; bit < 64 && 64 * word + bit < mask.width; ++bit) {
        if (IsInk(ink, 64 * word + bit, y)) bits |= uint64_t{1} << bit;
      }
      font.maskWords.push_back(bits);
    }
  }
}

GlyphFont BuildDefaultFont() {
  QFont toolkitFont;
  toolkitFont.setStyleStrategy(QFont::NoAntialias);
  // Fonts are resolved for the resolution of images, which is what the
  // surfaces are to the toolkit.
  const QImage device(1, 1, QImage::Format_RGB16);
  const QFont imageFont(toolkitFont, &device);
  const QFontMetrics metrics(imageFont, &device);
  GlyphFont font;
  font.ascent = metrics.ascent();
  font.height = metrics.height();
  const QRawFont raw = QRawFont::fromFont(imageFont);
  for (int code = 0; code < 256; ++code) {
    const QList<quint32> index =
        raw.glyphIndexesForString(QString(QChar(static_cast<char16_t>(code))));
    if (index.size() != 1) continue;
    GlyphMask& mask = font.glyphs[static_cast<size_t>(code)];
    mask.advance = qRound(raw.advancesForGlyphIndexes(index).front().x() * 64);
    const QRectF box = raw.boundingRect(index.front());
    mask.left = qRound(box.x());
    mask.top = qRound(box.y());
    AddMask(font, mask, raw.alphaMapForGlyph(index.front(), QRawFont::PixelAntialiasing));
  }
  return font;
}

}  // namespace

const GlyphFont& DefaultGlyphFont() {
  static const GlyphFont font = BuildDefaultFont();
  return font;
}

}  // namespace tesk
