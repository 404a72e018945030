#pragma once
// Software display surfaces: 16-bit 565 pixels in memory (red 0xF800, green
// 0x07E0, blue 0x001F; 0 is black), with rectangle copies, colour fill,
// clipping and locking.
//
// Rows may be padded: the pitch (bytes from one row to the next) is at least
// twice the width and usually more, so pixel code must step rows by pitch.
//
// Every operation returns a result code, 0 on success. A test hook makes a
// chosen operation fail, so the callers' failure paths can be run.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

namespace tesk {

// Right and bottom are exclusive.
struct Rect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};

inline constexpr bool operator==(const Rect& a, const Rect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Result codes of the surface operations.
inline constexpr uint32_t kSurfaceOk = 0;
inline constexpr uint32_t kSurfaceErrorInvalidSize = 0x8101;  // width or height 0 or too large
inline constexpr uint32_t kSurfaceErrorInvalidRect =
    0x8102;                                            // outside the surface, or sizes differ
inline constexpr uint32_t kSurfaceErrorBusy = 0x8103;  // locked, or a drawing context is held
inline constexpr uint32_t kSurfaceErrorNotLocked = 0x8104;
inline constexpr uint32_t kSurfaceErrorNoColorKey =
    0x8105;  // keyed copy from a surface without key
inline constexpr uint32_t kSurfaceErrorSameSurface = 0x8106;  // copy of a surface onto itself
inline constexpr uint32_t kSurfaceErrorInjected = 0x8107;     // made to fail by the test hook

// A clip list of one rectangle. A surface with a clipper attached has every
// copy and fill into it cut to that rectangle; a clipper without a clip list
// cuts nothing beyond the surface's own bounds.
struct Clipper {
  bool hasClipList = false;
  Rect clipRect;
};

struct Surface {
  uint32_t width = 0;
  uint32_t height = 0;
  int32_t pitch = 0;             // bytes per row, even, at least 2 * width
  std::vector<uint16_t> memory;  // height rows of pitch bytes
  const Clipper* clipper = nullptr;
  bool hasColorKey = false;
  uint16_t colorKey = 0;  // source pixels of this value are skipped by keyed copies
  bool locked = false;
  bool contextHeld = false;
};

// Creates a surface of width x height pixels, all 0.
uint32_t CreateSurface(uint32_t width, uint32_t height, std::unique_ptr<Surface>& surface);

void SetClipList(Clipper& clipper, const Rect& clipRect);
// Attaches the clipper (nullptr detaches); the clipper must outlive the
// attachment.
void AttachClipper(Surface& surface, const Clipper* clipper);

uint32_t SetColorKey(Surface& surface, uint16_t key);

// Copies sourceRect of source to destRect of dest; both rectangles have the
// same size. nullptr stands for the whole surface. The source rectangle must
// lie inside the source. The destination rectangle must lie inside the
// destination, unless a clipper is attached, which cuts it (and the source
// with it) to the clip rectangle and to the surface. Neither surface may be
// locked or have a drawing context.
uint32_t Blt(Surface& dest, const Rect* destRect, const Surface& source, const Rect* sourceRect);
// The same, but source pixels equal to the source's colour key are not
// written; the source must have a colour key.
uint32_t BltKeyed(Surface& dest, const Rect* destRect, const Surface& source,
                  const Rect* sourceRect);
// Fills destRect (nullptr: the whole surface) with one colour, clipped as a copy.
uint32_t BltFill(Surface& dest, const Rect* destRect, uint16_t colour);

struct LockedPixels {
  uint16_t* pixels = nullptr;  // pixel (0, 0)
  int32_t pitch = 0;           // bytes per row
};

// Gives direct access to the pixels; fails while the surface is locked or
// has a drawing context.
uint32_t Lock(Surface& surface, LockedPixels& locked);
uint32_t Unlock(Surface& surface);

// Pixel (x, y) of a locked surface.
inline uint16_t* PixelAt(const LockedPixels& locked, int32_t x, int32_t y) {
  return reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(locked.pixels) +
                                     static_cast<intptr_t>(y) * locked.pitch) +
         x;
}

// The operations the failure hook can target.
enum class SurfaceCall { Create, Blt, Lock, Unlock, Context, ColorKey };

// Test hook: of the calls of this kind from now on, the one that comes after
// callsBefore others fails with kSurfaceErrorInjected (once). One record per
// process, which every surface call consults: surfaces are drawn on the
// main thread only.
void FailSurfaceCall(SurfaceCall call, uint32_t callsBefore = 0);
// Clears every pending failure.
void ResetSurfaceFailures();
// Used by the backend's drawing context: true when the hook makes this call fail.
bool SurfaceCallFails(SurfaceCall call);

}  // namespace tesk
