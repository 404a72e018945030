#pragma once
// The GUI toolkit of the platform layer, and what it gives the editor's core
// as inputs: its bitmap decoder and its default font as glyph masks.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/glyph_font.h"
#include "platform/image_loader.h"

namespace tesk {

// Starts the toolkit for this process unless it runs already. Fonts and
// windows need it. Given the program's command line, the toolkit takes its
// own options (-display, -platform, -style ...) from the arguments before a
// "--" (the program reads its own with platform/program_options.h). When no
// display can be reached the program ends with one line on standard error
// and exit status 1.
void StartToolkit(int argc = 0, char** argv = nullptr);

// The toolkit's bitmap reader as an ImageDecoder (platform/image_loader.h).
bool DecodeBitmap(std::span<const uint8_t> file, uint32_t width, uint32_t height,
                  DecodedImage& image);

// The toolkit's default font at the resolution of images, without
// antialiasing, built on the first call (the toolkit must be started).
const GlyphFont& DefaultGlyphFont();

}  // namespace tesk
