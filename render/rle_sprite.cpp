#include "render/rle_sprite.h"

#include <algorithm>
#include <string>

#include "platform/debug_output.h"
#include "platform/files.h"
#include "render/asset_table.h"

namespace tesk {

SpriteSlots Sprites;

namespace {

// Reads count bytes from the start of the file.
bool ReadWholeSprite(FileReader& reader, uint32_t count, std::vector<uint8_t>& bytes) {
  bytes.resize(count);
  return SeekFile(reader, 0) && ReadFileBytes(reader, bytes.data(), count) == count;
}

// Walks frame 0 with every read bounded by the block: the frame offset, the
// row and run records and the pixels lie inside it, the counts are at least
// 1, and every row and run lies within the extent limit of the origin.
// Records the extent in the sprite.
bool CheckSprite(RleSprite& sprite) {
  const std::vector<uint8_t>& bytes = sprite.bytes;
  const auto field = [&bytes](uint64_t at, uint32_t& value) {
    if (at + 4 > bytes.size()) return false;
    value = ReadSpriteField(bytes.data() + at);
    return true;
  };
  uint32_t frame = 0, rows = 0;
  if (!field(4, frame) || !field(frame, rows) || rows == 0) return false;
  uint64_t at = uint64_t{frame} + 4;
  for (uint32_t r = 0; r < rows; ++r) {
    uint32_t row = 0, runs = 0;
    if (!field(at, row) || !field(at + 4, runs) || row >= kSpriteExtentLimit || runs == 0) {
      return false;
    }
    at += 8;
    uint64_t end = 0;  // pixels from the sprite's left edge
    for (uint32_t i = 0; i < runs; ++i) {
      uint32_t skip = 0, count = 0;
      if (!field(at, skip) || !field(at + 4, count)) return false;
      end += uint64_t{skip} + count;
      at += 8 + uint64_t{count} * 2;
      if (end > kSpriteExtentLimit || at > bytes.size()) return false;
    }
    sprite.width = std::max(sprite.width, static_cast<uint32_t>(end));
    sprite.height = std::max(sprite.height, row + 1);
  }
  return true;
}

void ReportWithPath(std::string_view text, std::string_view path) {
  OutputDebugText(text);
  OutputDebugText(path);
}

}  // namespace

std::unique_ptr<RleSprite> LoadSpriteFile(std::string_view path) {
  FileReader reader;
  if (!OpenArtworkFileForReading(path, reader)) {
    ReportWithPath("\r\nError opening rle file:", path);
    return nullptr;
  }
  // The length field is checked against the file and the largest sprite
  // before the block is read, so a huge one costs nothing.
  uint8_t field[4];
  const bool hasLength = ReadFileBytes(reader, field, sizeof field) == sizeof field;
  const uint32_t length = hasLength ? ReadSpriteField(field) : 0;
  auto sprite = std::make_unique<RleSprite>();
  const bool whole = hasLength && length <= reader.size;
  const bool bounded = whole && length <= kLargestSpriteBytes;
  const bool read = bounded && ReadWholeSprite(reader, length, sprite->bytes);
  CloseFile(reader);
  if (!whole || (bounded && !read)) return nullptr;  // shorter than its length field
  if (!bounded || !CheckSprite(*sprite)) {
    ReportWithPath("\r\nInvalid rle file:", path);
    return nullptr;
  }
  return sprite;
}

void ResetSpriteSlots() {
  Sprites = SpriteSlots{};
}

void LoadDoadSprites() {
  for (size_t i = 0; i < kSpriteFiles.size(); ++i) {
    Sprites.slot[i] = LoadSpriteFile(kSpriteFiles[i]);
  }
}

}  // namespace tesk
