// How the pixel loops walk a row with vectors (platform/pixel_rows.cpp and
// the sprite runs of render/sprite_blit.cpp). Included once for each
// instruction set that Highway builds, inside that target's namespace, as
// Highway's per-target headers are.
#if defined(TESK_PLATFORM_PIXEL_VECTORS_INL_H_) == defined(HWY_TARGET_TOGGLE)
#ifdef TESK_PLATFORM_PIXEL_VECTORS_INL_H_
#undef TESK_PLATFORM_PIXEL_VECTORS_INL_H_
#else
#define TESK_PLATFORM_PIXEL_VECTORS_INL_H_
#endif

#include <hwy/highway.h>

HWY_BEFORE_NAMESPACE();
namespace tesk::HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

// Lane groups of kLanes lanes of T at most (fewer on narrower processors).
template <typename T, size_t kLanes>
using GroupTag = hn::CappedTag<T, kLanes>;

// Runs op(d, i) on groups [i, i + Lanes(d)) of one lane count, from `at` on
// while a whole group fits before `count`; returns where it stopped.
template <class D, class Op>
HWY_INLINE size_t ForWholeGroups(D d, size_t at, size_t count, const Op& op) {
  const size_t lanes = hn::Lanes(d);
  for (; at + lanes <= count; at += lanes) op(d, at);
  return at;
}

// Visits lanes [0, count) once each: whole vectors of the widest kind, then
// the rest in groups of 8, 4, 2 and 1 lanes.
template <typename T, class Op>
HWY_INLINE void ForEachGroup(size_t count, const Op& op) {
  size_t at = ForWholeGroups(hn::ScalableTag<T>(), 0, count, op);
  at = ForWholeGroups(GroupTag<T, 8>(), at, count, op);
  at = ForWholeGroups(GroupTag<T, 4>(), at, count, op);
  at = ForWholeGroups(GroupTag<T, 2>(), at, count, op);
  ForWholeGroups(GroupTag<T, 1>(), at, count, op);
}

// Visits lanes [0, count) with the widest groups that fit, the last group
// ending at `count` and overlapping the one before it: fewer, wider steps,
// for operations that give the same result when a lane is done twice (the
// source is never the destination).
template <class D, class Op>
HWY_INLINE bool ForOverlappingGroups(D d, size_t count, const Op& op) {
  const size_t lanes = hn::Lanes(d);
  if (count < lanes) return false;
  for (size_t at = 0; at + lanes < count; at += lanes) op(d, at);
  op(d, count - lanes);
  return true;
}
template <typename T, class Op>
HWY_INLINE void ForEachGroupOverlapping(size_t count, const Op& op) {
  if (ForOverlappingGroups(hn::ScalableTag<T>(), count, op)) return;
  if (ForOverlappingGroups(GroupTag<T, 8>(), count, op)) return;
  if (ForOverlappingGroups(GroupTag<T, 4>(), count, op)) return;
  if (ForOverlappingGroups(GroupTag<T, 2>(), count, op)) return;
  ForOverlappingGroups(GroupTag<T, 1>(), count, op);
}

// Copies `count` pixels between two separate buffers.
HWY_INLINE void CopyPixelRun(uint16_t* HWY_RESTRICT to, const uint16_t* HWY_RESTRICT from,
                             size_t count) {
  ForEachGroupOverlapping<uint16_t>(count, [to, from](auto d, size_t at) HWY_ATTR {
    hn::StoreU(hn::LoadU(d, from + at), d, to + at);
  });
}

}  // namespace tesk::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#endif  // include guard toggled per target
