// The drawing context: decoded images and glyph masks written straight into
// the surface's pixels.
#include "platform/drawing_context.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace tesk {

struct DrawingContext {
  Surface* surface = nullptr;
  DrawingContext* nextFree = nullptr;
};

namespace {

// Released contexts, kept for the next GetDrawingContext.
DrawingContext* FreeContexts = nullptr;

constexpr uint16_t kTextInk = 0x0000;
constexpr uint16_t kTextBox = 0xFFFF;

uint16_t* Row(Surface& surface, int64_t y) {
  return surface.memory.data() + y * (surface.pitch / 2);
}

// The part of the w x h block at (x, y) that lies inside the surface.
struct Cut {
  int64_t left, top, right, bottom;
};
Cut CutToSurface(const Surface& surface, int64_t x, int64_t y, int64_t w, int64_t h) {
  return {std::max<int64_t>(x, 0), std::max<int64_t>(y, 0), std::min<int64_t>(x + w, surface.width),
          std::min<int64_t>(y + h, surface.height)};
}

void FillBlock(Surface& surface, int64_t x, int64_t y, int64_t w, int64_t h, uint16_t colour) {
  const Cut cut = CutToSurface(surface, x, y, w, h);
  for (int64_t row = cut.top; row < cut.bottom; ++row) {
    std::fill(Row(surface, row) + cut.left, Row(surface, row) + cut.right, colour);
  }
}

// The mask's ink with the mask's top-left pixel at (x, y).
void DrawMask(Surface& surface, const GlyphFont& font, const GlyphMask& mask, int64_t x,
              int64_t y) {
  const Cut cut = CutToSurface(surface, x, y, mask.width, mask.height);
  const int32_t words = (mask.width + 63) / 64;
  const uint64_t* bits = font.maskWords.data() + mask.firstWord;
  for (int64_t row = cut.top; row < cut.bottom; ++row) {
    uint16_t* pixels = Row(surface, row);
    const uint64_t* rowBits = bits + (row - y) * words;
    for (int32_t word = 0; word < words; ++word) {
      for (uint64_t left = rowBits[word]; left != 0; left &= left - 1) {
        const int64_t column = x + 64 * word + std::countr_zero(left);
        if (column >= cut.left && column < cut.right) pixels[column] = kTextInk;
      }
    }
  }
}

}  // namespace

uint32_t GetDrawingContext(Surface& surface, DrawingContext*& context) {
  context = nullptr;
  if (SurfaceCallFails(SurfaceCall::Context)) return kSurfaceErrorInjected;
  if (surface.locked || surface.contextHeld) return kSurfaceErrorBusy;
  if (FreeContexts != nullptr) {
    context = FreeContexts;
    FreeContexts = context->nextFree;
  } else {
    context = new DrawingContext;
  }
  context->surface = &surface;
  surface.contextHeld = true;
  return kSurfaceOk;
}

void ReleaseDrawingContext(DrawingContext* context) {
  context->surface->contextHeld = false;
  context->surface = nullptr;
  context->nextFree = FreeContexts;
  FreeContexts = context;
}

void DrawDecodedImage(DrawingContext& context, int32_t x, int32_t y, const DecodedImage& image,
                      uint32_t width, uint32_t height) {
  Surface& surface = *context.surface;
  const Cut cut =
      CutToSurface(surface, x, y, std::min(width, image.width), std::min(height, image.height));
  for (int64_t row = cut.top; row < cut.bottom; ++row) {
    const uint16_t* from = image.pixels.data() + (row - y) * image.width + (cut.left - x);
    std::memcpy(Row(surface, row) + cut.left, from,
                static_cast<size_t>(std::max<int64_t>(cut.right - cut.left, 0)) * 2);
  }
}

// The pen starts at x on the baseline and moves by each glyph's advance; a
// glyph lands at the whole pixel left of its pen position. The box is as wide
// as all advances together, rounded to the nearest pixel.
void DrawContextText(DrawingContext& context, const GlyphFont& font, int32_t x, int32_t y,
                     std::string_view text) {
  const auto glyphOf = [&font](char c) -> const GlyphMask& {
    return font.glyphs[static_cast<unsigned char>(c)];
  };
  int64_t pen = 0;  // in 1/64 pixel
  for (const char c : text) pen += glyphOf(c).advance;
  Surface& surface = *context.surface;
  FillBlock(surface, x, y, (pen + 32) / 64, font.height, kTextBox);
  const int64_t baseline = int64_t{y} + font.ascent;
  pen = 0;
  for (const char c : text) {
    const GlyphMask& mask = glyphOf(c);
    DrawMask(surface, font, mask, x + pen / 64 + mask.left, baseline + mask.top);
    pen += mask.advance;
  }
}

}  // namespace tesk
