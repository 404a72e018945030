#pragma once
// A font as one-bit glyph masks, so text can be put into 16-bit pixels with
// plain stores: no painter, no layout and no allocation per text. The
// toolkit builds its default font once (DefaultGlyphFont, platform/toolkit.h);
// drawing only reads it.

#include <array>
#include <cstdint>
#include <vector>

namespace tesk {

// One Latin-1 character. The mask's top-left pixel lies `left` pixels right
// of the pen and `top` pixels below the baseline (usually negative).
struct GlyphMask {
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;
  int32_t advance = 0;     // pen step, in 1/64 pixel
  uint32_t firstWord = 0;  // the mask's first row in GlyphFont::maskWords
};

struct GlyphFont {
  int32_t ascent = 0;  // from the top of the text's box to the baseline
  int32_t height = 0;  // of the text's box
  std::array<GlyphMask, 256> glyphs{};
  // Rows of all masks, (width + 63) / 64 words each; bit i of a row's first
  // word is its pixel i.
  std::vector<uint64_t> maskWords;
};

}  // namespace tesk
