#pragma once
// Sixteen bytes of pixels at a time through the compiler's vector
// extensions (GCC and Clang; plain SSE2 or NEON code, scalar elsewhere), for
// the copy loops of surfaces and pixel pairs. Loads and stores go through
// memcpy, so pixels need no alignment.

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tesk {

using PixelVector = uint16_t __attribute__((vector_size(16)));  // 8 pixels
using PairVector = uint32_t __attribute__((vector_size(16)));   // 4 pixel pairs

template <typename Vector>
inline Vector LoadVector(const void* at) {
  Vector v;
  std::memcpy(&v, at, sizeof v);
  return v;
}

template <typename Vector>
inline void StoreVector(void* at, Vector v) {
  std::memcpy(at, &v, sizeof v);
}

// Lanes of v equal to value: all bits set; other lanes 0.
template <typename Vector, typename Lane>
inline Vector LanesEqual(Vector v, Lane value) {
  return reinterpret_cast<Vector>(v == (Vector{} + value));
}

// Where mask is set, keep; elsewhere take.
template <typename Vector>
inline Vector Select(Vector mask, Vector keep, Vector take) {
  return (keep & mask) | (take & ~mask);
}

// Rewrites `bytes` bytes at d from the bytes at s (two separate buffers):
// op(source block, destination block) gives each new 16-byte block of d, two
// blocks per step, and tail(s, d) does each remaining unit of UnitBytes (a
// pixel or a pixel pair).
template <typename Vector, size_t UnitBytes, typename VectorOp, typename TailOp>
inline void TransformRow(const uint8_t* s, uint8_t* d, size_t bytes, VectorOp op, TailOp tail) {
  size_t i = 0;
  for (; i + 32 <= bytes; i += 32) {
    const auto s0 = LoadVector<Vector>(s + i), s1 = LoadVector<Vector>(s + i + 16);
    const auto d0 = LoadVector<Vector>(d + i), d1 = LoadVector<Vector>(d + i + 16);
    StoreVector(d + i, op(s0, d0));
    StoreVector(d + i + 16, op(s1, d1));
  }
  for (; i + 16 <= bytes; i += 16) {
    StoreVector(d + i, op(LoadVector<Vector>(s + i), LoadVector<Vector>(d + i)));
  }
  for (; i + UnitBytes <= bytes; i += UnitBytes) tail(s + i, d + i);
}

}  // namespace tesk
