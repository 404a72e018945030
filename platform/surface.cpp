/*
 * Allocates 16-bit surfaces in memory and writes rectangles into them. Copies and fills check the
 * failure hook and the busy flags first, then work out the rectangle once, in 64-bit arithmetic,
 * and hand the resulting rows to the routines of pixel_rows.h. Refusals come back as result codes
 * before a pixel is written. The failure hook keeps its counters in one global table, so they run
 * across all surfaces together. A locked surface refuses copies and fills until it is unlocked.
 */
#include "platform/surface.h"

#include <algorithm>
#include <array>

#include "platform/pixel_rows.h"

namespace tesk {
namespace {

// Rows are padded to whole 64-byte lines with at least 16 spare bytes, so
// rows start cache-line aligned and the pitch always exceeds 2 * width.
constexpr uint32_t kRowAlignment = 64;
constexpr uint32_t kMinRowPadding = 16;
constexpr uint32_t kMaxSide = 32768;
constexpr uint64_t kMaxSurfaceBytes = 64u << 20;

// Relies on ColorKey being the last enumerator. A kind added to the enum also needs its own -1 in
// callsLeft below: a missing initialiser becomes 0, which makes the first call of that kind fail.
constexpr size_t kSurfaceCallKinds = static_cast<size_t>(SurfaceCall::ColorKey) + 1;

struct SurfaceFailureState {
  // Per SurfaceCall: calls left before the failing one; -1 none.
  std::array<int64_t, kSurfaceCallKinds> callsLeft = {-1, -1, -1, -1, -1, -1};
};
SurfaceFailureState Failures;

// A rectangle in 64-bit coordinates, so rectangles far outside a surface
// cannot overflow while being cut.
struct Span {
  int64_t left, top, right, bottom;
};

Span ToSpan(const Rect& r) {
  return {r.left, r.top, r.right, r.bottom};
}
Span WholeSurface(const Surface& s) {
  return {0, 0, s.width, s.height};
}
// An empty rectangle (right equal to left) is not inverted, so it passes as valid and ends as a
// successful call that writes nothing.
bool Inverted(const Span& r) {
  return r.right < r.left || r.bottom < r.top;
}
bool Inside(const Span& r, const Surface& s) {
  return !Inverted(r) && r.left >= 0 && r.top >= 0 && r.right <= s.width && r.bottom <= s.height;
}
// Rectangles that don't overlap give a result with right below left or bottom below top, so the
// caller has to test for that before using the size.
Span Intersect(const Span& a, const Span& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}
bool Busy(const Surface& s) {
  return s.locked || s.contextHeld;
}

// The byte address of pixel (x, y).
uint8_t* PixelBytes(Surface& s, int64_t x, int64_t y) {
  return reinterpret_cast<uint8_t*>(s.memory.data()) + y * s.pitch + x * 2;
}
const uint8_t* PixelBytes(const Surface& s, int64_t x, int64_t y) {
  return reinterpret_cast<const uint8_t*>(s.memory.data()) + y * s.pitch + x * 2;
}

// The part of the destination a copy or fill writes, and the source pixel
// that lands on its top-left corner.
struct Placement {
  Span dest{};
  int64_t sourceX = 0;
  int64_t sourceY = 0;
};

// Validates both rectangles, cuts the destination and moves the source start by the same amount. A
// clipper relaxes the bounds check for the destination only; the source must still fit. Without a
// source, the source position in the placement has no meaning.
uint32_t Place(const Surface& dest, const Rect* destRect, const Surface* source,
               const Rect* sourceRect, Placement& placement) {
  const Span wanted = destRect ? ToSpan(*destRect) : WholeSurface(dest);
  if (Inverted(wanted)) return kSurfaceErrorInvalidRect;
  Span from{};
  if (source != nullptr) {
    from = sourceRect ? ToSpan(*sourceRect) : WholeSurface(*source);
    if (!Inside(from, *source)) return kSurfaceErrorInvalidRect;
    if (from.right - from.left != wanted.right - wanted.left ||
        from.bottom - from.top != wanted.bottom - wanted.top) {
      return kSurfaceErrorInvalidRect;
    }
  }
  Span cut = wanted;
  if (dest.clipper != nullptr) {
    Span bound = WholeSurface(dest);
    if (dest.clipper->hasClipList) bound = Intersect(bound, ToSpan(dest.clipper->clipRect));
    cut = Intersect(wanted, bound);
  } else if (!Inside(wanted, dest)) {
    return kSurfaceErrorInvalidRect;
  }
  // Catches empty requests and clips that miss the rectangle. Without it a negative width or
  // height would turn into a huge size_t in PlaceRows.
  if (cut.right <= cut.left || cut.bottom <= cut.top) {
    placement = Placement{};  // nothing to write
    return kSurfaceOk;
  }
  placement.dest = cut;
  // Example: a destination from -10 to 20 cut at 0 and a source starting at 5 give sourceX = 5 +
  // (0 - -10) = 15, so the pixel meant for column 0 still lands there.
  placement.sourceX = from.left + (cut.left - wanted.left);
  placement.sourceY = from.top + (cut.top - wanted.top);
  return kSurfaceOk;
}

// The hook comes first, so a copy refused below still counts as a Blt call. Plain copies, keyed
// copies and fills share that one counter.
uint32_t CheckCopy(Surface& dest, const Surface& source) {
  if (SurfaceCallFails(SurfaceCall::Blt)) return kSurfaceErrorInjected;
  if (&dest == &source) return kSurfaceErrorSameSurface;
  if (Busy(dest) || Busy(source)) return kSurfaceErrorBusy;
  return kSurfaceOk;
}

// Places a copy (source given) or a fill (no source) and gives its rows.
uint32_t PlaceRows(Surface& dest, const Rect* destRect, const Surface* source,
                   const Rect* sourceRect, PixelRows& rows) {
  Placement p;
  if (const uint32_t result = Place(dest, destRect, source, sourceRect, p); result != kSurfaceOk) {
    return result;
  }
  rows.to = PixelBytes(dest, p.dest.left, p.dest.top);
  rows.toPitch = dest.pitch;
  rows.from = source != nullptr ? PixelBytes(*source, p.sourceX, p.sourceY) : nullptr;
  rows.fromPitch = source != nullptr ? source->pitch : 0;
  rows.width = static_cast<size_t>(p.dest.right - p.dest.left);
  rows.rows = static_cast<size_t>(p.dest.bottom - p.dest.top);
  return kSurfaceOk;
}

}  // namespace

uint32_t CreateSurface(uint32_t width, uint32_t height, std::unique_ptr<Surface>& surface) {
  if (SurfaceCallFails(SurfaceCall::Create)) return kSurfaceErrorInjected;
  if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) {
    return kSurfaceErrorInvalidSize;
  }
  // Rounds up to a multiple of 64: width 24 needs 48 + 16 = 64 bytes and gets 64, width 25 needs
  // 66 and gets 128.
  const uint32_t pitch =
      (2 * width + kMinRowPadding + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
  // The sides can each be allowed and the total still too large: width 32768 has a pitch of 65600,
  // so 1023 rows fit and 1024 do not.
  if (uint64_t{pitch} * height > kMaxSurfaceBytes) return kSurfaceErrorInvalidSize;
  auto created = std::make_unique<Surface>();
  created->width = width;
  created->height = height;
  created->pitch = static_cast<int32_t>(pitch);
  created->memory.assign(size_t{pitch / 2} * height, 0);
  // Assigned only on success, so after an error the caller's pointer still holds what it held
  // before.
  surface = std::move(created);
  return kSurfaceOk;
}

void SetClipList(Clipper& clipper, const Rect& clipRect) {
  clipper.hasClipList = true;
  clipper.clipRect = clipRect;
}

// Keeps the pointer, so a later SetClipList on the same clipper affects the next copy or fill into
// this surface.
void AttachClipper(Surface& surface, const Clipper* clipper) {
  surface.clipper = clipper;
}

uint32_t SetColorKey(Surface& surface, uint16_t key) {
  if (SurfaceCallFails(SurfaceCall::ColorKey)) return kSurfaceErrorInjected;
  surface.hasColorKey = true;
  surface.colorKey = key;
  return kSurfaceOk;
}

uint32_t Blt(Surface& dest, const Rect* destRect, const Surface& source, const Rect* sourceRect) {
  if (const uint32_t result = CheckCopy(dest, source); result != kSurfaceOk) return result;
  PixelRows rows;
  const uint32_t result = PlaceRows(dest, destRect, &source, sourceRect, rows);
  if (result == kSurfaceOk) CopyPixelRows(rows);
  return result;
}

uint32_t BltKeyed(Surface& dest, const Rect* destRect, const Surface& source,
                  const Rect* sourceRect) {
  if (const uint32_t result = CheckCopy(dest, source); result != kSurfaceOk) return result;
  if (!source.hasColorKey) return kSurfaceErrorNoColorKey;
  PixelRows rows;
  const uint32_t result = PlaceRows(dest, destRect, &source, sourceRect, rows);
  if (result == kSurfaceOk) CopyPixelRowsKeyed(rows, source.colorKey);
  return result;
}

uint32_t BltFill(Surface& dest, const Rect* destRect, uint16_t colour) {
  if (SurfaceCallFails(SurfaceCall::Blt)) return kSurfaceErrorInjected;
  if (Busy(dest)) return kSurfaceErrorBusy;
  PixelRows rows;
  const uint32_t result = PlaceRows(dest, destRect, nullptr, nullptr, rows);
  if (result == kSurfaceOk) FillPixelRows(rows, colour);
  return result;
}

// On failure the caller's LockedPixels is left unchanged. Locks do not nest: a second Lock before
// Unlock reports busy.
uint32_t Lock(Surface& surface, LockedPixels& locked) {
  if (SurfaceCallFails(SurfaceCall::Lock)) return kSurfaceErrorInjected;
  if (Busy(surface)) return kSurfaceErrorBusy;
  surface.locked = true;
  locked.pixels = surface.memory.data();
  locked.pitch = surface.pitch;
  return kSurfaceOk;
}

uint32_t Unlock(Surface& surface) {
  // An injected failure leaves the surface locked, so it stays busy until a later Unlock succeeds.
  if (SurfaceCallFails(SurfaceCall::Unlock)) return kSurfaceErrorInjected;
  if (!surface.locked) return kSurfaceErrorNotLocked;
  surface.locked = false;
  return kSurfaceOk;
}

// Replaces a failure still pending for the same kind; other kinds keep theirs.
void FailSurfaceCall(SurfaceCall call, uint32_t callsBefore) {
  Failures.callsLeft[static_cast<size_t>(call)] = callsBefore;
}

void ResetSurfaceFailures() {
  Failures = SurfaceFailureState{};
}

bool SurfaceCallFails(SurfaceCall call) {
  int64_t& left = Failures.callsLeft[static_cast<size_t>(call)];
  if (left < 0) return false;
  // With callsBefore 2 the counter goes 2, 1, 0: two calls pass and the third fails. That call
  // also takes it to -1, which disarms the hook.
  return left-- == 0;
}

}  // namespace tesk
