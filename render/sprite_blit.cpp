// BlitSprite: the walk over frame 0's rows and runs, with each run copied by
// the vectors of the processor it runs on. Highway compiles this file once
// per instruction set, so that the whole walk, not only each run, is chosen
// once per sprite.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "render/sprite_blit.cpp"
#include <hwy/foreach_target.h>  // must come before highway.h
#include <hwy/highway.h>

#include "platform/pixel_vectors-inl.h"
#include "render/rle_sprite.h"

HWY_BEFORE_NAMESPACE();
namespace tesk::HWY_NAMESPACE {

void BlitSprite(uint16_t* dest, int32_t pitch, int32_t x, int32_t y, const RleSprite& sprite) {
  uint8_t* origin = reinterpret_cast<uint8_t*>(dest) + static_cast<intptr_t>(y) * pitch +
                    static_cast<intptr_t>(x) * 2;
  const uint8_t* at = sprite.bytes.data() + ReadSpriteField(sprite.bytes.data() + 4);
  const uint32_t rows = ReadSpriteField(at);
  at += 4;
  for (uint32_t r = 0; r < rows; ++r) {
    uint8_t* write = origin + static_cast<intptr_t>(ReadSpriteField(at)) * pitch;
    const uint32_t runs = ReadSpriteField(at + 4);
    at += 8;
    for (uint32_t i = 0; i < runs; ++i) {
      write += size_t{ReadSpriteField(at)} * 2;
      const uint32_t count = ReadSpriteField(at + 4);
      at += 8;
      // The run's pixels follow its two fields; the vectors load them unaligned.
      CopyPixelRun(reinterpret_cast<uint16_t*>(write), reinterpret_cast<const uint16_t*>(at),
                   count);
      at += size_t{count} * 2;
      write += size_t{count} * 2;
    }
  }
}

}  // namespace tesk::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace tesk {

HWY_EXPORT(BlitSprite);

void BlitSprite(uint16_t* dest, int32_t pitch, int32_t x, int32_t y, const RleSprite& sprite) {
  HWY_DYNAMIC_DISPATCH(BlitSprite)(dest, pitch, x, y, sprite);
}

}  // namespace tesk
#endif  // HWY_ONCE
