#pragma once
// A drawing context over a surface's pixels, for decoded images and text
// from a glyph font. While a surface has a context it cannot be locked or
// copied. Contexts are recycled, so drawing allocates nothing; the recycled
// ones are one list per process, so contexts are taken and released on the
// main thread only.

#include <cstdint>
#include <string_view>

#include "platform/glyph_font.h"
#include "platform/image_loader.h"
#include "platform/surface.h"

namespace tesk {

struct DrawingContext;  // the surface it draws into

// Gets a context over the surface; fails while the surface is locked or
// already has one.
uint32_t GetDrawingContext(Surface& surface, DrawingContext*& context);
// Ends the context; its drawing is in the surface's pixels.
void ReleaseDrawingContext(DrawingContext* context);

// Copies width x height pixels from the image's top-left corner to (x, y),
// unchanged; parts outside the surface or the image are left out.
void DrawDecodedImage(DrawingContext& context, int32_t x, int32_t y, const DecodedImage& image,
                      uint32_t width, uint32_t height);
// Draws text with its top-left corner at (x, y) in the font, glyph by glyph
// (no kerning), black on an opaque white box of the font's height; parts
// outside the surface are left out.
void DrawContextText(DrawingContext& context, const GlyphFont& font, int32_t x, int32_t y,
                     std::string_view text);

}  // namespace tesk
