/*
 * Small 16-bit surfaces are filled with values that tell where a pixel came from, then copied,
 * filled or keyed onto one another and read back. Pixel access goes through Lock, PixelAt and
 * Unlock in that order, and since a locked surface refuses copies, the helpers unlock before they
 * return. The padding check reads the surface memory directly instead. Armed failures live outside
 * the surfaces, so they are cleared after each test.
 */
#include "platform/surface.h"

#include <gtest/gtest.h>

#include <vector>

namespace tesk {
namespace {

class SurfaceTest : public ::testing::Test {
 protected:
  void TearDown() override { ResetSurfaceFailures(); }

  // EXPECT is used because ASSERT can only stand in a function returning void; a failed creation
  // is recorded and the pointer returned as it is.
  static std::unique_ptr<Surface> Make(uint32_t width, uint32_t height) {
    std::unique_ptr<Surface> surface;
    EXPECT_EQ(CreateSurface(width, height, surface), kSurfaceOk);
    return surface;
  }
  // Every pixel gets a value from its position, so misplaced copies show.
  static void Number(Surface& s, uint16_t base) {
    LockedPixels p;
    ASSERT_EQ(Lock(s, p), kSurfaceOk);
    for (uint32_t y = 0; y < s.height; ++y) {
      // With 64 to a row, values stay distinct for widths up to 64. From base 1 a 40 by 20 surface
      // runs from 1 to 1 + 19 * 64 + 39 = 1256, so a copied pixel cannot be taken for the black 0
      // of a new surface.
      for (uint32_t x = 0; x < s.width; ++x) *PixelAt(p, x, y) = base + y * 64 + x;
    }
    ASSERT_EQ(Unlock(s), kSurfaceOk);
  }
  // Takes and releases the lock for a single pixel, so the caller must not be holding it.
  static uint16_t At(Surface& s, int32_t x, int32_t y) {
    LockedPixels p;
    EXPECT_EQ(Lock(s, p), kSurfaceOk);
    const uint16_t value = *PixelAt(p, x, y);
    EXPECT_EQ(Unlock(s), kSurfaceOk);
    return value;
  }
  // The padding bytes after each row, which no operation may write.
  static std::vector<uint16_t> Padding(const Surface& s) {
    std::vector<uint16_t> words;
    for (uint32_t y = 0; y < s.height; ++y) {
      // The pitch counts bytes while memory is indexed in 16-bit words, so a row is pitch / 2
      // words long and its padding starts at word width.
      for (int32_t i = s.width; i < s.pitch / 2; ++i)
        words.push_back(s.memory[y * s.pitch / 2 + i]);
    }
    return words;
  }
};

TEST_F(SurfaceTest, NewSurfaceIsBlackWithPaddedRows) {
  for (const uint32_t width : {1u, 32u, 800u, 1248u}) {
    auto s = Make(width, 3);
    // Being a multiple of 4 is not enough: 32 pixels take 64 bytes, yet the smallest pitch that
    // passes here is 68.
    EXPECT_GT(s->pitch, static_cast<int32_t>(2 * width));
    EXPECT_EQ(s->pitch % 4, 0);
    LockedPixels p;
    ASSERT_EQ(Lock(*s, p), kSurfaceOk);
    EXPECT_EQ(p.pitch, s->pitch);
    EXPECT_EQ(*PixelAt(p, width - 1, 2), 0);
    EXPECT_EQ(Unlock(*s), kSurfaceOk);
  }
  std::unique_ptr<Surface> s;
  EXPECT_EQ(CreateSurface(0, 10, s), kSurfaceErrorInvalidSize);
  EXPECT_EQ(CreateSurface(10, 40000, s), kSurfaceErrorInvalidSize);
  // This size would need 1.8 billion bytes of pixels. The check after it shows that refused sizes
  // leave the pointer null.
  EXPECT_EQ(CreateSurface(30000, 30000, s), kSurfaceErrorInvalidSize);
  EXPECT_EQ(s, nullptr);
}

TEST_F(SurfaceTest, PlainCopyMovesTheRectangleAndNothingElse) {
  auto src = Make(40, 20);
  auto dst = Make(50, 30);
  Number(*src, 1);
  // Right and bottom are exclusive: both rectangles are 10 by 5, and the destination covers
  // columns 20 to 29 and rows 10 to 14.
  const Rect from = {3, 4, 13, 9}, to = {20, 10, 30, 15};
  ASSERT_EQ(Blt(*dst, &to, *src, &from), kSurfaceOk);
  for (int32_t y = 0; y < 30; ++y) {
    for (int32_t x = 0; x < 50; ++x) {
      const bool inside = x >= 20 && x < 30 && y >= 10 && y < 15;
      // Undoes the move to find the source pixel: (20, 10) came from (3, 4), which holds 1 + 4 *
      // 64 + 3 = 260.
      const uint16_t expected = inside ? 1 + (y - 10 + 4) * 64 + (x - 20 + 3) : 0;
      ASSERT_EQ(At(*dst, x, y), expected) << x << "," << y;
    }
  }
  for (const uint16_t word : Padding(*dst)) ASSERT_EQ(word, 0);

  // nullptr rectangles stand for whole surfaces of the same size.
  auto same = Make(40, 20);
  ASSERT_EQ(Blt(*same, nullptr, *src, nullptr), kSurfaceOk);
  EXPECT_EQ(At(*same, 39, 19), At(*src, 39, 19));
}

TEST_F(SurfaceTest, RectanglesThatDoNotFitAreRefused) {
  auto src = Make(16, 16);
  auto dst = Make(16, 16);
  const Rect ok = {0, 0, 8, 8};
  // A copy does not scale, so the sizes must match, and without a clipper a rectangle that crosses
  // an edge is refused whole, not cut.
  struct Case {
    Rect dest, source;
  } cases[] = {
      {{0, 0, 8, 8}, {0, 0, 8, 9}},      // sizes differ
      {{0, 0, 8, 8}, {10, 10, 18, 18}},  // source past the edge
      {{-1, 0, 7, 8}, ok},               // destination past the edge, no clipper
      {{9, 9, 17, 17}, ok},
      {{8, 0, 0, 8}, ok},  // inverted
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Blt(*dst, &c.dest, *src, &c.source), kSurfaceErrorInvalidRect);
  }
  const Rect outside = {10, 10, 20, 20};
  EXPECT_EQ(BltFill(*dst, &outside, 7), kSurfaceErrorInvalidRect);
  EXPECT_EQ(Blt(*dst, nullptr, *dst, nullptr), kSurfaceErrorSameSurface);
}

TEST_F(SurfaceTest, ClipperCutsCopiesAndFillsAtEveryEdge) {
  auto src = Make(32, 32);
  auto dst = Make(100, 80);
  Number(*src, 1);
  Clipper clipper;
  SetClipList(clipper, {20, 10, 60, 50});
  AttachClipper(*dst, &clipper);

  // Reaches past the clip rectangle on the left and top.
  const Rect topLeft = {10, 0, 42, 32};
  // The clip takes 10 columns and 10 rows off the copy, so (20, 10) shows source pixel (10, 10),
  // which is 651, not the source's first pixel.
  ASSERT_EQ(Blt(*dst, &topLeft, *src, nullptr), kSurfaceOk);
  EXPECT_EQ(At(*dst, 19, 10), 0);                 // left of the clip
  EXPECT_EQ(At(*dst, 20, 9), 0);                  // above it
  EXPECT_EQ(At(*dst, 20, 10), 1 + 10 * 64 + 10);  // source shifted with the cut
  EXPECT_EQ(At(*dst, 41, 31), 1 + 31 * 64 + 31);

  // Past the right and bottom, and beyond the surface itself.
  const Rect bottomRight = {50, 40, 82, 72};
  // Columns 50 to 59 and rows 40 to 49 survive the clip, so the last pixel drawn is source (9, 9),
  // which is 586.
  ASSERT_EQ(Blt(*dst, &bottomRight, *src, nullptr), kSurfaceOk);
  EXPECT_EQ(At(*dst, 59, 49), 1 + 9 * 64 + 9);
  EXPECT_EQ(At(*dst, 60, 49), 0);
  EXPECT_EQ(At(*dst, 59, 50), 0);

  // Wholly outside: nothing drawn, no error.
  const Rect away = {-500, -500, -468, -468};
  // With a clipper attached, a rectangle off the surface is cut to nothing instead of being
  // refused as invalid.
  EXPECT_EQ(Blt(*dst, &away, *src, nullptr), kSurfaceOk);

  // A fill of the whole surface fills the clip rectangle only.
  ASSERT_EQ(BltFill(*dst, nullptr, 0x1234), kSurfaceOk);
  EXPECT_EQ(At(*dst, 20, 10), 0x1234);
  EXPECT_EQ(At(*dst, 59, 49), 0x1234);
  EXPECT_EQ(At(*dst, 19, 30), 0);
  EXPECT_EQ(At(*dst, 60, 30), 0);
  EXPECT_EQ(At(*dst, 30, 50), 0);

  // A clipper without a clip list cuts only at the surface's edges.
  Clipper bare;
  // Replaces the first clipper. The 32 by 32 copy at (90, 70) is cut to the 10 by 10 pixels left
  // on the 100 by 80 surface.
  AttachClipper(*dst, &bare);
  const Rect corner = {90, 70, 122, 102};
  ASSERT_EQ(Blt(*dst, &corner, *src, nullptr), kSurfaceOk);
  EXPECT_EQ(At(*dst, 99, 79), 1 + 9 * 64 + 9);
  for (const uint16_t word : Padding(*dst)) ASSERT_EQ(word, 0);
}

TEST_F(SurfaceTest, KeyedCopySkipsTheSourceKeyOnly) {
  auto src = Make(4, 1);
  auto dst = Make(4, 1);
  LockedPixels p;
  ASSERT_EQ(Lock(*src, p), kSurfaceOk);
  // The key value 0 stands at both ends, and its nearest and farthest 16-bit values lie between.
  // The 0x5555 background occurs nowhere in the source, so a skipped pixel can be told from a
  // copied one.
  const uint16_t source[] = {0, 0x0001, 0xFFFF, 0};
  for (int x = 0; x < 4; ++x) *PixelAt(p, x, 0) = source[x];
  ASSERT_EQ(Unlock(*src), kSurfaceOk);
  ASSERT_EQ(BltFill(*dst, nullptr, 0x5555), kSurfaceOk);

  EXPECT_EQ(BltKeyed(*dst, nullptr, *src, nullptr), kSurfaceErrorNoColorKey);
  ASSERT_EQ(SetColorKey(*src, 0), kSurfaceOk);
  ASSERT_EQ(BltKeyed(*dst, nullptr, *src, nullptr), kSurfaceOk);
  EXPECT_EQ(At(*dst, 0, 0), 0x5555);
  EXPECT_EQ(At(*dst, 1, 0), 0x0001);
  EXPECT_EQ(At(*dst, 2, 0), 0xFFFF);
  EXPECT_EQ(At(*dst, 3, 0), 0x5555);
}

TEST_F(SurfaceTest, LockIsExclusiveAndBlocksCopies) {
  auto a = Make(8, 8);
  auto b = Make(8, 8);
  LockedPixels p;
  EXPECT_EQ(Unlock(*a), kSurfaceErrorNotLocked);
  ASSERT_EQ(Lock(*a, p), kSurfaceOk);
  EXPECT_EQ(Lock(*a, p), kSurfaceErrorBusy);
  EXPECT_EQ(Blt(*a, nullptr, *b, nullptr), kSurfaceErrorBusy);
  // A locked surface is refused as the source as well as the destination.
  EXPECT_EQ(Blt(*b, nullptr, *a, nullptr), kSurfaceErrorBusy);
  EXPECT_EQ(BltFill(*a, nullptr, 1), kSurfaceErrorBusy);
  ASSERT_EQ(Unlock(*a), kSurfaceOk);
  EXPECT_EQ(Blt(*b, nullptr, *a, nullptr), kSurfaceOk);
}

TEST_F(SurfaceTest, FailureHookFailsTheChosenCallOnce) {
  auto a = Make(8, 8);
  auto b = Make(8, 8);
  // The number is how many calls pass before the failure. Fills count together with copies: the
  // Blt passes and the BltFill after it fails.
  FailSurfaceCall(SurfaceCall::Blt, 1);
  EXPECT_EQ(Blt(*a, nullptr, *b, nullptr), kSurfaceOk);
  EXPECT_EQ(BltFill(*a, nullptr, 3), kSurfaceErrorInjected);
  EXPECT_EQ(At(*a, 0, 0), 0);  // the failed fill wrote nothing
  // The keyed copy reports its own missing key, so the failure was spent on the fill.
  EXPECT_EQ(BltKeyed(*a, nullptr, *b, nullptr), kSurfaceErrorNoColorKey);

  LockedPixels p;
  // Without a number the very next call fails.
  FailSurfaceCall(SurfaceCall::Lock);
  EXPECT_EQ(Lock(*a, p), kSurfaceErrorInjected);
  EXPECT_FALSE(a->locked);
  ASSERT_EQ(Lock(*a, p), kSurfaceOk);
  FailSurfaceCall(SurfaceCall::Unlock);
  EXPECT_EQ(Unlock(*a), kSurfaceErrorInjected);
  // The injected failure left the surface locked; otherwise this would return
  // kSurfaceErrorNotLocked.
  EXPECT_EQ(Unlock(*a), kSurfaceOk);

  FailSurfaceCall(SurfaceCall::ColorKey);
  EXPECT_EQ(SetColorKey(*a, 0), kSurfaceErrorInjected);
  EXPECT_FALSE(a->hasColorKey);

  std::unique_ptr<Surface> c;
  // Two creations pass and the third fails. The pointer is reset in between, so the null check is
  // not answered by an older surface.
  FailSurfaceCall(SurfaceCall::Create, 2);
  EXPECT_EQ(CreateSurface(4, 4, c), kSurfaceOk);
  EXPECT_EQ(CreateSurface(4, 4, c), kSurfaceOk);
  c.reset();
  EXPECT_EQ(CreateSurface(4, 4, c), kSurfaceErrorInjected);
  EXPECT_EQ(c, nullptr);

  FailSurfaceCall(SurfaceCall::Blt);
  ResetSurfaceFailures();
  EXPECT_EQ(Blt(*a, nullptr, *b, nullptr), kSurfaceOk);
}

}  // namespace
}  // namespace tesk
