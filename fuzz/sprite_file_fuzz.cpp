// The .pze loader on any bytes, fed as a file. What it accepts holds exactly
// the file's first total-length bytes and, blitted with its origin at the
// corner of the visible area of a surface with a guard band, writes nothing
// outside the band right of and below the origin.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "platform/debug_output.h"
#include "platform/surface.h"
#include "render/rle_sprite.h"
#include "render/surface_set.h"
#include "support/fuzz_files.h"

namespace {
using namespace tesk;
using namespace tesk::fuzz;

constexpr int32_t kBand = static_cast<int32_t>(kSpriteExtentLimit);
constexpr uint16_t kUntouched = 0xF81F;

Surface& GuardedSurface() {
  static std::unique_ptr<Surface> surface = [] {
    std::unique_ptr<Surface> made;
    Require(CreateSurface(3 * kBand, 3 * kBand, made) == kSurfaceOk, "no surface");
    return made;
  }();
  return *surface;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    SetDebugSink([](std::string_view) {});
    return true;
  }();
  (void)quiet;
  const auto path = WorkFolder() / "sprite.pze";
  WriteInputFile(path, data, size);
  const std::unique_ptr<RleSprite> sprite = LoadSpriteFile(path.string());
  if (!sprite) return 0;

  uint32_t length = 0;
  Require(size >= 4, "a sprite from a file without a length field");
  std::memcpy(&length, data, 4);
  Require(sprite->bytes.size() == length && length <= size &&
              std::memcmp(sprite->bytes.data(), data, length) == 0,
          "the sprite is not the file's first total-length bytes");

  Surface& surface = GuardedSurface();
  LockedPixels pixels;
  Require(Lock(surface, pixels) == kSurfaceOk, "lock");
  for (int32_t y = 0; y < 3 * kBand; ++y) {
    for (int32_t x = 0; x < 3 * kBand; ++x) *PixelAt(pixels, x, y) = kUntouched;
  }
  BlitSprite(pixels.pixels, pixels.pitch, kBand, kBand, *sprite);
  for (int32_t y = 0; y < 3 * kBand; ++y) {
    for (int32_t x = 0; x < 3 * kBand; ++x) {
      const bool inBand = x >= kBand && x < 2 * kBand && y >= kBand && y < 2 * kBand;
      if (!inBand && *PixelAt(pixels, x, y) != kUntouched) {
        Fail("the blit wrote outside the band right of and below its origin");
      }
    }
  }
  Unlock(surface);
  return 0;
}
