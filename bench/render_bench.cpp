// Surface copies, the pixel-pair primitives and the sprite blit, each beside
// a memcpy of the same number of bytes between the same buffers, so the
// ratio can be read from one run.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "platform/surface.h"
#include "render/pixel_pairs.h"
#include "render/rle_sprite.h"

namespace tesk {
namespace {

std::unique_ptr<Surface> MakeSurface(uint32_t width, uint32_t height) {
  std::unique_ptr<Surface> surface;
  // A failed creation ends the process, so callers dereference the result without a check.
  if (CreateSurface(width, height, surface) != kSurfaceOk) std::abort();
  return surface;
}

// Art-like content: a third of the pixels black, the rest varied colours.
void Paint(Surface& surface) {
  // The fixed seed makes each run paint the same pixels. The | 1 applies only to the coloured
  // branch and keeps those pixels nonzero, so 0 marks exactly the black third, which BltKeyedView
  // uses as its colour key.
  LockedPixels p;
  Lock(surface, p);
  uint32_t seed = 12345;
  for (uint32_t y = 0; y < surface.height; ++y) {
    for (uint32_t x = 0; x < surface.width; ++x) {
      seed = seed * 1103515245 + 12345;
      *PixelAt(p, x, y) = (seed >> 16) % 3 == 0 ? 0 : static_cast<uint16_t>(seed >> 8) | 1;
    }
  }
  Unlock(surface);
}

void Memcpy(benchmark::State& state, size_t bytes) {
  // Both vectors are filled here, so the first touch of their memory falls outside the timed loop.
  std::vector<uint8_t> from(bytes, 1), to(bytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

constexpr size_t kViewBytes = 800 * 608 * 2;

// The frame's terrain copy: 800 x 608 into the clipped VisibleArea.
void BltPlainView(benchmark::State& state) {
  // The frame is the view plus a margin of 224 on each side: 224 + 800 + 224 = 1248 and 224 + 608
  // + 224 = 1056. The clip rectangle equals the destination, so clipping is in force but cuts
  // nothing away.
  auto terrain = MakeSurface(800, 608), frame = MakeSurface(1248, 1056);
  Paint(*terrain);
  Clipper clipper;
  SetClipList(clipper, {224, 224, 1024, 832});
  AttachClipper(*frame, &clipper);
  const Rect to = {224, 224, 1024, 832};
  for (auto _ : state) {
    Blt(*frame, &to, *terrain, nullptr);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kViewBytes));
}

// The rate counts the whole view, including the black pixels that match the key, so it compares
// directly with Memcpy/view_bytes.
void BltKeyedView(benchmark::State& state) {
  auto image = MakeSurface(800, 608), frame = MakeSurface(1248, 1056);
  Paint(*image);
  SetColorKey(*image, 0);
  const Rect to = {224, 224, 1024, 832};
  for (auto _ : state) {
    BltKeyed(*frame, &to, *image, nullptr);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kViewBytes));
}

void BltFillView(benchmark::State& state) {
  auto frame = MakeSurface(1248, 1056);
  const Rect to = {224, 224, 1024, 832};
  for (auto _ : state) {
    BltFill(*frame, &to, 0x1234);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kViewBytes));
}

// The start marker's size: 160 x 160 from the marker into the frame.
constexpr int32_t kMarker = 160;
// 160 * 160 pixels of two bytes, 51200 bytes.
constexpr size_t kMarkerBytes = kMarker * kMarker * 2;

// The primitive is a template argument, so one body times any function of this signature. Both
// surfaces are locked once before the loop, which leaves only the primitive's work in the measured
// time.
template <void (*Primitive)(const uint16_t*, int32_t, uint16_t*, int32_t, const Rect&, int32_t,
                            int32_t)>
void MarkerPrimitive(benchmark::State& state) {
  auto marker = MakeSurface(kMarker, kMarker), frame = MakeSurface(1248, 1056);
  Paint(*marker);
  LockedPixels from, to;
  Lock(*marker, from);
  Lock(*frame, to);
  for (auto _ : state) {
    Primitive(from.pixels, from.pitch, to.pixels, to.pitch, {0, 0, kMarker, kMarker}, 400, 400);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kMarkerBytes));
}

// A tree-like sprite: 128 rows, each with two opaque runs around a gap,
// of varying (also odd) lengths.
RleSprite TreeSprite(size_t& opaqueBytes) {
  // The first word is a placeholder for the total size, known only once all rows are appended; the
  // last is the row count and must match the loop below.
  std::vector<uint32_t> fields = {0, 8, 128};
  std::vector<uint8_t> bytes;
  // Appends the low byte first, so 128 becomes 80 00 00 00 in hex.
  const auto put32 = [&bytes](uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back((v >> (8 * i)) & 0xFF);
  };
  for (const uint32_t f : fields) put32(f);
  opaqueBytes = 0;
  for (uint32_t row = 0; row < 128; ++row) {
    // The lengths cycle with different periods, 20 to 36 on the left and 40 to 62 on the right.
    // Row 0 has runs of 20 and 40 pixels: 8 bytes of row header, 16 of run headers and 120 of
    // pixels.
    const uint32_t left = 20 + row % 17, right = 40 + row % 23;
    put32(row);
    put32(2);
    for (const auto& [skip, count] : {std::pair{8 + row % 5, left}, {6u, right}}) {
      put32(skip);
      put32(count);
      for (uint32_t i = 0; i < count; ++i) bytes.push_back(0x21), bytes.push_back(0x84);
      // Counts pixel bytes only, without the headers, since these are what a plain copy would have
      // to move.
      opaqueBytes += count * 2;
    }
  }
  // The total includes the header itself, so it is taken after the last append and written over
  // the placeholder.
  const auto total = static_cast<uint32_t>(bytes.size());
  std::memcpy(bytes.data(), &total, 4);
  RleSprite sprite;
  sprite.bytes = std::move(bytes);
  return sprite;
}

void BlitTreeSprite(benchmark::State& state) {
  size_t opaqueBytes = 0;
  const RleSprite sprite = TreeSprite(opaqueBytes);
  auto frame = MakeSurface(1248, 1056);
  LockedPixels to;
  Lock(*frame, to);
  for (auto _ : state) {
    BlitSprite(to.pixels, to.pitch, 500, 400, sprite);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * opaqueBytes));
}

// Builds a sprite just to learn its pixel bytes, so the memcpy row always moves as much as
// BlitTreeSprite counts, even if the run lengths change.
size_t TreeSpriteBytes() {
  size_t bytes = 0;
  TreeSprite(bytes);
  return bytes;
}

BENCHMARK(BltPlainView);
BENCHMARK_CAPTURE(Memcpy, view_bytes, kViewBytes);
BENCHMARK(BltKeyedView);
BENCHMARK(BltFillView);
BENCHMARK_TEMPLATE(MarkerPrimitive, CopyRectKeyed)->Name("CopyRectKeyed160");
BENCHMARK_TEMPLATE(MarkerPrimitive, BlendRectHalf)->Name("BlendRectHalf160");
BENCHMARK_CAPTURE(Memcpy, marker_bytes, kMarkerBytes);
BENCHMARK(BlitTreeSprite);
BENCHMARK_CAPTURE(Memcpy, sprite_bytes, TreeSpriteBytes());

}  // namespace
}  // namespace tesk
