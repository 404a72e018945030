#include "render/rle_sprite.h"

#include <algorithm>
#include <string>

#include "platform/debug_output.h"
#include "platform/files.h"
#include "render/asset_table.h"

namespace tesk {

SpriteSlots Sprites;

namespace {

// Reads count bytes from the start of the file, growing the block only as
// far as the file goes, so a length field larger than the file costs no
// allocation of that size.
bool ReadWholeSprite(FileReader& reader, uint32_t count, std::vector<uint8_t>& bytes) {
  constexpr uint32_t kChunk = 64 * 1024;
  if (!SeekFile(reader, 0)) return false;
  while (bytes.size() < count) {
    const uint32_t want = std::min<uint32_t>(kChunk, count - static_cast<uint32_t>(bytes.size()));
    const size_t at = bytes.size();
    bytes.resize(at + want);
    if (ReadFileBytes(reader, bytes.data() + at, want) != want) return false;
  }
  return true;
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
  if (!OpenFileForReading(path, reader)) {
    ReportWithPath("\r\nError opening rle file:", path);
    return nullptr;
  }
  uint8_t field[4];
  auto sprite = std::make_unique<RleSprite>();
  const bool read = ReadFileBytes(reader, field, sizeof field) == sizeof field &&
                    ReadWholeSprite(reader, ReadSpriteField(field), sprite->bytes);
  CloseFile(reader);
  if (!read) return nullptr;
  if (!CheckSprite(*sprite)) {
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
