#pragma once
// Run-length encoded 565 sprites (.pze files) and the four doad sprite slots.
//
// A file is little-endian 32-bit fields: the total length, then frame
// offsets. A frame is a row count and row records; a row record is its row
// (from the sprite's top), a run count and run records; a run is a skip of
// transparent pixels, a pixel count and that many 16-bit pixels. Fields are
// not aligned.

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace tesk {

// Rows and runs of a sprite must lie within this many pixels right of and
// below its origin, so a sprite drawn anywhere in the VisibleArea stays in
// SystemBackSurface.
inline constexpr uint32_t kSpriteExtentLimit = 224;

// The most bytes a sprite can need: the length field, the frame offset, the
// row count and every pixel of the extent drawn as a run of its own (the
// least compact way to draw each pixel once), 503,564 bytes. A length field
// above it is refused before anything more is read.
inline constexpr uint32_t kLargestSpriteBytes =
    12 + kSpriteExtentLimit * (8 + kSpriteExtentLimit * (8 + 2));

// The file's bytes unchanged. Frame 0 has been checked: every count, pixel
// and row lies inside the bytes and the extent limit.
struct RleSprite {
  std::vector<uint8_t> bytes;
  // What frame 0 covers right of and below its origin: the furthest run end
  // and the lowest row + 1.
  uint32_t width = 0;
  uint32_t height = 0;
};

// A 32-bit field of the sprite's bytes at any byte offset.
inline uint32_t ReadSpriteField(const uint8_t* at) {
  uint32_t value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

// Reads and checks a sprite file (an artwork path, platform/files.h).
// Returns nothing when the file cannot be opened or is not a regular file
// ("\r\nError opening rle file:" and the path to the debug output), is
// shorter than its length field (silently), or has a length field above
// kLargestSpriteBytes or is not a valid sprite ("\r\nInvalid rle file:"
// and the path).
std::unique_ptr<RleSprite> LoadSpriteFile(std::string_view path);

// Draws frame 0 with its origin at pixel (x, y) of locked pixels; copies the
// opaque runs as they are, without clipping: the caller keeps the sprite's
// width x height from (x, y) inside the locked surface.
void BlitSprite(uint16_t* dest, int32_t pitch, int32_t x, int32_t y, const RleSprite& sprite);

enum SpriteSlot { Tree01Sprite, Tree02Sprite, Ramp01Sprite, Ramp02Sprite, kSpriteSlotCount };

// Loaded once at start-up on the main thread and only read after it (the
// view's drawing, on the main thread).
struct SpriteSlots {
  std::array<std::unique_ptr<RleSprite>, kSpriteSlotCount> slot;  // empty if not loaded
};

extern SpriteSlots Sprites;

void ResetSpriteSlots();
// Loads the four sprite files into their slots, in slot order.
void LoadDoadSprites();

}  // namespace tesk
