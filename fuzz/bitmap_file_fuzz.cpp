// The loading of one bitmap asset on any bytes. The first byte chooses the
// asset's size (a tile, a resource image, the start marker or a rhombus
// cursor), the rest is the file. What loads has that size and is copied
// into its slot of a surface as the group loaders do, touching no other row.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/drawing_context.h"
#include "platform/image_loader.h"
#include "platform/surface.h"
#include "platform/toolkit.h"
#include "support/fuzz_files.h"

namespace {
using namespace tesk;
using namespace tesk::fuzz;

struct AssetSize {
  uint32_t width, height;
};
constexpr std::array<AssetSize, 4> kAssetSizes = {{{32, 32}, {64, 64}, {160, 160}, {128, 64}}};
constexpr uint16_t kUntouched = 0xF81F;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const AssetSize asset = kAssetSizes[data[0] % kAssetSizes.size()];
  DecodedImage image;
  if (DecodeImageBytes({data + 1, size - 1}, asset.width, asset.height, &DecodeBitmap, image) !=
      ImageFileStatus::Loaded) {
    return 0;
  }
  Require(image.width == asset.width && image.height == asset.height &&
              image.pixels.size() == size_t{asset.width} * asset.height,
          "the image does not have the asset's size");

  // Slot 1 of three: the rows of slots 0 and 2 must stay as they were.
  std::unique_ptr<Surface> surface;
  Require(CreateSurface(asset.width, 3 * asset.height, surface) == kSurfaceOk, "no surface");
  surface->memory.assign(surface->memory.size(), kUntouched);
  DrawingContext* context = nullptr;
  Require(GetDrawingContext(*surface, context) == kSurfaceOk, "no drawing context");
  DrawDecodedImage(*context, 0, static_cast<int32_t>(asset.height), image, asset.width,
                   asset.height);
  ReleaseDrawingContext(context);
  const size_t rowWords = static_cast<size_t>(surface->pitch) / 2;
  for (uint32_t y = 0; y < 3 * asset.height; ++y) {
    const bool slot = y >= asset.height && y < 2 * asset.height;
    for (uint32_t x = 0; x < asset.width; ++x) {
      const uint16_t pixel = surface->memory[y * rowWords + x];
      if (slot) {
        Require(pixel == image.pixels[(y - asset.height) * asset.width + x],
                "the slot does not hold the decoded pixels");
      } else {
        Require(pixel == kUntouched, "the copy wrote outside its slot");
      }
    }
  }
  return 0;
}
