// The pixel loops of platform/pixel_rows.h. Highway compiles this file once
// per instruction set (foreach_target.h includes it again for each); the
// part under HWY_ONCE, compiled once, holds the tables that choose among
// them and the functions the rest of the program calls.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "platform/pixel_rows.cpp"
#include "platform/pixel_rows.h"

#include <hwy/foreach_target.h>  // must come before highway.h
#include <hwy/highway.h>

#include <cstring>

#include "platform/pixel_vectors-inl.h"

HWY_BEFORE_NAMESPACE();
namespace tesk::HWY_NAMESPACE {

// Row y of a rectangle, as pixels of type T.
template <typename T>
T* DestinationRow(const PixelRows& rows, size_t y) {
  return reinterpret_cast<T*>(rows.to + static_cast<ptrdiff_t>(y) * rows.toPitch);
}
const uint16_t* SourceRow(const PixelRows& rows, size_t y) {
  return reinterpret_cast<const uint16_t*>(rows.from + static_cast<ptrdiff_t>(y) * rows.fromPitch);
}

// From this many bytes a row on the C library's copy is as fast as vectors
// (it chooses its own instructions for the processor at load time).
constexpr size_t kLibraryCopyBytes = 256;

void CopyPixelRows(const PixelRows& rows) {
  const size_t bytes = rows.width * 2;
  for (size_t y = 0; y < rows.rows; ++y) {
    uint16_t* to = DestinationRow<uint16_t>(rows, y);
    const uint16_t* from = SourceRow(rows, y);
    if (bytes >= kLibraryCopyBytes) {
      std::memcpy(to, from, bytes);
    } else {
      CopyPixelRun(to, from, rows.width);
    }
  }
}

// A group of source pixels that are all the key leaves the destination
// untouched (not even read); any other group is merged with it.
void CopyPixelRowsKeyed(const PixelRows& rows, uint16_t key) {
  for (size_t y = 0; y < rows.rows; ++y) {
    uint16_t* HWY_RESTRICT to = DestinationRow<uint16_t>(rows, y);
    const uint16_t* HWY_RESTRICT from = SourceRow(rows, y);
    ForEachGroupOverlapping<uint16_t>(rows.width, [to, from, key](auto d, size_t at) HWY_ATTR {
      const auto source = hn::LoadU(d, from + at);
      const auto shown = hn::Ne(source, hn::Set(d, key));
      if (hn::AllFalse(d, shown)) return;
      hn::StoreU(hn::IfThenElse(shown, source, hn::LoadU(d, to + at)), d, to + at);
    });
  }
}

void FillPixelRows(const PixelRows& rows, uint16_t colour) {
  for (size_t y = 0; y < rows.rows; ++y) {
    uint16_t* to = DestinationRow<uint16_t>(rows, y);
    ForEachGroupOverlapping<uint16_t>(rows.width, [to, colour](auto d, size_t at) HWY_ATTR {
      hn::StoreU(hn::Set(d, colour), d, to + at);
    });
  }
}

// Pairs are 32-bit lanes over the 16-bit pixels, which may start on an odd
// pixel, so they are loaded and stored as pixels. The portable build for
// processors without SSSE3 has vectors of one lane, so it goes a pair at a
// time.
void CopyPixelPairsKeyed(const PixelRows& rows) {
  for (size_t y = 0; y < rows.rows; ++y) {
    uint16_t* HWY_RESTRICT to = DestinationRow<uint16_t>(rows, y);
    const uint16_t* HWY_RESTRICT from = SourceRow(rows, y);
#if HWY_TARGET == HWY_SCALAR
    for (size_t at = 0; at + 2 <= rows.width; at += 2) {
      if (from[at] != 0 || from[at + 1] != 0) CopyPixelRun(to + at, from + at, 2);
    }
#else
    ForEachGroupOverlapping<uint32_t>(rows.width / 2, [to, from](auto pairs, size_t at) HWY_ATTR {
      const hn::Repartition<uint16_t, decltype(pairs)> pixels;
      const auto source = hn::BitCast(pairs, hn::LoadU(pixels, from + 2 * at));
      const auto shown = hn::Ne(source, hn::Zero(pairs));
      if (hn::AllFalse(pairs, shown)) return;
      const auto dest = hn::BitCast(pairs, hn::LoadU(pixels, to + 2 * at));
      hn::StoreU(hn::BitCast(pixels, hn::IfThenElse(shown, source, dest)), pixels, to + 2 * at);
    });
#endif
  }
}

// (s + d) >> 1 per channel is the bits both have plus half of the bits only
// one has; each channel's lowest bit is cleared before halving, so nothing
// shifts into the channel below. Done twice a pixel would halve again, so
// the groups do not overlap.
void BlendPixelRowsHalf(const PixelRows& rows) {
  for (size_t y = 0; y < rows.rows; ++y) {
    uint16_t* HWY_RESTRICT to = DestinationRow<uint16_t>(rows, y);
    const uint16_t* HWY_RESTRICT from = SourceRow(rows, y);
    ForEachGroup<uint16_t>(rows.width, [to, from](auto d, size_t at) HWY_ATTR {
      const auto source = hn::LoadU(d, from + at);
      const auto dest = hn::LoadU(d, to + at);
      const auto aboveChannelLowBits = hn::Set(d, uint16_t{0xF7DE});
      const auto half = hn::ShiftRight<1>(hn::And(hn::Xor(source, dest), aboveChannelLowBits));
      hn::StoreU(hn::Add(hn::And(source, dest), half), d, to + at);
    });
  }
}

uint32_t WidenPixel(uint16_t pixel) {
  const uint32_t red = ((pixel >> 8) & 0xF8u) | (pixel >> 13);
  const uint32_t green = ((pixel >> 3) & 0xFCu) | ((pixel >> 9) & 0x3u);
  const uint32_t blue = ((pixel << 3) & 0xF8u) | ((pixel >> 2) & 0x7u);
  return 0xFF000000u | red << 16 | green << 8 | blue;
}

#if HWY_TARGET == HWY_SCALAR
void WidenPixelRows(const PixelRows& rows) {
  for (size_t y = 0; y < rows.rows; ++y) {
    uint32_t* to = DestinationRow<uint32_t>(rows, y);
    const uint16_t* from = SourceRow(rows, y);
    for (size_t x = 0; x < rows.width; ++x) to[x] = WidenPixel(from[x]);
  }
}
#else
// Each channel in 16-bit lanes, as many pixels a step as the vector holds;
// then the halves 0xFFRR and 0xGGBB of each pixel are joined into 32 bits.
template <class D>
void WidenGroup(D d, const uint16_t* HWY_RESTRICT from, uint32_t* HWY_RESTRICT to) {
  const hn::Half<D> half;
  const hn::Rebind<uint32_t, decltype(half)> wide;
  const auto pixel = hn::LoadU(d, from);
  const auto red = hn::Or(hn::And(hn::ShiftRight<8>(pixel), hn::Set(d, uint16_t{0xF8})),
                          hn::ShiftRight<13>(pixel));
  const auto green = hn::Or(hn::And(hn::ShiftRight<3>(pixel), hn::Set(d, uint16_t{0xFC})),
                            hn::And(hn::ShiftRight<9>(pixel), hn::Set(d, uint16_t{0x3})));
  const auto blue = hn::Or(hn::And(hn::ShiftLeft<3>(pixel), hn::Set(d, uint16_t{0xF8})),
                           hn::And(hn::ShiftRight<2>(pixel), hn::Set(d, uint16_t{0x7})));
  const auto high = hn::Or(red, hn::Set(d, uint16_t{0xFF00}));
  const auto low = hn::Or(hn::ShiftLeft<8>(green), blue);
  const auto join = [&wide](auto lowHalf, auto highHalf) HWY_ATTR {
    return hn::Or(hn::PromoteTo(wide, lowHalf), hn::ShiftLeft<16>(hn::PromoteTo(wide, highHalf)));
  };
  hn::StoreU(join(hn::LowerHalf(half, low), hn::LowerHalf(half, high)), wide, to);
  hn::StoreU(join(hn::UpperHalf(half, low), hn::UpperHalf(half, high)), wide, to + hn::Lanes(wide));
}

// Groups of at least two pixels, overlapping at the end of the row; a row of
// one pixel goes alone.
void WidenPixelRows(const PixelRows& rows) {
  for (size_t y = 0; y < rows.rows; ++y) {
    uint32_t* HWY_RESTRICT to = DestinationRow<uint32_t>(rows, y);
    const uint16_t* HWY_RESTRICT from = SourceRow(rows, y);
    ForEachGroupOverlapping<uint16_t>(rows.width, [to, from](auto d, size_t at) HWY_ATTR {
      if constexpr (hn::MaxLanes(decltype(d)()) >= 2) {
        WidenGroup(d, from + at, to + at);
      } else {
        to[at] = WidenPixel(from[at]);
      }
    });
  }
}
#endif

}  // namespace tesk::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace tesk {

HWY_EXPORT(CopyPixelRows);
HWY_EXPORT(CopyPixelRowsKeyed);
HWY_EXPORT(FillPixelRows);
HWY_EXPORT(CopyPixelPairsKeyed);
HWY_EXPORT(BlendPixelRowsHalf);
HWY_EXPORT(WidenPixelRows);

void CopyPixelRows(const PixelRows& rows) {
  HWY_DYNAMIC_DISPATCH(CopyPixelRows)(rows);
}
void CopyPixelRowsKeyed(const PixelRows& rows, uint16_t key) {
  HWY_DYNAMIC_DISPATCH(CopyPixelRowsKeyed)(rows, key);
}
void FillPixelRows(const PixelRows& rows, uint16_t colour) {
  HWY_DYNAMIC_DISPATCH(FillPixelRows)(rows, colour);
}
void CopyPixelPairsKeyed(const PixelRows& rows) {
  HWY_DYNAMIC_DISPATCH(CopyPixelPairsKeyed)(rows);
}
void BlendPixelRowsHalf(const PixelRows& rows) {
  HWY_DYNAMIC_DISPATCH(BlendPixelRowsHalf)(rows);
}
void WidenPixelRows(const PixelRows& rows) {
  HWY_DYNAMIC_DISPATCH(WidenPixelRows)(rows);
}

}  // namespace tesk
#endif  // HWY_ONCE
